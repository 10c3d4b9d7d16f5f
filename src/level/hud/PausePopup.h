#pragma once

#include "interface/modal/Popup.h"

namespace vb {

/// Why a level was lost.
struct Defeat {
    enum class Kind { AllDown, TimeUp, LinkedDown, Caught };

    Kind kind = Kind::AllDown;
    CreatureId creature = CreatureId::Crunch; ///< The one that had to eat, or that ran.
};

/// Stops play and its sounds, and offers the ways on. It tells the level which was chosen by the application's events.
class PausePopup : public Popup {
public:
    enum class Form { Menu, Simple };

    PausePopup(Kit& kit, const ScalingInfo& scaling_info, Form form);
    /// Has no way back into play.
    PausePopup(Kit& kit, const ScalingInfo& scaling_info, const Defeat& defeat);

private:
    PausePopup(Kit& kit, const ScalingInfo& scaling_info);

    /// The buttons in a column, top first; a picture that is missing leaves its row empty.
    using Choices = std::vector<Image*>;

    Image* addChoice(std::string_view picture, Action action);
    void addWaysOut(Choices& choices);
    /// In rows from the top of the column, lowered by `drop`.
    void placeChoices(const Choices& choices, int firstRow, float drop = 0);
    void addTitle(const std::string& text, float size);
};

} // namespace vb
