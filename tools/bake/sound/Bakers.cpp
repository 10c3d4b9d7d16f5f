/*
 * Turns sources into MP3 files by reading, mixing down and encoding them. A score gives one output
 * named after its file, without folder or extension, while a file of effects gives one for each
 * recipe, under the recipe's name.
 */
#include "bake/sound/Bakers.h"

#include "bake/sound/Mixdown.h"
#include "bake/sound/Mp3.h"
#include "bake/sound/Recipe.h"
#include "bake/sound/Score.h"

namespace vb::bake {

std::vector<Output> bakeMusic(const std::string& path, Sources& sources)
{
    const std::string name = std::filesystem::path(path).stem().string();
    return {{"audio/music/" + name + ".mp3", sound::encodeMp3(sound::mixDown(sound::readScore(path, sources)))}};
}

std::vector<Output> bakeEffects(const std::string& path, Sources& sources)
{
    std::vector<Output> outputs;
    for (const sound::Recipe& recipe : sound::readRecipes(path, sources))
        outputs.push_back({"audio/sfx/" + recipe.name + ".mp3", sound::encodeMp3(sound::mixDown(recipe))});
    return outputs;
}

} // namespace vb::bake
