/*
 * Takes pictures of the menus' popups outside the menus that normally open them. One Showcase,
 * with one game and one scaled group, serves for the whole leg: each popup is built over a white
 * background, shot after a fixed number of frames, and cleared away. State such as the purse
 * therefore carries over from one picture to the next.
 */
#include "autoplay/tour/Legs.h"
#include "interface/modal/ChapterCompletePopup.h"
#include "interface/modal/MasteryPopup.h"
#include "interface/modal/ModalRapidAction.h"
#include "interface/modal/NewGadget.h"
#include "interface/modal/NewVaskBimble.h"
#include "interface/modal/SimplePopup.h"
#include "interface/modal/YesNoPopup.h"
#include "play/factory/ShotLook.h"

namespace vb {
namespace {

constexpr int kPrice = 1250;
constexpr int kFramesToMidMove = 50;

/// Shows the menus' popups one at a time on an empty screen.
class Showcase {
public:
    // The scaling is worked out through kit(), which reads m_game, so m_game must stay declared
    // above m_scaling.
    explicit Showcase(Tour& tour)
        : m_tour(tour), m_game(tour.freshGame()), m_screen(m_game.platform.display.stage.addGroup()),
          m_scaling(kit().core.fit({VBConfig::recWidth, VBConfig::recHeight}))
    {
        m_screen.setScale(m_scaling.scaling);
        kit().core.scheduler.start();
    }

    Kit& kit() { return m_game.game.kit; }

    template <class T, class... Args>
    void shoot(const std::string& name, Args&&... args)
    {
        // Painted again for each popup, since removeChildren below takes the background away too.
        m_screen.addRectangle(m_scaling.screen(), kWhite);
        m_screen.add<T>(kit(), m_scaling, std::forward<Args>(args)...);
        // Gives the popup time to come in before it is shot.
        m_game.frames(kFramesToMidMove);
        m_tour.shoot(name);
        m_screen.removeChildren();
    }

private:
    Tour& m_tour;
    HeadlessGame& m_game;
    Group& m_screen;
    ScalingInfo m_scaling;
};

void showOffers(Showcase& showcase)
{
    // Must come before the purse is filled, as the same offer at the same price is shown again
    // once it can be paid.
    showcase.shoot<ModalRapidAction>("offer-too-dear", Offer{kFirstLevel, kPrice});
    // One price is enough for all the offers that follow: they are shown but never accepted.
    showcase.kit().purse.add(kPrice);
    showcase.shoot<ModalRapidAction>("offer-level", Offer{kFirstLevel, kPrice});
    for (const CreatureId creature : kCreatures)
        for (const AbilityId ability : abilitiesOf(creature))
            if (ability.number > 1)
                showcase.shoot<ModalRapidAction>("offer-" + ability.key(),
                                                 Offer{.item = ability,
                                                       .cost = kPrice,
                                                       .shot = shotLookOf(showcase.kit().core.spriteManager, ability)});
}

void showCelebrations(Showcase& showcase)
{
    const std::string music = "music/levelSelect_1";
    for (const GadgetId gadget : kGadgets)
        showcase.shoot<NewGadget>(fmt::format("new-gadget-{}", numberOf(gadget)), gadget, music);
    for (const CreatureId creature : kCreatures) {
        const std::string name(keysOf(creature).name);
        showcase.shoot<NewVaskBimble>("new-" + name, creature, music);
        // The last attack in the list stands for the creature, and the final argument is true for
        // Ooble alone, so both forms of the popup are seen.
        showcase.shoot<MasteryPopup>("mastery-" + name, attacksOf(creature).back(), creature == CreatureId::Ooble);
    }
    for (int chapter = 1; chapter <= GameMap::kChapterCount; ++chapter)
        showcase.shoot<ChapterCompletePopup>(fmt::format("chapter-{}", chapter), chapter);
}

} // namespace

void kitLeg(Tour& tour)
{
    Showcase showcase(tour);
    const I18N& i18n = showcase.kit().core.i18n;
    showcase.shoot<SimplePopup>("simple", i18n.getString("loadingHint_3"), "bigbook");
    showcase.shoot<YesNoPopup>("yes-no", i18n.getString("want_to_quit"));
    // The offers rely on a purse that nothing has filled yet, so money must not be added before
    // this call.
    showOffers(showcase);
    showCelebrations(showcase);
}

} // namespace vb
