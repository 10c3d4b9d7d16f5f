/*
 * Checks the clips of chang and of the shots, foods, marks and widgets. Most tables go through a
 * small helper that applies one list of clips to several characters, so those that share a list
 * must stay identical in length, layers and stated holds. The last two tests look at frames
 * instead: which clips run on without a jump, and how the cooldown hands over from layer to layer.
 */
#include "content/ClipFacts.h"

#include <gtest/gtest.h>

namespace vb::test {
namespace {

/// Characters that have the same clips.
struct Family {
    // Each of these names is checked against the whole clip list on its own.
    std::vector<std::string> characters;
    std::vector<ClipFact> clips;
};

// Since a character must have exactly the listed clips, a family fits only characters with the
// same full set. One extra clip on a single member means giving it an entry of its own.
void expectFamilies(const std::vector<Family>& families)
{
    for (const auto& [characters, clips] : families)
        for (const std::string& character : characters)
            expectClips(character, clips);
}

TEST(EffectClips, ChangHasACatchForEveryCreature)
{
    expectClips("chang", {{"idle", 27, 9, ""},
                          {"walk", 16, 9, "2-16/2"},
                          {"lose", 21, 9, "2-14/2 16-21"},
                          {"catch_begin", 6, 9, "2 4 6"},
                          {"catch_crunch", 6, 10, ""},
                          {"catch_barka", 6, 10, ""},
                          {"catch_ooble", 6, 10, ""}});
}

TEST(EffectClips, ShotsLastAsLongAsTheFightExpects)
{
    // These facts are shared by several families below, so a change here moves the expectation for
    // all of them. wobble is three poses of two frames each; unravel repeats on 2, 4, 6, 8 and 10,
    // which gives five pairs and a single last frame.
    const ClipFact wobble{"travel", 6, 1, "2 4 6"}, unravel{"hit", 11, 2, "2-10/2"}, pause{"cast", 2, 1, "2"};
    // A fact with no fourth value leaves the repeats unchecked, while "" demands that there are
    // none. A clip with 0 layers shows nothing but still has a length: the cast of aimant is five
    // empty frames.
    expectFamilies({
        {{"aimant"}, {{"cast", 5, 0}, {"travel", 6, 0}, {"hit", 46, 7, "46"}}},
        {{"aimant_metal"}, {{"cast", 7, 0}, {"travel", 8, 0}, {"hit", 34, 5, "34"}}},
        {{"ball"}, {pause, {"travel", 6, 1, ""}, {"hit", 13, 1, "2-12/2"}}},
        {{"directHit"}, {{"cast", 6, 1, "2-6"}, {"travel", 16, 1, "2-16"}, {"hit", 12, 1, "2 4 6-12"}}},
        {{"explosion"}, {{"cast", 4, 1, "2"}, {"travel", 6, 8, ""}, {"hit", 14, 8, "5-13/2 14"}}},
        {{"laine", "laine02"}, {pause, wobble, unravel}},
        {{"laine03"}, {{"cast", 8, 1, "2-8"}, wobble, unravel}},
        {{"laser"}, {{"cast", 4, 1, ""}, {"travel", 15, 1, ""}, {"hit", 7, 1, ""}}},
        {{"leafs"}, {pause, wobble, {"hit", 11, 4, "2-10/2"}}},
        {{"scrap", "scrap2", "scrap3"}, {{"cast", 2, 3}, {"travel", 6, 3, "2 4 6"}, {"hit", 11, 4}}},
        {{"seismic"}, {{"cast", 17, 3, ""}, {"travel", 22, 3, ""}, {"hit", 8, 1}}},
        {{"slime01", "slime02", "water"}, {{"cast", 2, 1}, wobble, {"hit", 13, 4, "2-12/2"}}},
        {{"wind"}, {{"cast", 6, 2}, {"travel", 16, 6, ""}, {"hit", 12, 1, "2-12/2"}}},
    });
}

TEST(EffectClips, FoodsMarksAndGadgetsHaveTheClipsAskedOfThem)
{
    // start and end are single frames without layers. A hold that covers everything after frame 1,
    // as "2-10" does for the ten frames of fx_badUL, means one unchanging picture.
    const ClipFact start{"build_start", 1, 0}, end{"build_end", 1, 0}, frozen{"idle", 2, 1, "2"};
    expectFamilies({
        {{"bouffe_crunch", "bouffe_barka", "bouffe_ooble"}, {{"pop", 10, 1, ""}, {"idle", 4, 1, "2-4"}}},
        {{"fx_badOL"}, {{"loop", 10, 1, ""}}},
        {{"fx_badUL"}, {{"loop", 10, 1, "2-10"}}},
        {{"fx_badFly"}, {{"loop", 17, 1, ""}}},
        {{"fx_blindOL", "fx_blindUL"}, {{"idle", 72, 4, ""}}},
        {{"fx_confuse"}, {{"idle", 12, 1, "2-12/2"}}},
        {{"fx_healing", "fx_loselife"}, {{"idle", 22, 3, ""}}},
        {{"fx_shieldOL"}, {{"idle", 8, 4, ""}}},
        {{"fx_shieldUL"}, {{"idle", 8, 5, ""}}},
        {{"fx_slowOL", "fx_slowUL"}, {{"idle", 36, 1, "32-36"}}},
        {{"fx_stunOL"}, {start, end, frozen, {"build", 10, 1, "2-10/2"}}},
        {{"fx_stunUL"}, {start, end, frozen, {"build", 12, 1, "2-10 12"}}},
        {{"fx_stun"}, {start, end, frozen, {"build", 12, 1, "2-10/2 11 12"}}},
        {{"fx_weaken"}, {{"idle", 25, 4, ""}}},
        {{"fx_demantibuleur"}, {{"build_start", 5, 6, ""}, {"build_end", 12, 6, ""}}},
        {{"fx_ralentisseur"}, {{"build_start", 9, 2, ""}, {"build_end", 2, 4, ""}}},
    });
}

TEST(EffectClips, WidgetsHaveTheClipsAskedOfThem)
{
    std::vector<ClipFact> slot{{"locked_still", 3, 0}};
    // type is a std::string because a literal cannot be added to a char pointer. Each pass adds
    // five clips, so the slot ends up with 1 + 2 * 5 = 11.
    for (const std::string type : {"atk", "def"})
        slot.insert(slot.end(), {{"unlocked_" + type + "_still", 3, 1, "2-3"},
                                 {"unlocked_" + type + "_select", 22, 5},
                                 {"unlocked_" + type + "_loop", 22, 2, ""},
                                 {"locked_" + type + "_select", 22, 4},
                                 {"locked_" + type + "_loop", 22, 1, ""}});
    expectFamilies({
        {{"fx_cooldown"}, {{"cooldown", 120, 4, ""}}},
        {{"fx_lock"}, {{"still", 1, 2}, {"locked", 14, 2, "2-6"}, {"unlock", 30, 2, "2-6 11 13-15 19-21"}}},
        {{"fx_pbarLevelUp"}, {{"xp", 25, 2, ""}, {"mastery", 25, 4, "25"}}},
        {{"fx_pbarStop"}, {{"stop", 11, 1, ""}}},
        {{"fx_selector"}, {{"select", 7, 2, ""}, {"unselect", 7, 1, ""}}},
        {{"fx_target"}, {{"neutral", 13, 1, ""}, {"attack", 13, 1, ""}}},
        {{"fx_selectAbility"}, slot},
    });
}

TEST(EffectClips, ClipsThatFollowOneAnotherShowNoJump)
{
    // Joins that give just two names use the defaults: layer by layer, no slack, no exceptions. A
    // clip joined to itself has its last frame compared with its first, so it can loop.
    expectJoins("chang", {{"idle", "idle"}});
    expectJoins("bouffe_barka", {{"pop", "idle"}});
    expectJoins("fx_lock", {{"still", "locked"}, {"locked", "still"}, {"still", "unlock"}});
    expectJoins("explosion", {{.from = "travel", .to = "hit", .except = "fire"}});
    for (const char* freeze : {"fx_stunOL", "fx_stunUL", "fx_stun"})
        expectJoins(freeze, {{"build", "idle"}});
    // The select clips have 5 layers and the loops 2, so the change between them is compared by
    // parts; a loop against itself can be held to its layers.
    for (const std::string slot : {"unlocked_atk", "unlocked_def"})
        expectJoins("fx_selectAbility",
                    {{slot + "_select", slot + "_loop", Match::Parts}, {slot + "_loop", slot + "_loop"}});
}

TEST(EffectClips, TheCooldownUncoversOneQuarterAfterAnother)
{
    expectShowings(
        "fx_cooldown",
        {{"cooldown", "1", "1-30"}, {"cooldown", "2", "1-60"}, {"cooldown", "3", "1-90"}, {"cooldown", "4", "1-120"}});
    // Layer n is hidden after frame 30 * n and runs its pictures in the 30 frames before that. For
    // quarter 2 this gives layer 3 from frame 61, pictures 0-29 up to frame 90. The counter is
    // size_t since an int variable would be a narrowing conversion inside the braces.
    for (size_t quarter = 0; quarter < 4; ++quarter)
        expectPictureRuns("fx_cooldown", {{"cooldown", quarter + 1, 30 * quarter + 1, "0-29"}});
}

} // namespace
} // namespace vb::test
