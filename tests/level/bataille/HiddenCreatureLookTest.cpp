#include "level/bataille/CoveredSigns.h"
#include "support/FightTest.h"

namespace vb::test {
namespace {

/// Drawn over a figure in place of its signs, so that it is still drawn as one picture.
struct Nothing : DrawnOver {
    void drawOver(Group&, DrawList&, const Transform&) override {}
};

/// Brighter than what lies beneath by this much, a line stands out of any paint.
constexpr double kStandsOut = 60;
/// A difference of colour that an eye would notice, on the largest channel.
constexpr int kNoticeable = 8;

double lightness(Color colour)
{
    return 0.3 * colour.r + 0.59 * colour.g + 0.11 * colour.b;
}

bool differs(Color one, Color other)
{
    return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)}) > kNoticeable;
}

/// One creature wholly behind one robot, on an empty field, the others away.
class HiddenCreatureLookTest : public FightTest {
protected:
    HiddenCreatureLookTest()
    {
        fight.recruitAll();
        fight.openEmptyField("park_a");
    }

    /// The robot in front, and the creature just behind it, once its sign has come in; the creature's life bar and
    /// marks are left out, so that only its outline is drawn over the robot.
    VaskTracker& hide(CreatureId creature, std::string_view robot)
    {
        const Vector2D feet{600, 520};
        VaskTracker& front = dummy(feet, robot);
        for (const CreatureId each : kCreatures) {
            fight.creature(each).addAction<Rest>(Priority::kDefence);
            fight.creature(each).setPosition(each == creature ? feet + Vector2D{0, -25} : Vector2D{100, 300});
        }
        fight.creature(creature).overlay().isVisible = false;
        frames(15);
        return front;
    }

    /// The frame, and the frame with nothing drawn over the robot, without the robot, and without the robot and the
    /// hidden creature's figure.
    struct Takes {
        Screenshot shown;
        Screenshot bare;
        Screenshot withoutFront;
        Screenshot withoutEither;
    };

    Takes take(VaskTracker& front, CreatureId hidden)
    {
        const Screenshot shown = screenshot();
        std::unique_ptr<DrawnOver> signs = std::exchange(front.anim().drawnOver, std::make_unique<Nothing>());
        const Screenshot bare = screenshot();
        front.anim().drawnOver = std::move(signs);
        front.sprite().isVisible = false;
        const Screenshot withoutFront = screenshot();
        fight.creature(hidden).anim().isVisible = false;
        const Screenshot withoutEither = screenshot();
        fight.creature(hidden).anim().isVisible = true;
        front.sprite().isVisible = true;
        return {shown, bare, withoutFront, withoutEither};
    }

    Bounds onScreen(const Machine& machine) const { return machine.sprite().contentBounds(); }
};

const struct {
    CreatureId creature;
    std::string_view robot;
} kPairings[] = {
    {kCrunch, "vt_3"}, {kBarka, "vt_3"}, {kOoble, "vt_3"}, {kCrunch, "vt_13"}, {kBarka, "vt_13"}, {kOoble, "vt_13"},
};

// On the warmest robot, Crunch's orange would vanish and leave only dark lines that read as cracks; on the darkest
// the keyline would. A good part of the line is much lighter than the paint beneath it, whoever is behind.
TEST_F(HiddenCreatureLookTest, ItsOutlineStandsOutOfTheWarmestAndTheDarkestRobot)
{
    for (const auto& each : kPairings) {
        SCOPED_TRACE(fmt::format("{} behind {}", keysOf(each.creature).name, each.robot));
        VaskTracker& front = hide(each.creature, each.robot);
        ASSERT_FALSE(signsOver(front.anim()).empty());
        const Takes takes = take(front, each.creature);
        const Bounds area = onScreen(front);
        int line = 0;
        int light = 0;
        for (int y = int(area.yMin); y < int(area.yMax); ++y)
            for (int x = int(area.xMin); x < int(area.xMax); ++x)
                if (differs(takes.shown.at(x, y), takes.bare.at(x, y))) {
                    ++line;
                    light += lightness(takes.shown.at(x, y)) - lightness(takes.bare.at(x, y)) >= kStandsOut;
                }
        EXPECT_GT(line, 300) << "an outline is drawn";
        EXPECT_GT(light, line / 4) << "and a good part of it stands out";
        front.remove();
        frames(2);
    }
}

// Within the hidden creature's shape, short of the line along its edge, the robot keeps its own colours: nothing
// stains it, so it never reads as see-through.
TEST_F(HiddenCreatureLookTest, WhoeverStandsInFrontKeepsItsOwnColoursInsideTheOutline)
{
    constexpr int kEdge = 5;
    for (const auto& each : kPairings) {
        SCOPED_TRACE(fmt::format("{} behind {}", keysOf(each.creature).name, each.robot));
        VaskTracker& front = hide(each.creature, each.robot);
        const Takes takes = take(front, each.creature);
        const Bounds area = onScreen(front);
        const auto isHidden = [&](int x, int y) {
            return differs(takes.withoutFront.at(x, y), takes.withoutEither.at(x, y));
        };
        const auto isInside = [&](int x, int y) {
            for (int dy = -kEdge; dy <= kEdge; ++dy)
                for (int dx = -kEdge; dx <= kEdge; ++dx)
                    if (!isHidden(x + dx, y + dy))
                        return false;
            return true;
        };
        int inside = 0;
        int stained = 0;
        for (int y = int(area.yMin) + kEdge; y < int(area.yMax) - kEdge; ++y)
            for (int x = int(area.xMin) + kEdge; x < int(area.xMax) - kEdge; ++x)
                if (isInside(x, y)) {
                    ++inside;
                    stained += differs(takes.shown.at(x, y), takes.bare.at(x, y));
                }
        EXPECT_GT(inside, 1000);
        EXPECT_LT(stained, inside / 20) << "no more than where the soft ends of the line cross a limb";

        front.remove();
        frames(2);
    }
}

// A boss's big eye, where its drawing puts it, is untouched by the sign of whoever hides behind it.
TEST_F(HiddenCreatureLookTest, TheEyeOfABossIsUntouched)
{
    constexpr float kEyeShare = 0.07F;
    for (const std::string_view boss : {"vt_3", "vt_9", "vt_13"})
        for (const CreatureId creature : kCreatures) {
            SCOPED_TRACE(fmt::format("{} behind {}", keysOf(creature).name, boss));
            VaskTracker& front = hide(creature, boss);
            const Takes takes = take(front, creature);
            const Vector2D eye = fight.level().field().gameLayer.toScreen()(
                front.position() + Vector2D{front.kind().eyes.x * front.facing(), front.kind().eyes.y});
            const float radius = kEyeShare * onScreen(front).size().height;
            int touched = 0;
            for (int y = int(eye.y - radius); y <= int(eye.y + radius); ++y)
                for (int x = int(eye.x - radius); x <= int(eye.x + radius); ++x)
                    if ((Vector2D{float(x), float(y)} - eye).length() <= radius)
                        touched += differs(takes.shown.at(x, y), takes.bare.at(x, y));
            EXPECT_EQ(touched, 0);
            front.remove();
            frames(2);
        }
}

} // namespace
} // namespace vb::test
