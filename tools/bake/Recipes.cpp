/*
 * Turns a list of content files into bake jobs. A table pairs a folder and an extension with the
 * function that bakes one matching file; the string files together make one more job, and the
 * fonts another. jobsFor reads no source itself: that waits until a job's run is called with its
 * Sources. The drawing and clip jobs keep references to the catalogue, and the drawing jobs to the
 * workers too, so both must outlive the jobs.
 */
#include "bake/Recipes.h"

#include "bake/Library.h"
#include "bake/Strings.h"
#include "bake/clip/ClipTable.h"
#include "bake/draw/Bakers.h"
#include "bake/sound/Bakers.h"

#include <algorithm>

namespace vb::bake {
namespace {

const std::string kFontFolder = "/usr/share/fonts/opentype/";
constexpr std::pair<const char*, const char*> kFonts[] = {
    {"fonts/text.ttf", "yanone-kaffeesatz/YanoneKaffeesatz-Bold.otf"},
    {"fonts/script.ttf", "kaushanscript/KaushanScript-Regular.otf"},
    {"fonts/title.ttf", "lemonada/Lemonada-Bold.otf"},
    {"fonts/hand.ttf", "dancingscript/DancingScript-Bold.otf"},
};

std::vector<Output> copyFonts(Sources& sources)
{
    std::vector<Output> outputs;
    for (const auto& [output, font] : kFonts)
        outputs.push_back({output, sources.read(kFontFolder + font)});
    return outputs;
}

std::vector<Output> copyXml(const std::string& path, Sources& sources)
{
    const std::string xml = sources.read(path);
    // The result of the parse is dropped; the output is the text just as it was read.
    parseXml(path, xml);
    return {{path, xml}};
}

std::vector<Output> bakeDrawing(const std::string& path, Catalogue& catalogue, Sources& sources, Workers& workers)
{
    Library library(catalogue, sources);
    const Drawing& drawing = library.drawing(path, Detail::Full);
    std::vector<Output> outputs = bakePictures(drawing, library, sources, workers);
    for (const Sheet& sheet : drawing.sheets)
        std::ranges::move(bakeSheet(drawing, sheet, library, sources, workers), std::back_inserter(outputs));
    return outputs;
}

// Outputs are named after the characters and not after the script: one that defines a and b gives
// char/a.json and char/b.json.
std::vector<Output> bakeClips(const std::string& path, Library library)
{
    std::vector<Output> outputs;
    for (const std::string& name : charactersIn(library.script(path)))
        outputs.push_back({"char/" + name + ".json", writeClipTable(library.animator(name, {path, 1}, path))});
    return outputs;
}

struct Recipe {
    std::string_view folder;
    std::string_view extension;
    const char* stamp;
    std::function<std::vector<Output>(const std::string&, Sources&)> bake;
};

// The text files share one job because their ids are merged and must differ across files. Their
// paths go into the stamp, so that adding or removing a file changes it although no other file
// has: two files give ART_STAMP followed by " strings/a.json strings/b.json".
Job stringsJob(const Words& files)
{
    Words paths;
    std::string stamp = ART_STAMP;
    for (const std::string& path : files)
        if (path.starts_with("strings/") && path.ends_with(".json"))
            stamp += ' ' + paths.emplace_back(path);
    return {"strings/", stamp, std::bind_front(bakeStrings, paths)};
}

} // namespace

std::vector<Job> jobsFor(const Words& files, Catalogue& catalogue, Workers& workers)
{
    const auto drawing = [&](const std::string& path, Sources& sources) {
        return bakeDrawing(path, catalogue, sources, workers);
    };
    const auto clips = [&](const std::string& path, Sources& sources) { return bakeClips(path, {catalogue, sources}); };
    // The slow ones first, so that no thread is left alone with one at the end.
    const Recipe recipes[] = {
        {"music/", ".abc", SOUND_STAMP, bakeMusic}, {"sfx/", ".sfx", SOUND_STAMP, bakeEffects},
        {"graphics/", ".svg", ART_STAMP, drawing},  {"char/", ".svg", ART_STAMP, drawing},
        {"char/", ".clips", ART_STAMP, clips},      {"xml/", ".xml", ART_STAMP, copyXml},
    };

    std::vector<Job> jobs;
    // Jobs follow the order of the recipes first and of the files second. bind_front copies the
    // function and the path, so a job does not depend on this local table.
    for (const Recipe& recipe : recipes)
        for (const std::string& path : files)
            if (path.starts_with(recipe.folder) && path.ends_with(recipe.extension))
                jobs.push_back({path, recipe.stamp, std::bind_front(recipe.bake, path)});
    jobs.push_back(stringsJob(files));
    jobs.push_back({"fonts/", ART_STAMP, copyFonts});
    return jobs;
}

} // namespace vb::bake
