#pragma once

#include "ecran/MenuScene.h"

namespace vb {

class BookPage;

/// The big book: a column of tabs, and the one view that the selected tab opens.
class BigBook : public MenuScene {
public:
    explicit BigBook(Kit& kit);

    void enter() override;
    void exit() override;

private:
    struct Tab {
        std::string name; ///< As in its pictures' names.
        Group* face;
        std::function<BookPage&()> open;
    };

    void addTabs();
    void addCreatureTab(Group& face, CreatureId creature);
    void addTab(Tab tab);
    void select(std::size_t tab);
    void drawTabs();

    std::vector<Tab> m_tabs; ///< Those that can be pressed.
    std::size_t m_selected = 0;
    BookPage* m_view = nullptr;
};

} // namespace vb
