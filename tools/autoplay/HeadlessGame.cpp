/*
 * Drives the real game without a window: it changes scenes, searches the display tree for what is
 * shown, and taps it. findImage and showsText look through what visitShown gathers from the stage,
 * back to front, which is why findImage searches from the end. Nothing is cached, so each lookup
 * reads the tree as it stands after the latest frame.
 */
#include "autoplay/HeadlessGame.h"

#include "utils/CenteredTextbox.h"

namespace vb {

// Resolves Linux's link to the running executable, so the working directory does not matter:
// /opt/demo/tour gives /opt/demo/assets.
std::filesystem::path assetsBesideProgram()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

HeadlessGame::HeadlessGame(const std::filesystem::path& documents, Device device, std::uint64_t seed,
                           std::unique_ptr<Http> realHttp)
    : Headless(std::move(device), {assetsBesideProgram(), documents}, seed, std::move(realHttp)), game(platform)
{
}

void HeadlessGame::goTo(SceneId scene, SceneParams params)
{
    // A change that is still running has to end first, so that the new one starts from a settled
    // scene.
    runUntil([&] { return !platform.scenes.isChanging(); });
    game.kit.transition.toScreen(scene, std::move(params));
    runUntil([&] { return isAt(scene); });
}

bool HeadlessGame::isAt(SceneId scene) const
{
    return platform.scenes.current() && !platform.scenes.isChanging() && game.kit.transition.current() == scene;
}

Image* HeadlessGame::findImage(std::string_view pathEnd) const
{
    const auto images = findAll<Image>();
    const auto found =
        std::find_if(images.rbegin(), images.rend(), [&](Image* each) { return each->path().ends_with(pathEnd); });
    return found == images.rend() ? nullptr : *found;
}

void HeadlessGame::tapImage(std::string_view pathEnd)
{
    const Image* image = findImage(pathEnd);
    if (!image)
        throw std::runtime_error(fmt::format("no {} is shown", pathEnd));
    tap(*image);
}

bool HeadlessGame::showsText(std::string_view text) const
{
    const auto reads = [&](const auto* each) { return each->text() == text; };
    return std::ranges::any_of(findAll<Text>(), reads) || std::ranges::any_of(findAll<CenteredTextbox>(), reads);
}

void HeadlessGame::visitShown(const Group& group, const std::function<void(DisplayObject&)>& visit)
{
    for (const auto& child : group.children()) {
        // Skipping here drops the whole subtree, so a visible picture in a hidden group is not
        // found. Alpha is tested object by object, not multiplied down.
        if (!child->isVisible || child->alpha <= 0)
            continue;
        visit(*child);
        if (const auto* inner = dynamic_cast<const Group*>(child.get()))
            visitShown(*inner, visit);
    }
}

} // namespace vb
