#pragma once

#include "app/Game.h"
#include "platform/headless/Headless.h"

namespace vb {

/// The folder of baked content beside the running program.
std::filesystem::path assetsBesideProgram();

/// The real game without a window, for tests and bots: its finger, its clock, and eyes to find things on its screen.
class HeadlessGame : public Headless {
public:
    /// The save is in `documents`, which must outlive the game. Nothing shows until `game.start()` or `goTo`.
    /// Without `realHttp`, requests are only recorded.
    explicit HeadlessGame(const std::filesystem::path& documents, Device device = Device::tablet(),
                          std::uint64_t seed = 1, std::unique_ptr<Http> realHttp = nullptr);

    Game game;

    /// Changes scene directly, and runs frames until it is there.
    void goTo(SceneId scene, SceneParams params = {});

    /// Whether the scene is in view and no longer sliding.
    bool isAt(SceneId scene) const;

    /// The objects of a class that are being shown, back to front.
    template <class T>
    std::vector<T*> findAll() const
    {
        std::vector<T*> found;
        visitShown(platform.display.stage, [&](DisplayObject& object) {
            if (auto* match = dynamic_cast<T*>(&object))
                found.push_back(match);
        });
        return found;
    }

    /// The frontmost one, or none.
    template <class T>
    T* find() const
    {
        const auto all = findAll<T>();
        return all.empty() ? nullptr : all.back();
    }

    /// The frontmost picture shown whose path ends so, or none.
    Image* findImage(std::string_view pathEnd) const;

    /// Throws when no such picture is shown.
    void tapImage(std::string_view pathEnd);

    /// Whether a text or a wrapped text box reads exactly so.
    bool showsText(std::string_view text) const;

private:
    static void visitShown(const Group& group, const std::function<void(DisplayObject&)>& visit);
};

} // namespace vb
