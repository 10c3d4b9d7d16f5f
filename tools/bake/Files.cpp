/*
 * Lists the files of a folder in a fixed order, replaces files whole and turns offsets into line
 * numbers.
 */
#include "bake/Files.h"

#include <algorithm>
#include <fstream>

namespace vb::bake {

namespace fs = std::filesystem;

Words filesBelow(const fs::path& folder)
{
    Words files;
    if (!fs::is_directory(folder))
        return files;
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator(); ++entry) {
        const bool isHidden = entry->path().filename().string().starts_with('.');
        if (isHidden && entry->is_directory())
            entry.disable_recursion_pending();
        else if (!isHidden && entry->is_regular_file())
            files.push_back(entry->path().lexically_relative(folder).string());
    }
    // The directory iterator promises no order of its own.
    std::ranges::sort(files);
    return files;
}

void writeFile(const fs::path& path, std::string_view bytes)
{
    // absolute() gives even a bare file name a parent folder.
    fs::create_directories(fs::absolute(path).parent_path());
    const fs::path draft = fs::path(path).concat(".part");
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Closed before the check, since buffered bytes may fail only when they are flushed.
    file.close();
    if (!file) {
        fs::remove(draft);
        throw std::runtime_error("cannot write " + path.string());
    }
    fs::rename(draft, path);
}

int lineAt(std::string_view text, size_t offset)
{
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

} // namespace vb::bake
