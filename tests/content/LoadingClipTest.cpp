/*
 * Ties the loading clip to its 18-picture sheet: pictures 0-16 fill the 17 frames on layer 2, and
 * 17 lies on layer 1.
 */
#include "content/ClipFacts.h"

#include <gtest/gtest.h>

namespace vb::test {

TEST(LoadingClip, RunsThroughItsPicturesOverAStillBackdrop)
{
    expectSheetSize("fx_loading_main", 18);
    expectClips("fx_loading", {{"idle", 17, 2, ""}});
    expectPictureRuns("fx_loading", {{"idle", 1, 1, "17"}, {"idle", 2, 1, "0-16"}});
    expectJoins("fx_loading", {{.from = "idle", .to = "idle", .except = "brew"}});
}

} // namespace vb::test
