#include "play/factory/MachineFactory.h"

namespace vb::MachineFactory {
namespace {

constexpr AnimList kCreatureClips{.hit = "gethit"};

/// Below the feet, for a finger that touches a creature where it stands.
constexpr float kFingerRoom = 20;
/// Wide enough that two of them side by side keep their faces apart.
constexpr RepulseBox kCreatureBox{.radius = {56, 28}};

// The shock waves fade during their flight, so that is how long they last.
constexpr ShotEntry kGroundSlam{.graphics = "seismic",
                                .noRotation = true,
                                .castLayer = CastLayer::Background,
                                .blast = Blast{.aoeLastingFrames = 22},
                                .targetFaction = Faction::Robots};

// It goes off around Ooble, and its six frames of flight run on into its impact. Its ring on the ground is drawn about
// as wide as Ooble's reach, which the blast covers.
constexpr ShotEntry kBigBlast{.graphics = "explosion",
                              .spd = ShotEntry::kInstant,
                              .customScale = 1.5F,
                              .noCast = true,
                              .noRotation = true,
                              .hitEffect = HitEffect::InPlace,
                              .blast = Blast{.aoeLastingFrames = 6},
                              .targetFaction = Faction::Robots};

constexpr CreatureEntry kCrunch{
    .figure = {.name = "crunch", .graphics = "crunch", .animList = kCreatureClips, .repulseBox = kCreatureBox},
    .shots = {{
        {.graphics = "laine", .spd = 620},
        {.graphics = "laine02", .spd = 620},
        {.graphics = "ball", .spd = 760, .customScale = 1.3F},
        kGroundSlam,
    }},
    .defSFXDelay = {9, 6},
    .colour = {255, 140, 36},
};

constexpr CreatureEntry kBarka{
    .figure = {.name = "barka", .graphics = "barka", .animList = kCreatureClips, .repulseBox = kCreatureBox},
    .shots = {{
        {.graphics = "slime01", .spd = 700},
        {.graphics = "slime02", .spd = 700},
        {.graphics = "water", .spd = 820},
        {.graphics = "leafs", .spd = 600},
    }},
    .defSFXDelay = {6, 12},
    .upwardAttacks = 3,
    .colour = {36, 206, 194},
};

constexpr CreatureEntry kOoble{
    .figure = {.name = "ooble", .graphics = "ooble", .animList = kCreatureClips, .repulseBox = kCreatureBox},
    .shots = {{
        {.graphics = "wind", .spd = 520, .noRotation = true},
        {.graphics = "directHit", .spd = ShotEntry::kInstant, .noCast = true},
        {.graphics = "aimant", .spd = ShotEntry::kInstant, .noCast = true},
        kBigBlast,
    }},
    .atkSFXDelay = {std::nullopt, std::nullopt, 4, std::nullopt},
    .defSFXDelay = {2, 11},
    .colour = {178, 116, 255},
};

constexpr std::array kCreatureEntries{kCrunch, kBarka, kOoble};

} // namespace

const CreatureEntry& creature(CreatureId id)
{
    return kCreatureEntries[slotOf(id)];
}

CreatureEntry fitted(const CreatureEntry& kind, const FigureAnchors& anchors)
{
    CreatureEntry creature = kind;
    FactoryEntry& figure = creature.figure;
    const float scale = figure.customScale;
    fitBody(figure, anchors, kFingerRoom);
    figure.maxHeight = -anchors.point(anchor::bar).y * scale;
    for (std::size_t k = 0; k < creature.shots.size(); ++k)
        if (!creature.shots[k].blast)
            creature.shots[k].offset = anchors.point(anchor::attackMuzzles.at(k)) * scale;
    return creature;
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
