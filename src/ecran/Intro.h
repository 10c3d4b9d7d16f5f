#pragma once

#include "ecran/MenuScene.h"
#include "ecran/Storyboard.h"

namespace vb {

/// The film of the first launch. It takes no input, and ends in the home screen.
class Intro : public MenuScene {
public:
    explicit Intro(Kit& kit);

    void enter() override;

private:
    void addBands();
    void toEcran(const storyboard::Shot& shot);
    void toEcranEnd();
    Group& cutToLogo(float scale);
    Vector2D placeOf(const storyboard::Framing& framing, float pictureWidth) const;

    const std::string m_language;
    Group* m_cinematicGroup;
};

} // namespace vb
