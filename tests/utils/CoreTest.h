/*
 * Gives tests a running core and a small character with known numbers. The core is built first,
 * the constructor then writes the files that it reads on demand, and one frame passes so that a
 * test begins with the scheduler at tick 0.
 */
#pragma once

#include "support/PlatformTest.h"
#include "utils/Core.h"

namespace vb::test {

/// The application core with its scheduler running, and a character "toy" whose picture's x tells the frame shown.
class CoreTest : public PlatformTest {
protected:
    CoreTest()
    {
        writeHalfPicture("sheet/toy_main.png", 8, 8);
        writeFile("sheet/toy_main.json", R"({"sheetContentWidth": 8, "sheetContentHeight": 8, "offsets": [[10, 12]],
            "frames": [{"x": 0, "y": 0, "width": 4, "height": 8, "sourceX": 3, "sourceY": 2, "scale": 2}]})");
        // In a layer's row the first number picks the picture and the second is its x: "long"
        // shows 1 to 4, "short" 11 and 12, and "wait" has no layer at all.
        writeFile("char/toy.json", R"({
            "long": {"nbLayer": 1, "sheet": ["toy_main"],
                     "frames": [[[0,1,0,1,1,0,1]], [[0,2,0,1,1,0,1]], [[0,3,0,1,1,0,1]], [[0,4,0,1,1,0,1]]]},
            "short": {"nbLayer": 2, "sheet": ["toy_main"], "frames": [[[0,11,0,1,1,0,1], null], [[0,12,0,1,1,0,1], null]]},
            "wait": {"nbLayer": 0, "sheet": [], "frames": [[]]}})");
        core.scheduler.start();
        frame();
    }

    Sprite& addToy(std::string_view clip, PlayOptions options = {})
    {
        return stage.add<Sprite>(core.spriteManager, "toy", clip, std::move(options));
    }

    Core core{platform};
};

} // namespace vb::test
