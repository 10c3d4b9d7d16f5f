/*
 * Resolves picture names to indices into a sheet's frames, with kNoPicture for "none". Both public
 * functions rely on picturesNamed, which may give several pictures for one name: findPicture keeps
 * the first, and playRun strings them together and fits them to a length. A name that leads
 * nowhere throws with the sheet's ids.
 */
#include "bake/clip/Pictures.h"

#include "bake/clip/Film.h"
#include "bake/expr/Expression.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace vb::bake {
namespace {

std::optional<int> indexOf(const Sheet& sheet, const std::string& id)
{
    const auto found = std::ranges::find(sheet.frames, id, &Frame::id);
    return found == sheet.frames.end() ? std::nullopt : std::optional<int>(found - sheet.frames.begin());
}

[[noreturn]] void failUnknown(const Sheet& sheet, const std::string& name, const Place& wantedAt)
{
    Words ids;
    for (const Frame& frame : sheet.frames)
        ids.push_back(frame.id);
    throw BakeError(wantedAt,
                    fmt::format("in the {} pictures of {}: {}", ids.size(), sheet.name, unknown("picture", name, ids)));
}

/// One picture, a range of numbers, a range of a flip-book, or a whole flip-book.
std::vector<int> picturesNamed(const Sheet& sheet, const std::string& name, const Place& wantedAt)
{
    // A full id wins over the other readings, so a picture with the id "7" is found by it before 7
    // is taken as an index.
    if (const auto exact = indexOf(sheet, name))
        return {*exact};
    if (name == "none")
        return {kNoPicture};

    // "smoke.0-11" splits into the book "smoke." and the range 0-11. Without a dot, npos + 1 wraps
    // to 0, so the book is empty and the whole name is tried as a range.
    const std::string book = name.substr(0, name.rfind('.') + 1);
    std::vector<int> pictures;
    for (const int number : Statement::range(name.substr(book.size())).value_or(std::vector<int>())) {
        const std::string id = book + std::to_string(number);
        // Without a book, a number is an index into the sheet as long as it is below the number of
        // frames; otherwise it is looked up as an id.
        const auto picture = book.empty() && number < std::ssize(sheet.frames) ? number : indexOf(sheet, id);
        if (!picture)
            failUnknown(sheet, id, wantedAt);
        pictures.push_back(*picture);
    }
    // Pages are tried from 0 up and the first gap ends the book: with smoke.0, smoke.1 and
    // smoke.3, "smoke" gives two pictures.
    while (const auto page = indexOf(sheet, fmt::format("{}.{}", name, pictures.size())))
        pictures.push_back(*page);
    if (pictures.empty())
        failUnknown(sheet, name, wantedAt);
    return pictures;
}

} // namespace

int findPicture(const Sheet& sheet, const std::string& name, const Place& wantedAt)
{
    return picturesNamed(sheet, name, wantedAt).front();
}

std::vector<int> playRun(const Sheet& sheet, std::string run, size_t length, const Place& wantedAt)
{
    // The @ is removed before the run is cut, so wherever it stands it applies to the whole run.
    const bool goesRound = std::erase(run, '@') > 0;
    std::vector<int> pass;
    const auto [names, times] = cut(run, '*');
    // The count covers the whole list but repeats picture by picture: "a,b*2" plays a, a, b, b. A
    // count of zero or less leaves nothing and fails below.
    const long repeats = times.empty() ? 1 : std::lround(toNumber(times, wantedAt));
    for (const std::string& name : split(names, ","))
        for (const int picture : picturesNamed(sheet, name, wantedAt))
            pass.insert(pass.end(), std::max(repeats, 0L), picture);
    if (pass.empty())
        throw BakeError(wantedAt, fmt::format("the run \"{}\" has no pictures", run));

    std::vector<int> pictures;
    // Three pictures over five frames play 0, 1, 2, 2, 2, or with @ 0, 1, 2, 0, 1.
    for (size_t k = 0; k < length; ++k)
        pictures.push_back(pass[goesRound ? k % pass.size() : std::min(k, pass.size() - 1)]);
    return pictures;
}

} // namespace vb::bake
