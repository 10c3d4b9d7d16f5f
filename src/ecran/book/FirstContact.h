#pragma once

#include "ecran/book/BookPage.h"

namespace vb {

/// The page that only French readers have: three accounts of a first meeting in a scrolled column, each with its
/// picture.
class FirstContact : public BookPage {
public:
    FirstContact(Kit& kit, const ScalingInfo& scalingInfo);

private:
    struct Account {
        Image* picture;
        float depth = 0; ///< How far the column must be scrolled for the picture to show.
    };

    void addArrow(std::string_view name, Vector2D at, float step);
    void addColumn();
    void writeAccounts();
    Text& write(const std::string& text, const TextStyle& style, Vector2D corner);

    void scrollBy(float step);
    void onDrag(const TouchEvent& event);
    float limited(float columnY) const { return std::clamp(columnY, m_lowestY, 0.0F); }
    void choosePicture(float columnY);

    std::array<Account, 3> m_accounts{};
    Group* m_column = nullptr;
    float m_lowestY = 0;
    std::optional<float> m_savedY; ///< The column's, when the drag under way began.
    Ticket m_scrollTransition;
};

} // namespace vb
