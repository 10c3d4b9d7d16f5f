#pragma once

#include "interface/Kit.h"

namespace vb {

/// One run of the game on a platform: its shared objects, each built after those that it uses.
class Game : private Owner {
public:
    /// Throws SetupError when the content, the settings or the save cannot be used.
    explicit Game(Platform& platform);
    ~Game() override;

    /// Reports the launch, and the fatal signal that ended the last one if it did, and shows the first scene.
    void start();

    Core core;
    PlayerData data;
    Services services;
    Kit kit;

private:
    void reportCrash(const ErrorEvent& error);
};

} // namespace vb
