/*
 * Reads content for a job while noting each file that it could open, and builds the errors that
 * point at a place in the content. An earlier output is reused only if its recipe matches, and
 * stills go through the shared Stills when there is one.
 */
#include "bake/Job.h"

#include "bake/Files.h"
#include "bake/draw/Stills.h"

#include <fmt/core.h>

#include <fstream>
#include <iterator>

namespace vb::bake {

BakeError::BakeError(const Place& place, const std::string& reason)
    : std::runtime_error(fmt::format("{}:{}: {}", place.file, place.line, reason))
{
}

void BakeError::addOrigin(const std::string& how, const Place& place)
{
    const std::string origin = fmt::format("\n    {} at {}:{}", how, place.file, place.line);
    // The same origin is not added twice running. The assignment of the base class replaces the
    // text, while the object stays a BakeError.
    if (!std::string_view(what()).ends_with(origin))
        std::runtime_error::operator=(std::runtime_error(what() + origin));
}

Sources::Sources(std::filesystem::path root, std::filesystem::path assets, std::map<std::string, size_t> recipes,
                 Stills* stills)
    : m_root(std::move(root)), m_assets(std::move(assets)), m_recipes(std::move(recipes)), m_stills(stills)
{
}

std::string Sources::read(const std::string& path, const Place& wantedAt)
{
    std::ifstream file(m_root / path, std::ios::binary);
    if (!file)
        throw BakeError(wantedAt.file.empty() ? Place{path} : wantedAt, fmt::format("cannot read \"{}\"", path));
    m_filesRead.insert(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::optional<std::string> Sources::madeBefore(const std::string& path, size_t recipe) const
{
    const auto found = m_recipes.find(path);
    if (found == m_recipes.end() || found->second != recipe)
        return {};
    return readFile(m_assets / path, kLargestBakeFile);
}

std::string Sources::still(size_t key, const std::function<std::string()>& draw) const
{
    return m_stills ? m_stills->png(key, draw) : draw();
}

} // namespace vb::bake
