/*
 * Builds one creature's column from its share of a reward and plays it back on request. The
 * constructor leaves both bars at their starting values, and celebrate() later sets them moving. A
 * creature that is down gets its lying pose and a veil at construction, and celebrate() then
 * leaves it untouched.
 */
#include "level/hud/RewardBlock.h"

#include "interface/Kit.h"
#include "interface/ProgressBar.h"

namespace vb {
namespace {

constexpr float kFeetY = 158;
constexpr float kXpBarY = 190;
constexpr float kXpBarScale = 0.9F;
constexpr float kMasteryBarY = 306;
constexpr float kVeilY = 115;
constexpr float kVeilAlpha = 0.4F;

/// What makes a creature fit its column when it lies down.
struct FallenPose {
    float scale;
    float x;
};

// Indexed by slotOf(), so the entries must stay in slot order: slot 2 lies at scale 0.85 with its
// x at 18.
constexpr std::array<FallenPose, kCreatures.size()> kFallenPoses{{{0.75F, 7}, {0.75F, 30}, {0.85F, 18}}};

// The end is handed over here too, so that celebrate() only has to start the bars.
void setUp(ProgressBar& bar, const Reward::Gain& gain, float y)
{
    bar.y = y;
    bar.setInitialLevel(gain.level);
    bar.setInitialPercentage(gain.start);
    bar.setEndPercentage(gain.end);
    bar.showAtOnce();
}

} // namespace

RewardBlock::RewardBlock(Kit& kit, const Reward::Share& share)
    : Group(kit.platform.display), m_alive(share.alive),
      m_sprite(add<Sprite>(kit.core.spriteManager, std::string(keysOf(share.attack.creature).name), "idle")),
      m_xpBar(add<ProgressBar>(kit, ProgressBar::Type::Xp)),
      m_masteryBar(add<ProgressBar>(kit, ProgressBar::Type::Mastery, share.attack))
{
    m_sprite.y = kFeetY;
    if (!m_alive)
        layDown(share.attack.creature);
    m_xpBar.setScale(kXpBarScale);
    setUp(m_xpBar, share.xp, kXpBarY);
    setUp(m_masteryBar, share.mastery, kMasteryBarY);
}

void RewardBlock::celebrate()
{
    if (!m_alive)
        return;
    m_xpBar.startProgress();
    m_masteryBar.startProgress();
    m_sprite.play("win", {.next = "idle"});
}

void RewardBlock::layDown(CreatureId creature)
{
    const FallenPose& pose = kFallenPoses[slotOf(creature)];
    m_sprite.setScale(pose.scale);
    m_sprite.x = pose.x;
    m_sprite.play("lose_loop");
    // Added after the sprite and the bars, so it is drawn over them.
    addPictureAt("graphics/modal_stuff/veil.png", {0, kVeilY}).alpha = kVeilAlpha;
}

} // namespace vb
