/*
 * Finds the file that defines a sheet or character, and keeps parsed drawings for jobs on several
 * threads. Each index is filled once by a scan of the char folder and only read afterwards, so
 * lookups need no lock. Drawings are guarded in two steps: a short lock on the map, then one for
 * the single drawing.
 */
#include "bake/Catalogue.h"

#include "bake/Files.h"
#include "bake/clip/Character.h"
#include "bake/clip/Script.h"
#include "bake/draw/Drawing.h"

namespace vb::bake {

std::string Catalogue::fileOfSheet(const std::string& name, const Place& wantedAt)
{
    return lookUp(m_sheets, name, wantedAt);
}

std::string Catalogue::fileOfCharacter(const std::string& name, const Place& wantedAt)
{
    return lookUp(m_characters, name, wantedAt);
}

const Drawing& Catalogue::drawing(const std::string& path, Detail detail, Sources& sources)
{
    Kept* kept = nullptr;
    {
        const std::scoped_lock lock(m_keptMutex);
        // An entry of a std::map never moves, so the pointer holds after the map's lock is
        // released, and other drawings can be read meanwhile.
        kept = &m_kept[{path, detail}];
    }
    const std::scoped_lock lock(kept->reading);
    // A mistake is not kept: the next job to want the drawing reads it again, and meets the mistake itself.
    if (!kept->drawing) {
        // A fresh Sources collects the files of this drawing alone, so that they can be counted
        // for later jobs that find it already read.
        Sources own = sources.fresh();
        kept->drawing = readDrawing(path, own, detail);
        kept->files = own.filesRead();
    }
    sources.addFilesRead(kept->files);
    return *kept->drawing;
}

Words Catalogue::sheetsIn(const std::string& path, Sources& sources)
{
    Words names;
    for (const Sheet& sheet : readDrawing(path, sources, Detail::Outline).sheets)
        names.push_back(sheet.name);
    return names;
}

Words Catalogue::charactersIn(const std::string& path, Sources& sources)
{
    return bake::charactersIn(readScript(path, sources));
}

std::string Catalogue::lookUp(Index& index, const std::string& name, const Place& wantedAt)
{
    std::call_once(index.filled, [&] { fill(index); });
    const auto found = index.files.find(name);
    if (found == index.files.end())
        throw BakeError(wantedAt, unknown(index.kind, name, keysOf(index.files)) + index.mistakes);
    return found->second;
}

void Catalogue::fill(Index& index) const
{
    // These sources are dropped after the scan, so its reads are not counted for the job that set
    // it off.
    Sources sources(m_content);
    for (const std::string& file : filesBelow(m_content / "char")) {
        if (!file.ends_with(index.extension))
            continue;
        try {
            // If two files define the same name, emplace keeps the first in sorted order.
            for (const std::string& name : index.namesIn("char/" + file, sources))
                index.files.emplace(name, "char/" + file);
        } catch (const BakeError& mistake) {
            index.mistakes += std::string("\n    perhaps because of ") + mistake.what();
        }
    }
}

} // namespace vb::bake
