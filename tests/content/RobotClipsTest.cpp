/*
 * Checks the clips of the vasktracker robots, mostly one test to a robot or to a group that shares
 * its tables. The helpers supply the clip lists that toasters and cookers have in common, and the
 * joins between standing, attacking, being hit and dying. Around these, each test adds the frames
 * at which pictures change, layers come and go, and wrecks fade. The two death clips differ in
 * their ends: in lose the wreck fades, while in lose_scrap some layers are still opaque in the
 * last frame.
 */
#include "bake/look/BakedClips.h"
#include "content/ClipFacts.h"
#include "support/Directories.h"

#include <gtest/gtest.h>

namespace vb::test {
namespace {

// Fifteen alphas, one a frame, the first still 1. The start frame is therefore the last opaque one
// and the fade ends 14 frames later: from 42 it reaches 0.08 on frame 56.
const std::vector<double> kWreckFade = {1,    0.93, 0.87, 0.8,  0.74, 0.67, 0.61, 0.54,
                                        0.47, 0.41, 0.34, 0.28, 0.21, 0.14, 0.08};
// Takes the same 15 frames as the fade above but gets to 0, in steps of about 1/14.
const std::vector<double> kFullFade = {1,    0.93, 0.86, 0.79, 0.71, 0.64, 0.57, 0.5,
                                       0.43, 0.36, 0.29, 0.21, 0.14, 0.07, 0};

/// The toasters' rear debris fades on a course of its own, to 0.2.
const std::vector<double> kSliceFade = {1,    0.94, 0.89, 0.83, 0.77, 0.71, 0.66, 0.6,
                                        0.54, 0.48, 0.43, 0.37, 0.31, 0.26, 0.2};

// Takes the robot's own clips by value and appends the common ones, so the result is the complete
// set that expectClips asks for. The length of lose is a parameter because one toaster has a frame
// more than the others.
std::vector<ClipFact> toasterClips(std::vector<ClipFact> own, size_t loseFrames = 54)
{
    own.insert(own.end(), {{"walk", 20, 2, "2-20/2"},
                           {"idle", 48, 2},
                           {"atk1_begin", 3, 2, "2"},
                           {"atk1_end", 21, 2, "3-21/2"},
                           {"hit", 18, 3, ""},
                           {"lose", loseFrames, 5, "2 18 20 22"},
                           {"lose_scrap", 54, 6, "2 18 20 22"},
                           {"scrapIdle", 30, 5}});
    return own;
}

// Walks are left to the caller, as the two cookers differ there: both have six poses, one holding
// each for three frames (18 in all), the other for two (12).
std::vector<ClipFact> cookerClips(std::vector<ClipFact> own)
{
    own.insert(own.end(), {{"idle", 31, 8, ""},
                           {"atk1_begin", 8, 8, "8"},
                           {"atk1_end", 13, 8, ""},
                           {"hit", 9, 8, "2 4"},
                           {"lose", 36, 9, "2 14 16 18 20-22"},
                           {"lose_scrap", 36, 9, "2 14 16 18 20-22"},
                           {"scrapIdle", 30, 5}});
    return own;
}

/// The robot comes back to its standing pose and dies from it; `except` names the pictures that may differ.
void expectStandsBetweenClips(const std::string& robot, const std::string& except = "")
{
    // The slack of 0.1 allows a tenth of a pixel or degree and 0.001 of scale or alpha.
    for (const char* clip : {"atk1_end", "hit"})
        expectJoins(robot, {{clip, "idle", Match::Parts, 0.1, except}});
    // The ":1" is needed, since a bare name on this side would mean the last frame of idle.
    expectJoins(robot, {{"idle:1", "lose_scrap", Match::Parts, 0.1, except}});
}

TEST(RobotClips, Kettle)
{
    const std::string robot = "vasktracker1";
    expectClips(robot, {{"walk", 4, 7, "2 4"},
                        {"idle", 21, 7, ""},
                        {"atk1_begin", 7, 7, "2 4-6"},
                        {"atk1_end", 11, 7, "3-11/2"},
                        {"hit", 11, 7, "2-10/2"},
                        {"lose", 56, 10, "2-36/2 38-42"},
                        {"lose_scrap", 56, 11, "2-36/2 38-41"},
                        {"scrapIdle", 30, 6}});
    expectStandsBetweenClips(robot);
    expectJoins(robot, {{"idle", "idle"}, {"idle", "walk"}, {"atk1_begin", "atk1_end"}});
    // In lose, frame 2 is a repeat and frame 3 a new pose, so the run "4 10" from frame 2 fixes
    // the change to exactly frame 3. That is also where layers 8-10 come in.
    expectPictureRuns(robot, {{"atk1_end", 2, 5, "14 5"}, {"lose", 3, 2, "4 10"}, {"lose_scrap", 2, 42, "13"}});
    expectShowings(robot, {{"lose", "1", "1-14"}, {"lose", "8-10", "3-56"}, {"lose_scrap", "2", "42-56"}});
    // Frame 42 of lose repeats 41 because the fade still has alpha 1 there. In lose_scrap layer 2
    // first appears on 42, so the held list of that clip ends at 41 instead.
    expectFades(
        robot,
        {{"lose", "2-10", 42, kWreckFade}, {"lose_scrap", "3-7 9-11", 42, kWreckFade}, {"lose_scrap", "2 8", 56, {1}}});
}

TEST(RobotClips, Toasters)
{
    expectClips("vasktracker2", toasterClips({{"jumpstart", 4, 2, "2 4"}, {"jump_loop", 12, 1}}));
    expectClips("vasktracker3", toasterClips({}));
    // Together with the holds this makes jumpstart the same as walk 3-6: frames 1 and 2 match walk
    // 3 and 4, and frames 3 and 4 match walk 5 and 6.
    expectJoins("vasktracker2", {{"jumpstart:1", "walk:3"}, {"jumpstart", "walk:6"}});
    // The run "46-64" has 19 pictures and covers frames 22-40. In lose_scrap layer 2 begins at
    // frame 40 with the next picture, 65.
    expectPictureRuns("vasktracker2", {{"lose", 2, 22, "46-64"}, {"lose", 3, 3, "32-45"}, {"lose_scrap", 2, 40, "65"}});
    // The first two runs are those of vasktracker2 moved up by one picture, so they cannot go into
    // the shared loop below.
    expectPictureRuns("vasktracker3", {{"lose", 2, 22, "47-65"}, {"lose", 3, 3, "33-46"}, {"lose", 5, 22, "30 31"}});
    for (const char* robot : {"vasktracker2", "vasktracker3"}) {
        expectJoins(robot, {{"idle:1", "walk"},
                            {"walk:1", "atk1_begin", Match::Layers, 0, "body raging"},
                            {"atk1_begin", "atk1_end"}});
        expectPictureRuns(robot, {{"hit", 2, 1, "12-29"}, {"hit", 3, 1, "2-11 11"}});
        expectShowings(robot, {{"lose", "1", "1-16"}, {"lose", "3-5", "3-54"}, {"lose_scrap", "2", "40-54"}});
        // Layers 2 and 4 end at 0.09, not at the 0.08 of kWreckFade, so just their start and end
        // are given. Layer 5 of lose and layer 6 of lose_scrap carry the slower fade to 0.2.
        expectFades(robot, {{"lose", "2 4", 40, {1, 0.93}},
                            {"lose", "2 4", 54, {0.09}},
                            {"lose", "5", 40, kSliceFade},
                            {"lose_scrap", "6", 40, kSliceFade},
                            {"lose_scrap", "2 4", 54, {1}}});
    }
}

TEST(RobotClips, VacuumCleaner)
{
    const std::string robot = "vasktracker4";
    expectClips(robot, {{"walk", 15, 5, ""},
                        {"idle", 28, 5, ""},
                        {"atk1_begin", 13, 5, ""},
                        {"atk1_end", 10, 5, ""},
                        {"hit", 10, 5, ""},
                        {"lose", 50, 8, ""},
                        {"lose_scrap", 50, 8, ""},
                        {"scrapIdle", 30, 5}});
    // The whirl is excepted from these joins; everything else must meet within the slack.
    expectStandsBetweenClips(robot, "whirl");
    expectJoins(robot, {{"atk1_end", "atk1_begin"}, {"atk1_begin", "atk1_end", Match::Layers, 1.2, "whirl"}});
    // Layer 4 cycles through 1-14, and each run has to add up to its clip: for idle 13 + 14 + 1 =
    // 28. Idle ends on picture 1 and starts on 2, so the cycle runs on through the loop. On layer
    // 2 picture 30 replaces 16 at frame 4 of atk1_begin, and 16 is back at frame 7 of atk1_end.
    expectPictureRuns(robot, {{"walk", 4, 1, "1-14 1"},
                              {"idle", 4, 1, "2-14 1-14 1"},
                              {"atk1_begin", 4, 1, "1-12 3"},
                              {"atk1_begin", 2, 3, "16 30"},
                              {"atk1_end", 4, 1, "4 5 5-11 1"},
                              {"atk1_end", 2, 6, "30 16"},
                              {"hit", 2, 9, "19 16"},
                              {"lose", 4, 48, "25-27"},
                              {"lose_scrap", 4, 48, "25 26 26"}});
    expectShowings(robot,
                   {{"lose", "1", "1-14"}, {"lose", "3", "1-2"}, {"lose", "4", "1-2 13-50"}, {"lose", "7", "3-33"}});
    // Layer 7 is shown up to frame 33, so its 0.1 is the alpha just before it vanishes, three
    // frames before the rest begin to fade at 36.
    expectFades(robot, {{"lose", "2 4-6 8", 36, kWreckFade}, {"lose", "7", 33, {0.1}}, {"lose_scrap", "4", 50, {1}}});
}

TEST(RobotClips, WashingMachine)
{
    const std::string robot = "vasktracker10";
    expectClips(robot, {{"walk", 32, 5, ""},
                        {"idle", 32, 5, ""},
                        {"atk1_begin", 9, 5, ""},
                        {"atk1_end", 8, 5, ""},
                        {"hit", 18, 5, "2-18/2"},
                        {"lose", 43, 8, "2-22/2 24-29"},
                        {"lose_scrap", 43, 8, "2-22/2 24-29"},
                        {"scrapIdle", 30, 6}});
    // This robot has its own joins instead of the shared helper: atk1_end must match idle layer by
    // layer, and hit must loop onto itself.
    expectJoins(robot, {{"atk1_begin", "atk1_end", Match::Layers, 0, "bubbles"},
                        {"atk1_end", "idle", Match::Layers, 0, "bubbles"},
                        {"hit", "hit"},
                        {"hit", "lose", Match::Parts, 0, "washer washer_shocked"}});
    // Layer 5 counts 0-10 and wraps. The walk takes 11 + 11 + 10 = 32 frames, and atk1_end passes
    // the wrap on its third frame: 9, 10, then 0.
    expectPictureRuns(robot, {{"walk", 5, 1, "0-10 0-10 0-9"},
                              {"atk1_end", 5, 1, "9 10 0-5"},
                              {"lose", 4, 14, "13 20"},
                              {"lose", 5, 2, "13 19"},
                              {"lose", 6, 2, "12 18"}});
    expectShowings(robot, {{"hit", "2", "3-12"}, {"lose", "1", "1-16"}, {"lose", "2-4 8", "3-43"}});
    expectFades(robot, {{"lose", "2-8", 29, kWreckFade}, {"lose_scrap", "7 8", 43, {1}}});
}

TEST(RobotClips, DustbinKnight)
{
    const std::string robot = "vasktracker11";
    expectClips(robot, {{"walk", 16, 12, "2-16/2"},
                        {"idle", 23, 12, ""},
                        {"atk1_begin", 9, 12, "2 8"},
                        {"atk1_end", 11, 12, "8 10"},
                        {"hit", 13, 12, "2-12/2"},
                        {"lose", 51, 11, "2-30/2 31-37"},
                        {"lose_scrap", 51, 12, "2-30/2 31-37"},
                        {"scrapIdle", 30, 5}});
    expectStandsBetweenClips(robot);
    expectJoins(robot, {{"idle", "atk1_begin"}, {"atk1_begin", "atk1_end", Match::Layers, 0.6}});
    // Each pair straddles a change: its first frame is a held one and the picture switches on the
    // next. In walk, frame 10 repeats 9, and layer 3 goes from 10 to 11 on frame 11. Shifting the
    // holds by one would break these rows too.
    expectPictureRuns(robot, {{"walk", 3, 10, "10 11"},
                              {"walk", 9, 8, "4 3"},
                              {"atk1_end", 4, 8, "22 9"},
                              {"atk1_end", 12, 8, "20 0"},
                              {"hit", 11, 10, "18 1"},
                              {"lose", 3, 10, "34 35"},
                              {"lose", 4, 16, "31 32"},
                              {"lose", 6, 2, "6 30"},
                              {"lose", 9, 2, "2 29"},
                              {"lose", 10, 10, "26 27"},
                              {"lose", 11, 20, "24 25"}});
    expectShowings(robot, {{"lose_scrap", "1", "1-16"}});
    expectFades(robot, {{"lose", "1-11", 37, kWreckFade}, {"lose_scrap", "7", 51, {1}}});
}

TEST(RobotClips, PressureCookers)
{
    // Only the first of the two has explose, so its details get a test of their own.
    expectClips("vasktracker12", cookerClips({{"walk", 18, 8, "2-17/3 3-18/3"}, {"explose", 31, 21, "22 24 26-31"}}));
    expectClips("vasktracker13", cookerClips({{"walk", 12, 8, "2-12/2"}}));
    for (const char* robot : {"vasktracker12", "vasktracker13"}) {
        expectStandsBetweenClips(robot);
        // Layers 7 and 8 trade pictures 0 and 1 between frames 14 and 15. The last run covers
        // frames 3-17: ten pictures, four more frames of 17, then 19 on frame 17. That is the
        // frame at which lose has already hidden layer 9, while lose_scrap keeps it to the end.
        expectPictureRuns(robot, {{"lose", 4, 2, "4 18"},
                                  {"lose", 7, 14, "1 0"},
                                  {"lose", 8, 14, "0 1"},
                                  {"lose_scrap", 9, 3, "8-17 17 17 17 17 19"}});
        expectShowings(robot, {{"lose", "9", "3-16"}, {"lose_scrap", "9", "3-36"}});
        expectFades(robot, {{"lose", "1-8", 22, kFullFade}, {"lose_scrap", "9", 36, {1}}});
    }
}

TEST(RobotClips, TheSmallCookerExplodesToNothing)
{
    const std::string robot = "vasktracker12";
    // These rows cover all 21 layers, and none is shown after frame 24. Frames 25-31 are therefore
    // empty: 25 differs from 24, and 26-31 are the repeats listed for the clip.
    expectShowings(robot, {{"explose", "1", "3-10"},
                           {"explose", "2-9", "1-19"},
                           {"explose", "10-17", "1-10"},
                           {"explose", "18", "3-16"},
                           {"explose", "19", "3-24"},
                           {"explose", "20", "15-20"},
                           {"explose", "21", "19-20"}});
    expectPictureRuns(robot, {{"explose", 1, 3, "42"}, {"explose", 19, 21, "33 33 34"}, {"explose", 20, 18, "22 23"}});
    // Both fades have seven values and end on the last frame their layers are shown: 4-10 and
    // 13-19. The first is cut off at 0.22, the second reaches 0.
    expectFades(robot, {{"explose", "10-17", 4, {1, 0.73, 0.73, 0.49, 0.49, 0.22, 0.22}},
                        {"explose", "2-9", 13, {0.5, 0.35, 0.22, 0.13, 0.06, 0.02, 0}}});
}

TEST(RobotClips, Television)
{
    const std::string robot = "vasktracker14";
    expectClips(robot, {{"walk", 14, 3, ""},
                        {"idle", 31, 3, ""},
                        {"atk1_begin", 3, 3, ""},
                        {"atk1_end", 22, 3, ""},
                        {"hit", 33, 3, "4 6 8"},
                        {"lose", 58, 6, "4-30/2 32-44"},
                        {"lose_scrap", 58, 6, "4-30/2 32-44"},
                        {"scrapIdle", 30, 6}});
    expectStandsBetweenClips(robot);
    // The slack of 1.6 applies to pixels and degrees alike, and means 0.016 for scale and alpha.
    expectJoins(robot, {{"idle", "idle"}, {"atk1_begin", "atk1_end", Match::Layers, 1.6, "rotor"}});
    expectPictureRuns(robot, {{"idle", 3, 13, "0-2 1 2 0"}, {"hit", 3, 2, "1 5"}, {"lose", 2, 2, "3 9"}});
    // Layer 3 leaves after frame 2 and comes back at 7, so it is on screen again well before its
    // fade starts at 44.
    expectShowings(robot, {{"lose", "1", "1-22"}, {"lose", "3", "1-2 7-58"}, {"lose", "4-6", "3-58"}});
    expectFades(robot, {{"lose", "2-6", 44, kWreckFade}, {"lose_scrap", "2 3", 58, {1}}});
}

TEST(RobotClips, BigVacuumCleaners)
{
    for (const std::string robot : {"vasktracker5", "vasktracker5b"}) {
        // The u suffixes matter: a conditional on robot is no constant, so a plain int would be a
        // narrowing conversion to size_t inside the braces.
        expectClips(robot, {{"walk", 15, 5, ""},
                            {"idle", 28, 5, ""},
                            {"atk1_begin", 13, 5, ""},
                            {"atk1_end", 10, 5, ""},
                            {"hit", 10, 5, ""},
                            {"lose", robot == "vasktracker5" ? 50u : 51u, 8, "2"},
                            {"lose_scrap", 50, 8, "2"},
                            {"scrapIdle", 30, 5}});
        expectStandsBetweenClips(robot, "gale body body_raging body_shocked");
        expectJoins(robot,
                    {{"idle", "idle"}, {"idle", "walk"}, {"atk1_begin", "atk1_end", Match::Layers, 1.2, "gale"}});
        // The long run of lose covers frames 12-50: 1 + 20 + 3 + 4 + 10 + 1 = 39. Its cycle of
        // 25-29 steps back once, from 27 to 26, on frame 36, where the fade of the wreck begins.
        expectPictureRuns(robot, {{"idle", 4, 1, "1-14 1-13 1"},
                                  {"atk1_begin", 2, 3, "16 30"},
                                  {"atk1_end", 4, 1, "14 1-9"},
                                  {"hit", 5, 9, "18 0"},
                                  {"lose", 4, 12, "24 25-29 25-29 25-29 25-29 25-27 26-29 25-29 25-29 25"}});
        expectShowings(robot,
                       {{"lose", "1", "1-14"}, {"lose", "3", "1-2"}, {"lose", "4 6 8", "3-50"}, {"lose", "7", "3-33"}});
        // The fade ends on frame 50 for both robots. vasktracker5b has a frame 51 after it, in
        // which layers 4, 6 and 8 are no longer shown.
        expectFades(robot,
                    {{"lose", "2 4-6 8", 36, kWreckFade}, {"lose", "7", 33, {0.1}}, {"lose_scrap", "4", 50, {1}}});
    }
}

TEST(RobotClips, Blender)
{
    const std::string robot = "vasktracker6";
    expectClips(robot, {{"walk", 16, 6, ""},
                        {"idle", 13, 6, ""},
                        {"atk1_begin", 3, 6, ""},
                        {"atk1_end", 17, 6, ""},
                        {"hit", 17, 6, ""},
                        {"lose", 48, 10, ""},
                        {"lose_scrap", 48, 10, ""},
                        {"scrapIdle", 30, 5}});
    expectStandsBetweenClips(robot, "jug lid lid_raging");
    expectJoins(robot, {{"idle", "idle"}, {"atk1_begin", "atk1_end", Match::Layers, 0, "jug"}});
    // The runs of layer 3 fill their clips exactly, 17 frames in both atk1_end and hit, so a clip
    // of another length needs its cycle recounted. In lose, layer 10 has 12 pictures for frames
    // 3-14, just as long as it is shown.
    expectPictureRuns(robot, {{"walk", 6, 4, "0 1 1 1 1 0 0 2"},
                              {"atk1_end", 3, 1, "5-10 5-10 5-7 10 5"},
                              {"hit", 3, 1, "9 10 5-10 7-10 9 10 5 6 5"},
                              {"hit", 4, 2, "4 13 13 4 4 13"},
                              {"lose", 4, 4, "29 28 29"},
                              {"lose", 10, 3, "14-23 23 23"}});
    // Layer 4 is missing in frame 3 alone. Layer 6 comes in on 34, the frame from which the wreck
    // fades.
    expectShowings(robot,
                   {{"lose", "1", "1-12"}, {"lose", "4", "1-2 4-48"}, {"lose", "6", "34-48"}, {"lose", "10", "3-14"}});
    // Written out because these steps drift from kWreckFade by up to 0.01 and end at 0.07.
    expectFades(
        robot,
        {{"lose", "2-9", 34, {1, 0.93, 0.87, 0.8, 0.73, 0.67, 0.6, 0.54, 0.47, 0.4, 0.34, 0.27, 0.2, 0.14, 0.07}},
         {"lose_scrap", "6", 48, {1}}});
}

TEST(RobotClips, PirateIron)
{
    const std::string robot = "vasktracker7";
    expectClips(robot, {{"walk", 8, 5, "2-8"},
                        {"idle", 27, 5, ""},
                        {"atk1_begin", 16, 7, "2 15"},
                        {"atk1_end", 12, 7, "11"},
                        {"hit", 15, 6, "2-14/2"},
                        {"lose", 50, 8, "2 4 6 31-36"},
                        {"lose_scrap", 50, 8, "2 4 6 31-36"},
                        {"scrapIdle", 30, 6}});
    expectStandsBetweenClips(robot);
    // The last join lets the attack repeat from its frame 3, passing over the first two. Frame 11
    // of atk1_end is a repeat, so frames 10 and 11 both show the pose that leads there.
    expectJoins(robot,
                {{"idle", "idle"}, {"atk1_begin", "atk1_end", Match::Layers, 1.2}, {"atk1_end:10", "atk1_begin:3"}});
    // Both long runs of lose have 25 pictures and one repeat, which fills frames 6-31. The repeat
    // falls on 31, where the held range 31-36 of the clip starts.
    expectPictureRuns(robot, {{"atk1_begin", 1, 3, "60"},
                              {"atk1_begin", 2, 3, "59"},
                              {"hit", 4, 2, "2 5"},
                              {"lose", 2, 6, "34-58 58"},
                              {"lose", 4, 2, "3 33"},
                              {"lose", 8, 6, "7-31 31"}});
    expectShowings(
        robot, {{"atk1_end", "1-2", "1-11"}, {"hit", "1", "3-14"}, {"lose", "3", "1-14"}, {"lose", "1 2 8", "3-50"}});
    // Layer 3 is left out of the fade because it is gone after frame 14.
    expectFades(robot, {{"lose", "1 2 4-8", 36, kWreckFade}, {"lose_scrap", "5 7", 50, {1}}});
}

// The comparison with vasktracker3 alone would still pass if both robots changed alike, so the
// placements are checked for each of the two. A slack of 0.5 means 0.005 of scale: 1.293 accepts
// about 1.288 to 1.298.
TEST(RobotClips, BoxerToasterMovesAsTheChiefDoes)
{
    expectFramesOf("vasktracker7b", "vasktracker3", {"walk", "atk1_begin", "atk1_end", "hit"});
    // The standing pose, then the two crouches of the hop, each held for a frame.
    for (const char* robot : {"vasktracker3", "vasktracker7b"})
        expectPlacements(robot, {
                                    {"walk:1", 1, 4.35, -11.15, 1.035, 1, 0},
                                    {"walk:1", 2, 3.6, -36.45, 1, 1, 0},
                                    {"walk:4", 1, 4.35, -11.15},
                                    {"walk:4", 2, 3.6, -32.75},
                                    {"walk:6", 1, 4.35, -11.15},
                                    {"walk:6", 2, 3.6, -32.05},
                                    {.at = "walk:3", .layer = 1, .xScale = 1.293, .within = 0.5},
                                    {.at = "walk:3", .layer = 2, .xScale = 1.188, .yScale = 0.842, .within = 0.5},
                                    {.at = "walk:5", .layer = 1, .xScale = 1.372, .within = 0.5},
                                    {.at = "walk:5", .layer = 2, .xScale = 1.25, .yScale = 0.813, .within = 0.5},
                                    {.at = "hit:9", .layer = 2, .xScale = 1.106, .within = 0.05},
                                });
}

TEST(RobotClips, BoxerToaster)
{
    const std::string robot = "vasktracker7b";
    // The empty list means no clips beyond the common ones; 55 replaces the default length of
    // lose.
    expectClips(robot, toasterClips({}, 55));
    expectPictureRuns(
        robot, {{"hit", 2, 1, "12-29"}, {"lose", 2, 22, "46-64"}, {"lose", 3, 3, "32-45"}, {"lose", 5, 22, "30 30"}});
    // Layer 1 ends at 16 and the other four at 54, so frame 55 of lose shows nothing.
    expectShowings(robot, {{"lose", "1", "1-16"}, {"lose", "2", "1-54"}, {"lose", "3-5", "3-54"}});
    // Unlike on the other toasters, layer 5 fades together with 2 and 4. The 15 values run from
    // frame 40 to 54, the last frame with a picture.
    expectFades(
        robot,
        {{"lose", "2 4 5", 40, {1, 0.93, 0.87, 0.8, 0.74, 0.68, 0.61, 0.55, 0.48, 0.41, 0.35, 0.29, 0.22, 0.16, 0.09}},
         {"lose_scrap", "2 4", 54, {1}}});
}

TEST(RobotClips, AlarmClock)
{
    const std::string robot = "vasktracker8";
    expectClips(robot, {{"walk", 18, 4, "2-18/2"},
                        {"idle", 12, 4, "2-12"},
                        {"atk1_begin", 3, 4, "2"},
                        {"atk1_end", 12, 4, "3-11/2"},
                        {"hit", 15, 4, "2-14/2"},
                        {"lose", 39, 6, "2-24/2 25"},
                        {"lose_scrap", 39, 6, "2-24/2 25"},
                        {"scrapIdle", 30, 5}});
    // hit leads to walk, and idle to lose, where 4 layers meet 6 and so parts are compared.
    expectJoins(robot, {{"atk1_begin", "atk1_end"},
                        {"atk1_end", "atk1_begin"},
                        {"hit", "walk", Match::Layers, 0, "case case_dizzy"},
                        {"idle", "lose", Match::Parts, 0, "cuckoo"}});
    // Layer 6 changes its picture every second frame from 13 to 18, in step with the holds on even
    // frames, and those six frames are the whole time it is shown.
    expectPictureRuns(robot, {{"lose", 5, 1, "7 7 8"}, {"lose", 5, 20, "16 17 17"}, {"lose", 6, 13, "4 4 5 5 6 6"}});
    expectShowings(robot, {{"lose", "1-4", "1-39"}, {"lose", "5", "1-22"}, {"lose", "6", "13-18"}});
    // Three courses run side by side from frame 25: layers 2 and 3 go to 0, layer 4 to 0.08, and
    // layer 1 ends at 0.04. In lose_scrap layer 1 stops at 0.2 and layer 4 is opaque at the end.
    expectFades(robot, {{"lose", "2 3", 25, kFullFade},
                        {"lose", "4", 25, kWreckFade},
                        {"lose", "1", 39, {0.04}},
                        {"lose_scrap", "1", 39, {0.2}},
                        {"lose_scrap", "4", 39, {1}}});
}

TEST(RobotClips, Fridge)
{
    const std::string robot = "vasktracker9";
    expectClips(robot, {{"walk", 16, 8, ""},
                        {"idle", 21, 8, ""},
                        {"atk1_begin", 12, 8, ""},
                        {"atk1_end", 13, 8, ""},
                        {"hit", 8, 8, ""},
                        {"lose", 54, 9, "26-32/2 34-40"},
                        {"lose_scrap", 54, 9, "26-32/2 34-40"},
                        {"scrapIdle", 30, 7}});
    expectStandsBetweenClips(robot, "face");
    // The widest slack in these tables: 5 pixels, 5 degrees, or 0.05 of scale and alpha. A smaller
    // jump than that between the two halves of the attack goes unreported.
    expectJoins(robot, {{"hit", "hit"}, {"atk1_begin", "atk1_end", Match::Layers, 5, "face back back_bristling"}});
    // Layer 8 steps through pictures 0-2 with some cycles cut short, so the rows are written out:
    // in walk 3 + 3 + 2, twice over, makes 16 frames.
    expectPictureRuns(robot, {{"walk", 8, 1, "0-2 0-2 0 1 0-2 0-2 0 1"},
                              {"atk1_begin", 8, 1, "1 2 0-2 1 2 0-2 0 1"},
                              {"atk1_end", 8, 1, "2 0-2 0-2 0-2 0 1 1"},
                              {"lose", 5, 2, "5 12"},
                              {"lose", 9, 3, "10"}});
    // Layer 9 takes over in the frame after layer 8 goes, at 3. Layers 1 and 8 are both gone
    // before frame 40, which is why the fade names 2-7 and 9.
    expectShowings(robot, {{"lose", "1", "1-20"}, {"lose", "8", "1-2"}, {"lose", "9", "3-54"}});
    expectFades(robot, {{"lose", "2-7 9", 40, kWreckFade}, {"lose_scrap", "4 7 9", 54, {1}}});
}

} // namespace
} // namespace vb::test
