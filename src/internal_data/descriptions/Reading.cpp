/*
 * Turns XML nodes into checked values and into the records for statistics, effects, abilities and
 * attacks. The small readers check a single attribute and the larger ones are built from them:
 * readAttack extends readAbility, which wraps readEffect. The table of effect forms decides which
 * values an effect must have. Failures go through the node's fail, which throws, so no reader
 * returns a half-filled record.
 */
#include "internal_data/descriptions/Reading.h"

#include <fmt/core.h>

namespace vb {
namespace {

template <class Value>
using Named = std::pair<std::string_view, Value>;

// Two spellings lead to the same type, so code after this point cannot tell them apart.
constexpr Named<AbilityType> kAbilityTypes[] = {
    {"attack", AbilityType::Attack},
    {"offense", AbilityType::Attack},
    {"defense", AbilityType::Defense},
};

constexpr Named<TargetType> kTargetTypes[] = {
    {"0", TargetType::Self},
    {"1", TargetType::Allies},
    {"2", TargetType::Enemies},
};

/// An effect, and the values that it cannot do without.
struct EffectForm {
    // The flags stand for effect_value, effect_duration and effect_rate, in that order.
    EffectType type;
    bool hasValue = false;
    bool lasts = false;
    bool repeats = false;
};

// A new effect type needs a row here before a description can use it. Drain needs all three
// values, void none.
constexpr Named<EffectForm> kEffectForms[] = {
    {"absorb", {.type = EffectType::Absorb, .hasValue = true}},
    {"blind", {.type = EffectType::Blind, .lasts = true}},
    {"confuse", {.type = EffectType::Confuse, .lasts = true}},
    {"def_up", {.type = EffectType::Def_up, .hasValue = true, .lasts = true}},
    {"drain", {.type = EffectType::Drain, .hasValue = true, .lasts = true, .repeats = true}},
    {"explode", {.type = EffectType::Explode, .hasValue = true}},
    {"haste", {.type = EffectType::Haste, .hasValue = true, .lasts = true}},
    {"heal", {.type = EffectType::Heal, .hasValue = true}},
    {"repel", {.type = EffectType::Repel, .hasValue = true}},
    {"slow", {.type = EffectType::Slow, .hasValue = true, .lasts = true}},
    {"spotheal", {.type = EffectType::Spotheal, .hasValue = true}},
    {"stun", {.type = EffectType::Stun, .lasts = true}},
    {"void", {.type = EffectType::Void}},
    {"weaken", {.type = EffectType::Weaken, .hasValue = true, .lasts = true}},
};

template <class Number>
Number notNegative(Number value, const XmlNode& node, std::string_view attribute)
{
    if (value < 0)
        node.fail(attribute, "must not be below 0");
    return value;
}

double readAmount(const XmlNode& node, std::string_view attribute)
{
    return notNegative(node.number(attribute), node, attribute);
}

} // namespace

int readCount(const XmlNode& node, std::string_view attribute)
{
    return notNegative(node.integer(attribute), node, attribute);
}

double readPositive(const XmlNode& node, std::string_view attribute)
{
    const double value = node.number(attribute);
    if (value <= 0)
        node.fail(attribute, "must be above 0");
    return value;
}

LevelId readLevelId(const XmlNode& node, std::string_view attribute)
{
    const auto id = LevelId::parse(node.text(attribute));
    if (!id)
        node.fail(attribute, fmt::format("\"{}\" is not a level id such as 1_14", node.text(attribute)));
    // Reached only with a value, since fail throws.
    return *id;
}

std::optional<LevelId> readUnlockNode(const XmlNode& node)
{
    // The marker has to be tested first: any other text goes on to readLevelId, which throws when
    // it is not a level id.
    if (node.text("unlock_node") == "-1")
        return std::nullopt;
    return readLevelId(node, "unlock_node");
}

const XmlNode* findChildWithId(const XmlNode& parent, std::string_view id)
{
    const XmlNode* found = nullptr;
    // Runs on after a match; stopping early would let the first duplicate win.
    for (const XmlNode& child : parent.children())
        if (child.text("id") == id)
            found = &child;
    return found;
}

const XmlNode& childWithId(const XmlNode& parent, std::string_view id)
{
    if (const XmlNode* found = findChildWithId(parent, id))
        return *found;
    // Because fail throws, the function needs no return here.
    parent.fail(fmt::format("needs a child whose id is \"{}\"", id));
}

Statistics readStatistics(const XmlNode& level)
{
    // Strength may be 0, but a fighter without health or speed is refused.
    return {readPositive(level, "hp_value"), readPositive(level, "spd_value"), readAmount(level, "str_value")};
}

EffectRecord readEffect(const XmlNode& kind, const XmlNode& values)
{
    // For stun only `lasts` is set: effect_duration must then be above 0, while effect_value and
    // effect_rate become 0 without being looked at. Range, trigger value and cooldown are optional
    // for every effect.
    const EffectForm form = kind.choice("effect_type", kEffectForms);
    return {
        .id = kind.text("id", ""),
        .type = kind.choice("type", kAbilityTypes),
        .target_type = kind.choice("target_type", kTargetTypes),
        .effect_type = form.type,
        .effect_value = form.hasValue ? readAmount(values, "effect_value") : 0,
        .effect_duration = form.lasts ? readPositive(values, "effect_duration") : 0,
        .effect_rate = form.repeats ? readPositive(values, "effect_rate") : 0,
        .effect_range = values.number("effect_range", 0),
        .min_effect_trigger_value = values.integer("min_effect_trigger_value", 0),
        .cooldown_duration =
            values.has("cooldown_duration") ? std::optional(readAmount(values, "cooldown_duration")) : std::nullopt,
    };
}

AbilityStats readAbility(const XmlNode& ability, const XmlNode& level)
{
    return {readEffect(ability, level), level.integer("id")};
}

AbilityStats readAttack(const XmlNode& ability, const XmlNode& level)
{
    AbilityStats attack = readAbility(ability, level);
    // The reach belongs to the ability and is the same at each level; the rate comes from the
    // level.
    attack.zone_attack_size = readPositive(ability, "zone_attack_size");
    attack.rate = readPositive(level, "rate");
    return attack;
}

} // namespace vb
