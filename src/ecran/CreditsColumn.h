#pragma once

#include "platform/display/Group.h"
#include "utils/ScalingInfo.h"

namespace vb {

class Core;

/// Everything that the credits say, laid out from top to bottom down the middle of the screen.
class CreditsColumn : public Group {
public:
    CreditsColumn(Core& core, const ScalingInfo& scalingInfo);

    float length() const { return m_cursor; }

private:
    void addOpening();
    void addTeams();
    void addClosing();

    float sized(float base, float multiple = 8) const;
    /// Sizes and steps are the bases of `sized`.
    void addLine(const std::string& id, float size, float step);
    Group& addParagraph(const std::string& id, float size, float lineHeight, float margin = 0);
    void addLogo(Image* logo, float step);
    void addRole(const std::string& id, int nameLines);

    Core& m_core;
    ScalingInfo m_scalingInfo;
    float m_cursor;
};

} // namespace vb
