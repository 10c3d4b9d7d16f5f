/*
 * Holds the clips of crunch to tables of lengths, layers, repeated frames, joins, visibility and
 * picture runs. Each test hands its table to a shared checker and stands alone, so their order
 * does not matter. The frame and layer numbers in the later tables rest on the counts in the first
 * one: a clip that gains a frame or a layer there may need its joins, showings and runs renumbered
 * as well.
 */
#include "content/ClipFacts.h"

#include <gtest/gtest.h>

namespace vb::test {
namespace {

// A held list gives the pace of the drawing. For walk, "2-23/3 3-24/3" names 2, 3, 5, 6 and so on
// to 24, which leaves new poses on 1, 4, 7 up to 22: eight poses of three frames each. An empty
// list is a claim too, that no frame repeats the one before.
TEST(CrunchClips, HaveTheirLengthsLayersAndHeldFrames)
{
    expectClips("crunch", {
                              {"atk1_begin", 20, 17, "2 4 6 11 12"},
                              {"atk1_end", 9, 17, "3 5"},
                              {"atk2_begin", 12, 17, "2 4 6 11 12"},
                              {"atk2_end", 17, 17, "9 11 13"},
                              {"atk3_begin", 36, 18, "2-10/2 17 21-35/2"},
                              {"atk3_end", 10, 17, "3 5"},
                              {"atk4_begin", 24, 19, "5-23/2"},
                              {"atk4_end", 17, 19, "3-13/2"},
                              {"def1_begin", 23, 17, "2 7 9 23"},
                              {"def1_end", 15, 17, "13 15"},
                              {"def2_begin", 22, 17, "2-22/2"},
                              {"def2_end", 9, 15, "2 4"},
                              {"eat", 26, 15, ""},
                              {"eat_begin", 12, 15, ""},
                              {"eat_end", 14, 15, ""},
                              {"gethit", 12, 15, ""},
                              {"idle", 25, 15, ""},
                              {"jump_start", 3, 15, "2"},
                              {"jump_loop", 12, 15, ""},
                              {"jump_end", 3, 15, "2"},
                              {"lose", 11, 15, "3-11/2"},
                              {"lose_loop", 39, 15, ""},
                              {"run", 20, 15, "2-20/2"},
                              {"taunt", 27, 15, "2 4 6 7 23"},
                              {"walk", 24, 15, "2-23/3 3-24/3"},
                              {"win", 35, 17, "5-15/2 19-31/2"},
                          });
}

TEST(CrunchClips, LeaveAndRegainTheStandingPose)
{
    // The bare names compare frame 25 of idle, its last, with frame 1 of each clip. Parts ignores
    // the layer numbers, since atk1_begin, for one, has 17 layers against the 15 of idle.
    for (const char* clip : {"atk1_begin", "atk2_begin", "atk3_begin", "def1_begin", "def2_begin", "eat_begin",
                             "jump_start", "lose", "taunt"})
        expectJoins("crunch", {{"idle", clip, Match::Parts, 0, ""}});
    // idle stands in this list too, which checks that it loops onto itself.
    for (const char* clip : {"atk1_end", "atk2_end", "atk3_end", "atk4_end", "def1_end", "def2_end", "eat_end",
                             "gethit", "idle", "jump_end", "taunt", "win"})
        expectJoins("crunch", {{clip, "idle", Match::Parts, 0, ""}});
}

TEST(CrunchClips, FollowOneAnotherWithoutAJump)
{
    // A frame number marks an exit before the end: eat_begin has 12 frames, yet its frame 7 must
    // already match the first frame of eat_end.
    expectJoins("crunch", {
                              {"atk1_begin", "atk1_end", Match::Layers, 0, ""},
                              {"atk1_begin:13", "atk2_end", Match::Layers, 0, ""},
                              {"atk3_begin", "atk3_end", Match::Parts, 0, "ball"},
                              {"atk4_begin", "atk4_end", Match::Layers, 0, ""},
                              {"def1_begin", "def1_end", Match::Parts, 0, "waves echo"},
                              {"eat_begin:7", "eat_end", Match::Layers, 0, ""},
                              {"jump_start", "jump_loop", Match::Layers, 0, ""},
                              {"lose", "lose_loop", Match::Parts, 0, "daze"},
                          });
}

TEST(CrunchClips, WalkSwingsTheLimbsTailAndFeetButNotTheShadow)
{
    // The lists are exact, so layers with this one must keep their picture, visibility and alpha
    // throughout, and layer 1, with an empty list, may not change at all.
    const std::string placement = "x y xScale yScale rotation";
    expectChanges("crunch", {
                                {"walk", "1", ""},
                                {"walk", "2-5 13-15", placement},
                                {"walk", "8 12", "y"},
                                {"walk", "9", "picture y"},
                            });
    // Counted from 0: the sheet's pictures 16, 17 and 7 are 15, 16 and 6 here.
    expectPictureRuns("crunch",
                      {
                          {"walk", 6, 1, "15 15 15 16 16 16 16 16 16 6 6 6 6 6 6 6 6 6 6 6 6 6 6 6"},
                          {"walk", 7, 1, "5 5 5 5 5 5 5 5 5 4 4 4 4 4 4 5 5 5 5 5 5 5 5 5"},
                          {"walk", 9, 1, "11 11 11 11 11 11 12 12 12 12 12 12 12 12 12 13 13 13 12 12 12 12 12 12"},
                          {"walk", 10, 1, "6 6 6 7 7 7 7 7 7 8 8 8 9 9 9 10 10 10 6 6 6 6 6 6"},
                          {"walk", 11, 1, "4 4 4 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5 5"},
                      });
    // Into frame 1 the loop sets what differs from frame 24, and nothing else.
    EXPECT_EQ(propertiesSetBy("crunch", "walk", 1), 57u);
}

TEST(CrunchClips, SwapLimbsAndTheirStandInsOnTheSameFrame)
{
    expectShowings("crunch", {
                                 {"atk1_begin", "2-5 8 13-15", "1-4"},
                                 {"atk1_begin", "16 17", "5-20"},
                                 {"atk1_end", "2-5 8 13-15", "4-9"},
                                 {"atk1_end", "16 17", "1-3"},
                                 {"atk3_begin", "14 16", "1-31"},
                                 {"atk3_begin", "18", "32-36"},
                                 {"atk4_begin", "3 5-7", "1-15"},
                                 {"atk4_begin", "11 14 18 19", "16-24"},
                                 {"def1_begin", "2-15", "1-9 19-23"},
                                 {"def1_begin", "16", "10-18"},
                                 {"win", "13 15", "1-5 16-19 32-35"},
                                 {"win", "3 5", "1-21 32-35"},
                             });
}

} // namespace
} // namespace vb::test
