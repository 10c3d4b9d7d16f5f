#include "play/factory/MachineFactory.h"

namespace vb::MachineFactory {
namespace {

constexpr AnimList kCreatureClips{.hit = "gethit"};

/// Wide enough that two of them side by side keep their faces apart.
constexpr RepulseBox kCreatureBox{.radius = {56, 28}};

// The shock waves fade during their flight, so that is how long they last.
constexpr ShotEntry kGroundSlam{.graphics = "seismic",
                                .noRotation = true,
                                .castLayer = CastLayer::Background,
                                .blast = Blast{.aoeLastingFrames = 22},
                                .targetFaction = Faction::Robots};

// It goes off under its target, and its six frames of flight run on into its impact.
constexpr ShotEntry kBigBlast{.graphics = "explosion",
                              .spd = ShotEntry::kInstant,
                              .noCast = true,
                              .noRotation = true,
                              .hitEffect = HitEffect::InPlace,
                              .blast = Blast{.aoeLastingFrames = 6},
                              .targetFaction = Faction::Robots};

constexpr CreatureEntry kCrunch{
    .figure = {.name = "crunch",
               .graphics = "crunch",
               .animList = kCreatureClips,
               .touchBox = TouchBox{130, 185, 20},
               .maxHeight = 182,
               .hitOrigin = {0, -62},
               .eyes = {18, -105},
               .repulseBox = kCreatureBox},
    .shots = {{
        {.graphics = "laine", .offset = {46, -58}, .spd = 620},
        {.graphics = "laine02", .offset = {30, -80}, .spd = 620},
        {.graphics = "ball", .offset = {76, -156}, .spd = 760, .customScale = 1.3F},
        kGroundSlam,
    }},
    .defSFXDelay = {11, 8},
};

constexpr CreatureEntry kBarka{
    .figure = {.name = "barka",
               .graphics = "barka",
               .animList = kCreatureClips,
               .touchBox = TouchBox{120, 200, 20},
               .maxHeight = 202,
               .hitOrigin = {0, -75},
               .eyes = {22, -144},
               .repulseBox = kCreatureBox},
    .shots = {{
        {.graphics = "slime01", .offset = {108, -62}, .spd = 700},
        {.graphics = "slime02", .offset = {104, -96}, .spd = 700},
        {.graphics = "water", .offset = {74, -112}, .spd = 820},
        {.graphics = "leafs", .offset = {66, -88}, .spd = 600},
    }},
    .defSFXDelay = {5, 9},
    .upwardAttacks = 3,
};

constexpr CreatureEntry kOoble{
    .figure = {.name = "ooble",
               .graphics = "ooble",
               .animList = kCreatureClips,
               .touchBox = TouchBox{135, 165, 20},
               .maxHeight = 160,
               .hitOrigin = {0, -58},
               .eyes = {15, -75},
               .repulseBox = kCreatureBox},
    .shots = {{
        {.graphics = "wind", .offset = {58, -50}, .spd = 520, .noRotation = true},
        {.graphics = "directHit", .offset = {104, -39}, .spd = ShotEntry::kInstant, .noCast = true},
        {.graphics = "aimant", .offset = {98, -47}, .spd = ShotEntry::kInstant, .noCast = true},
        kBigBlast,
    }},
    .atkSFXDelay = {std::nullopt, std::nullopt, 6, std::nullopt},
    .defSFXDelay = {8, 12},
};

constexpr std::array kCreatureEntries{kCrunch, kBarka, kOoble};

} // namespace

const CreatureEntry& creature(CreatureId id)
{
    return kCreatureEntries[slotOf(id)];
}

const ShotEntry& shot(AbilityId attack)
{
    return creature(attack.creature).shots.at(attack.number - 1);
}

const ShotEntry& proj_charabia()
{
    static constexpr ShotEntry kRipples = [] {
        ShotEntry ripples = kGroundSlam;
        ripples.customScale = 1.2F;
        return ripples;
    }();
    return kRipples;
}

} // namespace vb::MachineFactory
