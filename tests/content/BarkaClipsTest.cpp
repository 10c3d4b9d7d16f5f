/*
 * Pins down the baked clips of the character "barka" in tables, which the expect functions of
 * ClipFacts compare with the assets. Frames and layers count from 1 in the tables, while picture
 * numbers count from 0. A deliberate change to a clip must be made in each table that names it.
 */
#include "content/ClipFacts.h"

#include <gtest/gtest.h>

namespace vb::test {
namespace {

// The table must name every baked clip of the character, as a clip that is missing from either
// side fails the test.
TEST(BarkaClips, HaveTheirLengthsLayersAndHeldFrames)
{
    // A row gives the number of frames, the number of layers and the held frames. "9-17/2 25 27"
    // stands for 9 11 13 15 17 25 27. An empty text is a check too: it says that no frame is held.
    expectClips("barka", {
                             {"atk1_begin", 8, 9, ""},
                             {"atk1_end", 11, 9, ""},
                             {"atk1alt_begin", 8, 9, ""},
                             {"atk1alt_end", 11, 9, ""},
                             {"atk2_begin", 14, 9, ""},
                             {"atk2_end", 12, 9, ""},
                             {"atk2alt_begin", 14, 9, ""},
                             {"atk2alt_end", 12, 9, ""},
                             {"atk3_begin", 30, 9, "9-17/2 25 27"},
                             {"atk3_end", 10, 9, ""},
                             {"atk3alt_begin", 30, 9, "9-17/2 25 27"},
                             {"atk3alt_end", 10, 9, ""},
                             {"atk4_begin", 10, 9, ""},
                             {"atk4_end", 10, 9, ""},
                             {"def1_begin", 15, 10, "15"},
                             {"def1_end", 6, 10, ""},
                             {"def2_begin", 28, 9, "6 16"},
                             {"def2_end", 12, 9, ""},
                             {"eat", 32, 10, "2 25 27 32"},
                             {"eat_begin", 17, 9, "2"},
                             {"eat_end", 15, 10, "8 10 15"},
                             {"gethit", 11, 9, ""},
                             {"idle", 27, 9, ""},
                             {"jump_start", 3, 9, "2"},
                             {"jump_loop", 14, 9, ""},
                             {"jump_end", 3, 9, "2"},
                             {"lose", 19, 9, "2-16/2"},
                             {"lose_loop", 39, 10, ""},
                             {"run", 20, 9, "2-20/2"},
                             {"taunt", 30, 9, "2 4-30"},
                             {"walk", 24, 9, "2-23/3 3-24/3"},
                             {"win", 31, 9, "8-24/2"},
                         });
}

// Compares the last frame of the first clip with the first frame of the second, so "idle" to
// "idle" checks that the loop closes.
TEST(BarkaClips, FollowOneAnotherWithoutAJump)
{
    // The number is the allowed gap, in units of position, degrees, or hundredths of scale and
    // alpha. Match::Parts serves where layer numbers do not line up: def1_end and eat_end have 10
    // layers but idle has 9. The last text names pictures left out of the comparison, such as
    // "stars", which lose_loop brings in.
    expectJoins("barka", {
                             {"idle", "idle", Match::Layers, 0, ""},
                             {"atk1_begin", "atk1_end", Match::Layers, 1, ""},
                             {"atk1alt_begin", "atk1alt_end", Match::Layers, 1, ""},
                             {"atk1_end", "idle", Match::Layers, 1.1, ""},
                             {"atk1alt_end", "idle", Match::Layers, 1.1, ""},
                             {"atk2_end", "idle", Match::Layers, 0, ""},
                             {"atk2alt_end", "idle", Match::Layers, 0, ""},
                             {"idle", "atk3_begin", Match::Layers, 0, ""},
                             {"atk3_begin", "atk3_end", Match::Layers, 2, ""},
                             {"atk3alt_begin", "atk3alt_end", Match::Layers, 2, ""},
                             {"atk3_end", "idle", Match::Layers, 0, ""},
                             {"atk3alt_end", "idle", Match::Layers, 0, ""},
                             {"atk4_begin", "atk4_end", Match::Layers, 3.2, ""},
                             {"def1_begin", "def1_end", Match::Layers, 0, ""},
                             {"def1_end", "idle", Match::Parts, 0, ""},
                             {"idle", "def2_begin", Match::Layers, 0, ""},
                             {"def2_begin", "def2_end", Match::Layers, 0.11, "tail_bloom"},
                             {"def2_end", "idle", Match::Layers, 0, "head head_calm"},
                             {"idle", "eat_begin", Match::Layers, 0, ""},
                             {"eat_end", "idle", Match::Parts, 0, ""},
                             {"jump_start", "jump_loop", Match::Layers, 3, ""},
                             {"lose", "lose_loop", Match::Parts, 0, "stars"},
                             {"win", "idle", Match::Layers, 0, "head head_joy"},
                         });
}

// Lists all the frames in which a layer is shown; in the others it must be hidden.
TEST(BarkaClips, ShowAndHideTheirLayersOnTime)
{
    // Layer 3 of atk4_begin is away from frame 4 to 9. The tenth layer of def1_end shows until
    // frame 5 of 6, so it is gone before idle, which has no such layer.
    expectShowings("barka", {
                                {"atk4_begin", "3", "1-3 10"},
                                {"def1_begin", "10", "7-15"},
                                {"def1_end", "10", "1-5"},
                                {"def2_end", "2", "1-5 7-12"},
                                {"eat_end", "10", "4-10"},
                                {"jump_start", "1", "1-2"},
                                {"lose_loop", "10", "1-39"},
                            });
}

// Reads one layer from a given frame on, for as many frames as there are pictures listed; frames
// outside that run are not checked.
TEST(BarkaClips, RunThroughTheirPictures)
{
    // A row holds the layer, then the first frame: "70-81" on layer 2 from frame 17 covers 12
    // frames and ends at 28, the last of def2_begin. Repeats count, so "51 51" means two frames
    // with the same picture. The numbers are places in the sheet, so adding or moving pictures
    // there can shift them.
    expectPictureRuns("barka", {
                                   {"atk1_begin", 4, 7, "8 41"},
                                   {"atk1alt_begin", 4, 7, "8 61"},
                                   {"atk3_begin", 2, 8, "51 51 52 52 53 53 54 54 55 55 52"},
                                   {"atk3alt_begin", 8, 29, "45 62"},
                                   {"def2_begin", 2, 17, "70-81"},
                                   {"eat_end", 3, 2, "19 42 83"},
                                   {"lose_loop", 10, 25, "30-37 30-36"},
                               });
}

} // namespace
} // namespace vb::test
