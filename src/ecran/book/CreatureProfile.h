#pragma once

#include "internal_data/CreatureId.h"
#include "platform/display/Group.h"
#include "utils/ScalingInfo.h"

namespace vb {

struct Kit;

/// The right-hand page of a creature's sheet: who it is, its level, and how it measures up to the best there can be.
class CreatureProfile : public Group {
public:
    CreatureProfile(Kit& kit, const ScalingInfo& scalingInfo, CreatureId creature);

private:
    void addPortrait();
    void addLevel();
    void addStatistics();
    void addLabel(std::string_view textId, float baseSize, Vector2D end);

    Kit& m_kit;
    ScalingInfo m_scalingInfo;
    CreatureId m_creature;
};

} // namespace vb
