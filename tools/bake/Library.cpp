/*
 * Gives one job its drawings, scripts and animators. The catalogue says which file holds a name
 * and keeps the drawings for all jobs, while scripts and animators are kept here in maps. Their
 * entries do not move, so references to them last as long as the library.
 */
#include "bake/Library.h"

#include "bake/Catalogue.h"
#include "bake/clip/Script.h"

#include <algorithm>

namespace vb::bake {
namespace {

// Depth 0 is the character asked for, so 16 ancestors pass and the 17th is refused. That ends a
// circle such as A like B and B like A.
constexpr int kLongestLineage = 16;
/// For a character that has only empty clips.
const Sheet kNoSheet;

} // namespace

const Drawing& Library::drawing(const std::string& path, Detail detail)
{
    return m_catalogue.drawing(path, detail, m_sources);
}

const Statements& Library::script(const std::string& path)
{
    if (!m_scripts.contains(path))
        m_scripts.emplace(path, readScript(path, m_sources));
    return m_scripts.at(path);
}

Library::FoundSheet Library::sheet(const std::string& name, Detail detail, const Place& wantedAt)
{
    const Drawing& holder = drawing(m_catalogue.fileOfSheet(name, wantedAt), detail);
    const auto found = std::ranges::find(holder.sheets, name, &Sheet::name);
    if (found == holder.sheets.end())
        throw BakeError(wantedAt, unknown("sheet", name, {}));
    return {holder, *found};
}

Animator& Library::animator(const std::string& name, const Place& wantedAt, const std::string& nearby)
{
    if (const auto known = m_animators.find(name); known != m_animators.end())
        return known->second;
    Character read = character(name, wantedAt, nearby, 0);
    // The sheet is looked up before read is moved into the animator.
    const Sheet& pictures = read.parts.all().empty() ? kNoSheet : sheet(read.sheet, Detail::Outline, read.place).sheet;
    return m_animators.try_emplace(name, std::move(read), pictures).first->second;
}

Character Library::character(const std::string& name, const Place& wantedAt, std::string path, int depth)
{
    if (depth > kLongestLineage)
        throw BakeError(wantedAt, "this character is like itself");
    // A parent is sought first in the file of its child, since path is handed down the line.
    if (path.empty() || !findCharacter(script(path), name))
        path = m_catalogue.fileOfCharacter(name, wantedAt);
    // Sought again, as path may have changed.
    const Statement* opening = findCharacter(script(path), name);
    if (!opening)
        throw BakeError(wantedAt, unknown("character", name, {}));
    const auto like = opening->option("like");
    return readCharacter(script(path), *opening,
                         like ? character(*like, opening->place, path, depth + 1) : Character());
}

} // namespace vb::bake
