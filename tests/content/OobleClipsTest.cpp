/*
 * Checks the clips of ooble against its sheet size and tables of lengths, joins, showings and
 * fades. The tables lean on each other: a join into the middle of a clip, or a fade, names frames
 * whose holds and visibility are stated elsewhere here. When a clip is retimed, its rows in every
 * test have to move together.
 */
#include "content/ClipFacts.h"

#include <gtest/gtest.h>

namespace vb::test {
namespace {

TEST(OobleClips, HaveTheirLengthsLayersAndHeldFrames)
{
    expectSheetSize("ooble_main", 209);
    // The {} of eat_begin is an empty optional, so its repeats are not checked; the "" of idle is
    // a value and demands none. A long range is a freeze: eat repeats on 26-43, so it stands still
    // from frame 25 to its end.
    expectClips("ooble", {
                             {"atk1_begin", 14, 10, "2 7 9 11"},
                             {"atk1_end", 11, 16, "6 8 10"},
                             {"atk2_begin", 12, 17, "2"},
                             {"atk2_end", 12, 17, ""},
                             {"atk2down_begin", 71, 13, ""},
                             {"atk2down_end", 4, 13, "2 3"},
                             {"atk2up_begin", 71, 13, ""},
                             {"atk3_begin", 32, 11, ""},
                             {"atk3_end", 3, 12, "3"},
                             {"atk4_begin", 19, 11, "2 7 9"},
                             {"atk4_end", 30, 17, "28 30"},
                             {"bark", 17, 33, "2-16/2"},
                             {"def1_begin", 53, 28, ""},
                             {"def1_end", 8, 12, "8"},
                             {"def2_begin", 31, 14, "2-10/2 17 19 24 26 28"},
                             {"def2_end", 11, 12, "5 11"},
                             {"eat", 43, 16, "2 17 19 21 26-43"},
                             {"eat_begin", 32, 16, {}},
                             {"eat_end", 29, 16, "3 5 7 12-29"},
                             {"gethit", 8, 12, "7 8"},
                             {"idle", 96, 18, ""},
                             {"jump", 27, 17, "2 4-15 17 19-27"},
                             {"jump_end", 4, 17, "2 4"},
                             {"jump_loop", 16, 16, ""},
                             {"jump_start", 3, 17, "2"},
                             {"lose", 24, 10, "2-10/2 11-14 16-24/2"},
                             {"lose_loop", 47, 11, ""},
                             {"run", 32, 11, "2-32/2"},
                             {"taunt", 30, 16, "2-30/2 17 29"},
                             {"walk", 24, 10, "2-23/3 3-24/3"},
                             {"win", 51, 10, "5-17/2 22-34/2 39-51/2"},
                         });
}

TEST(OobleClips, FollowOneAnotherWithoutAJump)
{
    // A slack of 1 allows a pixel, a degree, and 0.01 of scale or alpha. Some joins land inside a
    // clip: jump_start leads to jump:3, a pose that jump then holds to frame 15, and jump:16 is
    // the first new one after it. atk2down_begin and atk2up_begin must agree layer by layer at
    // frame 32, so one can take over from the other there.
    expectJoins("ooble", {
                             {"atk1_end", "idle", Match::Parts, 1, ""},
                             {"atk2_end", "atk2_begin", Match::Layers, 0, ""},
                             {"atk2down_begin:32", "atk2up_begin:32", Match::Layers, 0, ""},
                             {"atk4_end", "idle", Match::Parts, 1, ""},
                             {"def2_begin", "def2_end", Match::Parts, 0, "slipstream"},
                             {"eat", "eat", Match::Layers, 0, ""},
                             {"eat:15", "eat_end", Match::Layers, 0, ""},
                             {"eat_end", "eat", Match::Layers, 0, ""},
                             {"jump_start", "jump:3", Match::Parts, 0, "shadow sole sole_splay"},
                             {"jump:16", "jump_end", Match::Parts, 0, "sole sole_splay"},
                             {"jump_end", "jump", Match::Layers, 0, ""},
                             {"lose", "lose_loop", Match::Parts, 0, "daze"},
                             {"atk4_begin", "atk4_end", Match::Parts, 0, "orb feelerF_zap feelerN_zap"},
                         });
}

TEST(OobleClips, ShowAndFadeTheirLayersOnTime)
{
    // Several of these lie on the frames used by joins. Layers 1-6 of atk1_end appear in frame 11
    // alone, its last, which is the frame compared with idle. Layers 8 and 9 of eat are hidden
    // from 9 to 19, and so are absent at frame 15, where eat_end may follow.
    expectShowings("ooble", {
                                {"atk1_end", "1-6", "11"},
                                {"atk2_begin", "17", "10-12"},
                                {"atk2_end", "5", "1 4-12"},
                                {"atk2down_begin", "2", "36-71"},
                                {"atk2down_end", "2-13", "1-3"},
                                {"atk4_end", "17", "1-20"},
                                {"def1_begin", "11 15", "1-10"},
                                {"def2_begin", "8", "1-4 11-24"},
                                {"def2_begin", "12", "1-10 12-15 20-31"},
                                {"eat", "8 9", "1-8 20-43"},
                                {"gethit", "7 11", "6-8"},
                                {"jump", "17", "3-17"},
                            });
    // The four alphas of def2_begin fall on frames 12-15, the middle stretch in which layer 12 is
    // shown. It goes from 1 to 0.2 and is then hidden until frame 20. The layers of def1_begin are
    // checked in its last frame, 53, where they have faded to nothing.
    expectFades("ooble", {
                             {"def1_begin", "1 2", 53, {0}},
                             {"def2_begin", "12", 12, {1, 0.73, 0.47, 0.2}},
                         });
}

} // namespace
} // namespace vb::test
