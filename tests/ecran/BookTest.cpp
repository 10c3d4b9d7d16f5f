#include "autoplay/Menus.h"
#include "ecran/book/Ability.h"
#include "ecran/book/AbilitySlot.h"
#include "ecran/book/BookBar.h"
#include "ecran/book/Histoire.h"
#include "ecran/book/JournalPage.h"
#include "ecran/book/PersoBook.h"
#include "interface/HeaderBar.h"
#include "interface/modal/Popup.h"
#include "support/GameTest.h"
#include "utils/GameFonts.h"

namespace vb {
namespace {

constexpr int kFramesToFade = 20;
constexpr AbilityId kFirstAttack = AbilityId::attack(CreatureId::Crunch, 1);
constexpr AbilityId kSecondAttack = AbilityId::attack(CreatureId::Crunch, 2);
constexpr AbilityId kSecondDefence = AbilityId::defence(CreatureId::Crunch, 2);

/// The texts of the journal's page on show, in the order they are read.
std::vector<const Text*> journalTexts(const HeadlessGame& game)
{
    const JournalPage* shown = game.find<JournalPage>();
    std::vector<const Text*> texts;
    for (const Text* text : game.findAll<Text>()) {
        const Group* above = text->parent();
        while (above && above != shown)
            above = above->parent();
        if (above && !text->text().empty())
            texts.push_back(text);
    }
    return texts;
}

/// Its words, however they are cut into lines and columns.
std::string words(std::string_view text)
{
    std::string words;
    for (const char c : text) {
        const bool isSpace = c == ' ' || c == '\n';
        if (!isSpace)
            words += c;
        else if (!words.empty() && words.back() != ' ')
            words += ' ';
    }
    if (!words.empty() && words.back() == ' ')
        words.pop_back();
    return words;
}

/// The prose of the journal's page on show, its columns read one after the other.
std::string journalProse(const HeadlessGame& game)
{
    std::string prose;
    for (const Text* text : journalTexts(game))
        if (text->style().font == kAcmeVB)
            prose += text->text() + " ";
    return words(prose);
}

/// On the phone, where the sheet's layout is shifted against the screen.
class Book : public test::GameTest {
protected:
    explicit Book(std::string language = "en") : GameTest({"phone", Device::phone().contentSize, std::move(language)})
    {
    }

    void open()
    {
        goTo(SceneId::BigBook);
        frames(kFramesToFade);
    }

    void press(std::string_view picture)
    {
        tapImage(picture);
        frames(kFramesToFade);
    }

    void tapSlot(AbilityId ability) { tap(menus::abilitySlot(*this, ability)); }
    bool says(const std::string& id) const { return showsText(game.core.i18n.getString(id)); }
    VaskBimbleRecord crunch() const { return *save.getVaskBimble(CreatureId::Crunch); }

    DataAccessor& save = game.data.dataAccessor;
};

TEST_F(Book, OnlyTheTabsOfOwnedCreaturesOpenAndOneViewShowsAtATime)
{
    save.grantVaskBimble(CreatureId::Ooble);
    open();
    const Handle<PersoBook> firstSheet = find<PersoBook>();
    EXPECT_TRUE(showsText("06"));
    EXPECT_FALSE(findImage("p1_auto.png"));
    press("p1_vb2_locked.png");
    press("p1_vb1_selected.png");
    EXPECT_EQ(firstSheet, find<PersoBook>());

    tapImage("p1_journal.png");
    press("p1_vb3.png");
    EXPECT_TRUE(says("description_ooble") && findImage("p1_vb3_selected.png") && findImage("p1_journal.png"));
    EXPECT_FALSE(firstSheet || find<Histoire>());

    tapImage("p1_vb1.png");
    pressBackKey();
    menus::arriveAt(*this, SceneId::LevelSelect);
}

TEST_F(Book, AnOwnedAbilityIsEquippedInPlaceOfItsKindAlone)
{
    save.unlockAbility(kSecondDefence);
    open();
    EXPECT_EQ(findAll<BookBar>().size(), 2);
    tapSlot(kSecondDefence);
    frames(kFramesToFade);

    EXPECT_EQ(crunch().currentAtk, kFirstAttack);
    EXPECT_EQ(crunch().currentDef, kSecondDefence);
    EXPECT_EQ(game.data.vbDataController.VB_DATA(CreatureId::Crunch).def.id, kSecondDefence.key());
    EXPECT_TRUE(findImage("sepia/vb_1_def_1.png"));
    EXPECT_FALSE(findImage("skills/vb_1_def_1.png") || findImage("sepia/vb_1_def_2.png"));
    EXPECT_TRUE(says("vb_1_def_2_description"));
    EXPECT_EQ(findAll<Ability>().size(), 1);
    EXPECT_EQ(findAll<BookBar>().size(), 1) << "a defence has no mastery";
}

TEST_F(Book, AnAbilityBoughtWithTheLastSynapseIsEquippedOnceItsPadlockIsOffAndNothingInterrupts)
{
    const int cost = game.data.vbDataController.bimbles().unlockCost(kSecondAttack);
    save.addSynapses(cost - 1);
    open();
    tapSlot(kSecondAttack);
    press("p1_btnconfirm.png");
    EXPECT_FALSE(save.getAbility(kSecondAttack));

    save.addSynapses(1);
    tapSlot(kSecondAttack);
    tapImage("p1_btnconfirm.png");
    tapImage("p1_journal.png");
    tapSlot(kSecondDefence);
    EXPECT_FALSE(find<Histoire>() || find<Popup>());
    EXPECT_EQ(crunch().currentAtk, kFirstAttack);

    frames(2 * kFramesToFade);
    EXPECT_EQ(save.getSynapses(), 0);
    EXPECT_EQ(crunch().currentAtk, kSecondAttack);
    EXPECT_TRUE(says("vb_1_atk_2_title"));
    EXPECT_FALSE(showsText(std::to_string(cost)));
    press("p1_journal.png");
    EXPECT_TRUE(find<Histoire>());
}

bool overlap(const Bounds& a, const Bounds& b)
{
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

TEST_F(Book, OnThePhoneTheWholeBookShowsAndTheHeaderCoversNoneOfItsControls)
{
    open();
    const Bounds screen = platform.display.contentBounds();
    auto inside = [&screen](const Bounds& part) {
        return part.xMin >= screen.xMin && part.yMin >= screen.yMin && part.xMax <= screen.xMax &&
               part.yMax <= screen.yMax;
    };
    // The desk fills the screen, and the cover, its corners and its flap lie within it, as drawn, with room under
    // them for the book's shadow.
    const Image& deskPicture = *findImage("bg-big-book.jpg");
    const Bounds desk = deskPicture.contentBounds();
    EXPECT_TRUE(desk.xMin <= screen.xMin && desk.yMin <= screen.yMin && desk.xMax >= screen.xMax &&
                desk.yMax >= screen.yMax);
    const float unit = desk.size().width / deskPicture.size().width;
    const float shadowRoom = 10 * unit;
    const Bounds cover{desk.xMin + 208 * unit, desk.yMin + 105 * unit, desk.xMin + 1214 * unit,
                       desk.yMin + 777 * unit + shadowRoom};
    EXPECT_TRUE(inside(cover));
    const Vector2D strapCentre = findImage("book_patch.png")->contentBounds().centre();
    const Bounds strap{strapCentre.x - 50 * unit, strapCentre.y - 256 * unit, strapCentre.x + 50 * unit,
                       strapCentre.y + 330 * unit};
    EXPECT_TRUE(inside(strap)) << "the strap that holds the tabs";

    std::vector<Bounds> controls;
    for (const char* tab : {"p1_vb1_selected.png", "p1_vb2_locked.png", "p1_vb3_locked.png", "p1_journal.png"})
        controls.push_back(findImage(tab)->contentBounds());
    for (const AbilitySlot* slot : findAll<AbilitySlot>())
        controls.push_back(slot->contentBounds());
    press("p1_journal.png");
    tapImage("histoire/right.png");
    for (const char* arrow : {"histoire/left.png", "histoire/right.png"})
        controls.push_back(findImage(arrow)->contentBounds());
    EXPECT_GE(controls.size(), 12);

    const Bounds header = find<HeaderBar>()->contentBounds();
    for (const Bounds& control : controls) {
        EXPECT_TRUE(inside(control));
        EXPECT_FALSE(overlap(header, control)) << control.xMin << ", " << control.yMin;
    }
}

TEST_F(Book, TheJournalTurnsFromItsFirstPageToItsLastAndBack)
{
    open();
    press("p1_journal.png");
    for (const char* arrow : {"histoire/right.png", "histoire/left.png"}) {
        int turns = 0;
        for (; findImage(arrow) && turns < 20; ++turns)
            tapImage(arrow);
        EXPECT_EQ(turns, 10);
    }
    EXPECT_TRUE(showsText("1 / 11"));
    EXPECT_EQ(journalProse(*this), words(game.core.i18n.getString("journal_page1_texte")));
}

/// In French, the longest of the languages.
class FrenchJournal : public test::GameTest, public testing::WithParamInterface<Device> {
protected:
    FrenchJournal() : GameTest({GetParam().model, GetParam().contentSize, "fr"}) {}
};

TEST_P(FrenchJournal, EveryLineOfProseStaysOnItsOwnPage)
{
    goTo(SceneId::BigBook);
    frames(kFramesToFade);
    tapImage("p1_journal.png");
    frames(kFramesToFade);

    // The pages and the fold within the desk's picture, as drawn.
    const Image& deskPicture = *findImage("bg-big-book.jpg");
    const Bounds desk = deskPicture.contentBounds();
    const auto onDesk = [&](float x) { return desk.xMin + x * desk.size().width / deskPicture.size().width; };
    const float left = onDesk(243), fold = onDesk(590), right = onDesk(1078);

    int lines = 0;
    for (int page = 1; page <= JournalPage::kCount; ++page) {
        if (page < JournalPage::kCount) {
            EXPECT_EQ(journalProse(*this), words(game.core.i18n.getString(fmt::format("journal_page{}_texte", page))))
                << "the columns lose no word";
        }
        for (const Text* text : journalTexts(*this)) {
            if (text->style().font != kAcmeVB && text->style().font != kGiddyupStd)
                continue; // The headings run across the spread.
            const Bounds line = text->contentBounds();
            EXPECT_TRUE(line.xMax < fold || line.xMin > fold) << "page " << page << ": " << text->text();
            EXPECT_TRUE(line.xMin > left && line.xMax < right) << "page " << page << ": " << text->text();
            ++lines;
        }
        if (page < JournalPage::kCount)
            tapImage("histoire/right.png");
    }
    EXPECT_GE(lines, JournalPage::kCount);
}

INSTANTIATE_TEST_SUITE_P(BothDevices, FrenchJournal, testing::Values(Device::tablet(), Device::phone()),
                         [](const auto& device) { return device.param.model; });

class FrenchBook : public Book {
protected:
    FrenchBook() : Book("fr")
    {
        open();
        press("p1_auto.png");
    }

    const Text& account(int number) const
    {
        const std::string words = game.core.i18n.getString(fmt::format("auto{}_desc", number));
        const auto texts = findAll<Text>();
        return **std::ranges::find(texts, words, &Text::text);
    }

    float scroll() const { return account(1).parent()->y; }

    std::string picturesShown() const
    {
        std::string numbers;
        for (const char number : {'1', '2', '3'})
            if (findImage(fmt::format("auto/auto{}.png", number)))
                numbers += number;
        return numbers;
    }
};

TEST_F(FrenchBook, TheColumnScrollsWithinItsEndsAndEachAccountBringsItsPicture)
{
    const Vector2D inWindow = account(1).contentBounds().centre();
    drag(inWindow, inWindow - Vector2D{0, 100});
    EXPECT_FLOAT_EQ(scroll(), -100);
    press("p1_arrow_haut.png");
    EXPECT_EQ(scroll(), 0);

    std::string pictures = picturesShown();
    for (int presses = 0; presses < 15; ++presses) {
        press("p1_arrow_bas.png");
        if (!pictures.ends_with(picturesShown()))
            pictures += picturesShown();
    }
    EXPECT_EQ(pictures, "123");
    const float end = account(3).contentBounds().yMax;
    EXPECT_LT(end, findImage("p1_arrow_bas.png")->contentBounds().yMin) << "the last line cannot be read";
    EXPECT_GT(end, platform.display.contentCenter().y) << "the column scrolls out of its window";
}

} // namespace
} // namespace vb
