#include "level/bataille/CoveredSigns.h"

#include "interface/modal/SpecificPopup.h"
#include "level/bataille/Faces.h"
#include "play/machine/ItemSurvie.h"
#include "support/FightTest.h"

namespace vb::test {
namespace {

/// Drawn over a figure in place of its signs, so that it is still drawn as one picture.
struct Nothing : DrawnOver {
    void drawOver(Group&, DrawList&, const Transform&) override {}
};

/// Crunch and Barka standing still, a helping for Crunch at (800, 500), and no robot but those placed.
class CoveredSignsTest : public FightTest {
protected:
    CoveredSignsTest()
    {
        fight.recruit(AbilityId::attack(kBarka, 1));
        fight.openSurvival(fmt::format(
            R"(<mode synapse_min="0" synapse_max="0"><level bg_asset="garden_b" time="900"><part xp_value="0">
                 <wave cooldown_duration="1">{}</wave>
                 <objects cooldown_duration="0"><object id="itemFood_crunch"/><object id="itemFood_crunch"/></objects>
               </part></level></mode>)",
            enemy("vt_1", 4, 1e6)));
        runUntil([&] { return find<SpecificPopup>(); });
        tapImage("btnClose.png");
        runUntil([&] { return !machines().list<ItemSurvie>().empty(); });
        food().setPosition({800, 500});
        crunch().setPosition({300, 470});
        barka().setPosition({300, 640});
        for (VaskBimble* creature : fight.level().creatures())
            creature->addAction<Rest>(Priority::kDefence);
        frame();
    }

    ItemSurvie& food() const { return *machines().list<ItemSurvie>().front(); }
    VaskBimble& barka() const { return fight.creature(kBarka); }

    /// Where a big robot stands to hide the face of a creature standing at `feet`.
    static Vector2D beforeTheFaceOf(Vector2D feet) { return feet + Vector2D{10, 90}; }

    /// How strongly `behind` is drawn over `front`: as its shape, or as it is; 0 while it is not.
    static float shownOver(const Machine& front, const Group& behind) { return shownOn(front.anim(), behind); }

    static float shownOn(const Group& front, const Group& behind)
    {
        const auto drawn = signsOver(front);
        const auto each = std::ranges::find(drawn, &behind, [](const CoveredSign& one) { return one.figure.get(); });
        return each == drawn.end() ? 0 : each->opacity;
    }

    /// The pixels of its eyes and mouth that what is drawn over it changes, short of the pixels that its edge cuts.
    int signedOverTheFaceOf(Personnage& front)
    {
        const Screenshot shown = screenshot();
        std::unique_ptr<DrawnOver> signs = std::move(front.anim().drawnOver);
        if (signs)
            front.anim().drawnOver = std::make_unique<Nothing>();
        const Screenshot bare = screenshot();
        front.anim().drawnOver = std::move(signs);
        const Bounds face = fight.level().field().gameLayer.toScreen()(faceOf(front));
        int changed = 0;
        for (int y = std::max(0, int(face.yMin) + 1); y < std::min(shown.height(), int(face.yMax) - 1); ++y)
            for (int x = std::max(0, int(face.xMin) + 1); x < std::min(shown.width(), int(face.xMax) - 1); ++x)
                changed += shown.at(x, y) != bare.at(x, y);
        return changed;
    }

    struct Watched {
        float strongest = 0;
        float largestStep = 0;
        float faintestFront = 1;
    };

    /// How `behind` shows over `front`, over that many frames.
    Watched watch(const Machine& front, const Group& behind, int count)
    {
        Watched seen;
        for (int i = 0; i < count; ++i) {
            const float before = shownOver(front, behind);
            frame();
            seen.strongest = std::max(seen.strongest, shownOver(front, behind));
            seen.largestStep = std::max(seen.largestStep, std::abs(shownOver(front, behind) - before));
            seen.faintestFront = std::min(seen.faintestFront, front.anim().alpha);
        }
        return seen;
    }
};

TEST_F(CoveredSignsTest, WhoeverStandsBeforeACreatureOrItsFoodStaysSolidAndShowsItsShapeUntilItStepsAside)
{
    constexpr Vector2D kAside{1100, 330};
    const Vector2D onTheFood = food().position() + Vector2D{0, 5};
    const struct {
        std::string_view what;
        std::function<Machine&()> who;
        Vector2D where;
        Machine& hidden;
        bool shows;
    } cases[] = {
        {"a robot before Crunch", [&]() -> Machine& { return dummy(kAside, "vt_3"); }, beforeTheFaceOf({300, 470}),
         crunch(), true},
        {"Barka before Crunch", [&]() -> Machine& { return barka(); }, {310, 530}, crunch(), true},
        {"a robot on the food", [&]() -> Machine& { return dummy(kAside, "vt_1"); }, onTheFood, food(), true},
        {"Barka on Crunch's food", [&]() -> Machine& { return barka(); }, onTheFood, food(), true},
        {"Crunch on his own food", [&]() -> Machine& { return crunch(); }, onTheFood, food(), false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Machine& standing = each.who();
        const Vector2D before = standing.position();
        standing.setPosition(each.where);
        const Watched seen = watch(standing, each.hidden.anim(), 30);
        EXPECT_EQ(seen.faintestFront, 1) << "whoever stands in front stays solid";
        if (each.shows) {
            EXPECT_EQ(seen.strongest, 1);
            EXPECT_LE(seen.largestStep, 0.3F) << "it blinks";
        } else {
            EXPECT_EQ(seen.strongest, 0);
        }
        standing.setPosition(before);
        frames(30);
        EXPECT_THAT(signsOver(standing.anim()), testing::IsEmpty());
        if (dynamic_cast<VaskTracker*>(&standing))
            standing.remove();
    }
}

// Its shape shows over whoever stands before it, and its life bar and marks as they are.
TEST_F(CoveredSignsTest, ACreatureBehindARobotKeepsItsLifeBarInView)
{
    const VaskTracker& robot = dummy(beforeTheFaceOf(crunch().position()), "vt_3");
    frames(10);
    EXPECT_GT(shownOver(robot, crunch().anim()), 0.5F);
    EXPECT_EQ(shownOver(robot, crunch().overlay()), 1);
}

// Lifted clear of its life bar, a dizzy robot's marks may lie over the face of a creature that it stands before.
TEST_F(CoveredSignsTest, TheMarksOverTheHeadOfWhoeverStandsBeforeACreatureShowItsShapeOverThem)
{
    VaskTracker& robot = dummy(crunch().position() + Vector2D{0, 60}, "vt_1");
    afflict(robot, EffectType::Confuse, 1, 30);
    frames(10);
    ASSERT_TRUE(robot.marks().shows(Mark::Confuse));
    EXPECT_GT(shownOn(robot.marks().crown(), crunch().anim()), 0.5F);
    robot.setPosition({1100, 330});
    frames(10);
    EXPECT_THAT(signsOver(robot.marks().crown()), testing::IsEmpty());
}

// Nothing but the sign of a creature or a helping that it hides is drawn over whoever stands in front, and no sign over
// its eyes and mouth: a robot's fall has none, over a creature or a robot.
TEST_F(CoveredSignsTest, OverWhoeverStandsInFrontLiesOnlyTheSignOfWhatItHidesAndNothingOverItsFace)
{
    constexpr Vector2D kAside{650, 330};
    const struct {
        std::string_view what;
        /// Places them; whoever stands in front once `then` has run, and what it hides that has a sign.
        std::function<void()> place;
        std::function<void()> then;
        std::function<Personnage&()> front;
        std::function<const Group*()> hidden;
    } cases[] = {
        {"a creature before a wreck",
         [&] {
             dummy(crunch().position() + Vector2D{10, -30}, "vt_1");
         },
         [&] { machines().list<VaskTracker>().back()->die(); }, [&]() -> Personnage& { return crunch(); },
         [] { return nullptr; }},
        {"a robot over a quarter of a creature's face", [&] { dummy(beforeTheFaceOf(crunch().position()), "vt_3"); },
         [] {}, [&]() -> Personnage& { return *machines().list<VaskTracker>().back(); },
         [&] { return &crunch().anim(); }},
        {"a robot before a wreck",
         [&] {
             dummy(kAside, "vt_1");
             dummy(kAside + Vector2D{10, 60}, "vt_3");
         },
         [&] { machines().list<VaskTracker>().front()->die(); },
         [&]() -> Personnage& { return *machines().list<VaskTracker>().back(); }, [] { return nullptr; }},
        // Each one's marks lie over the other's face in turn, and show the other's overlay, marks and all.
        {"two dizzy creatures that change places",
         [&] {
             afflict(crunch(), EffectType::Confuse, 1, 30);
             afflict(barka(), EffectType::Confuse, 1, 30);
             barka().setPosition(crunch().position() + Vector2D{10, -50});
         },
         [&] {
             barka().setPosition(crunch().position() + Vector2D{10, 50});
         },
         [&]() -> Personnage& { return barka(); }, [&] { return &crunch().anim(); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        each.place();
        frames(10);
        each.then();
        bool signs = false;
        DrawList drawn;
        for (int i = 0; i < 20; ++i) {
            frame();
            platform.display.draw(drawn);
            for (const CoveredSign& shown : signsOver(each.front().anim()))
                if (shown.outline) {
                    EXPECT_EQ(shown.figure.get(), each.hidden());
                    signs = signs || shown.opacity == 1;
                }
        }
        EXPECT_EQ(signs, each.hidden() != nullptr);
        EXPECT_EQ(signedOverTheFaceOf(each.front()), 0);
        for (VaskTracker* robot : machines().list<VaskTracker>())
            robot->remove();
        barka().setPosition({300, 640});
        frames(30);
    }
}

// While it blinks on the ground it must be seen; once it is gone there is nothing to show.
TEST_F(CoveredSignsTest, ACreatureThatFellIsSeenWhileItLiesThere)
{
    barka().die();
    ASSERT_TRUE(runUntil([&] { return barka().isPlaying(barka().animList().lose_loop); }));
    const Handle<VaskTracker> robot = dummy(barka().position() + Vector2D{-40, 30}, "vt_3");
    EXPECT_GT(watch(*robot, barka().anim(), 20).strongest, 0.5F);
    ASSERT_TRUE(runUntil([&] { return !barka().sprite().isVisible; }));
    frames(20);
    EXPECT_THAT(signsOver(robot->anim()), testing::IsEmpty());
}

} // namespace
} // namespace vb::test
