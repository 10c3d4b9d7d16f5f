/*
 * Takes pictures of the book scene in two games. The first owns every creature and ability and
 * shows their sheets. The second starts with nothing but a balance, and goes through the first
 * visit, the help, a purchase, the journal and the first contact, each step carrying on from the
 * screen the last one left.
 */
#include "autoplay/Menus.h"
#include "autoplay/tour/Legs.h"
#include "ecran/book/JournalPage.h"

namespace vb {
namespace {

constexpr int kFramesToFade = 20;
constexpr int kFramesToMidMove = 50;
constexpr int kBalance = 5000;
constexpr int kExperience = 1500;
constexpr int kMasteryPoints = 45;

void press(HeadlessGame& game, std::string_view picture)
{
    game.tapImage(picture);
    game.frames(kFramesToFade);
}

void showSheets(Tour& tour)
{
    HeadlessGame& game = tour.freshGame();
    PlayerData& data = game.game.data;
    for (const CreatureId creature : kCreatures) {
        data.dataAccessor.grantVaskBimble(creature);
        data.vbDataController.updateVbXp(creature, kExperience);
        for (const AbilityId ability : abilitiesOf(creature)) {
            data.dataAccessor.unlockAbility(ability);
            data.vbDataController.updateAbilityXp(ability, kMasteryPoints);
        }
    }
    game.goTo(SceneId::BigBook);
    game.frames(kFramesToFade);
    for (const CreatureId creature : kCreatures) {
        // The book is expected to open on the first creature, so its button is not pressed.
        if (creature != kCreatures.front())
            press(game, fmt::format("p1_vb{}.png", keysOf(creature).vbdata_id));
        for (const AbilityId ability : abilitiesOf(creature)) {
            game.tap(menus::abilitySlot(game, ability));
            game.frames(kFramesToFade);
            tour.shoot(ability.key());
        }
    }
}

void showPurchase(Tour& tour, HeadlessGame& game)
{
    game.tap(menus::abilitySlot(game, AbilityId::attack(CreatureId::Crunch, 2)));
    game.frames(kFramesToMidMove);
    tour.shoot("offer");
    // Confirming spends from the balance that bookLeg put in the purse; the first picture after it
    // catches the unlocking under way.
    press(game, "p1_btnconfirm.png");
    tour.shoot("unlocking");
    game.frames(kFramesToFade);
}

void showJournal(Tour& tour, HeadlessGame& game)
{
    for (int page = 1; page <= JournalPage::kCount; ++page) {
        // The journal button opens page 1, and the right arrow turns to each later page.
        press(game, page == 1 ? "p1_journal.png" : "histoire/right.png");
        tour.shoot(fmt::format("journal{:02}", page));
    }
}

void showFirstContact(Tour& tour, HeadlessGame& game)
{
    constexpr int kScreens = 6;
    press(game, "p1_auto.png");
    for (int screen = 1; screen <= kScreens; ++screen) {
        tour.shoot(fmt::format("first-contact{}", screen));
        // Two presses of the arrow lead from one pictured screen to the next.
        press(game, "p1_arrow_bas.png");
        press(game, "p1_arrow_bas.png");
    }
}

} // namespace

void bookLeg(Tour& tour)
{
    showSheets(tour);

    HeadlessGame& game = tour.freshGame();
    game.game.kit.purse.add(kBalance);
    game.goTo(SceneId::BigBook);
    game.frames(kFramesToFade);
    tour.shoot("first-visit");
    game.tapImage("p1_btn_help.png");
    tour.shoot("help");
    menus::closePopups(game);
    showPurchase(tour, game);
    showJournal(tour, game);
    // The button is looked for first, because showFirstContact presses it without checking.
    if (game.findImage("p1_auto.png"))
        showFirstContact(tour, game);
}

} // namespace vb
