#pragma once

#include "platform/Geometry.h"

#include <string>

namespace vb {

/// What the game knows of the machine it runs on.
struct Device {
    std::string model;
    Size contentSize;
    std::string language = "en";

    static Device tablet() { return {"iPad", {1024, 768}}; }
    static Device phone() { return {"phone", {1280, 720}}; }
};

} // namespace vb
