/*
 * Checks how transform lists in SVG notation become matrices, how a matrix is inverted and written
 * back as text, and what is said of text that cannot be read. The tests flatten a matrix with
 * entries() and compare it through near(), so a failure shows all six numbers at once.
 */
#include "bake/draw/Affine.h"

#include <gmock/gmock.h>

namespace vb::bake {
namespace {

std::vector<double> entries(const Affine& m)
{
    return {m.a, m.b, m.c, m.d, m.e, m.f};
}

// A rotation by 90 degrees leaves a tiny remainder where the exact matrix has 0, so the numbers
// are compared with a tolerance.
testing::Matcher<std::vector<double>> near(std::vector<double> expected)
{
    std::vector<testing::Matcher<double>> each;
    for (const double value : expected)
        each.push_back(testing::DoubleNear(value, 1e-9));
    return testing::ElementsAreArray(each);
}

TEST(Affine, ReadsTransformListsLeftToRight)
{
    // A minus sign also separates numbers: translate(1-1) is 1 and -1, which the scale before it
    // turns into 2 and -3. In the last case .5e1 is 5, so the offset is 1*5+5 = 10 and 2*5+6 = 16.
    const std::pair<const char*, std::vector<double>> cases[] = {
        {"", {1, 0, 0, 1, 0, 0}},
        {"translate(3)", {1, 0, 0, 1, 3, 0}},
        {" translate(1,2) scale(2) ", {2, 0, 0, 2, 1, 2}},
        {"scale(2 3)translate(1-1)", {2, 0, 0, 3, 2, -3}},
        {"rotate(90)", {0, 1, -1, 0, 0, 0}},
        {"rotate(90 1 1)", {0, 1, -1, 0, 2, 0}},
        {"skewX(45) skewY(45)", {2, 1, 1, 1, 0, 0}},
        {"matrix(1 2 3 4 5 6) translate(.5e1)", {1, 2, 3, 4, 10, 16}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_THAT(entries(parseTransform(text, {})), near(expected)) << text;
}

TEST(Affine, UndoesItself)
{
    const Affine m = parseTransform("translate(5 -3) rotate(-1.7) scale(1.2 .8) skewX(10)", {});
    EXPECT_THAT(entries(m * m.inverse({})), near({1, 0, 0, 1, 0, 0}));
    EXPECT_THAT(entries(parseTransform(m.svg(), {})), near(entries(m)));
    // A scale of 0 flattens the plane, so no matrix can undo it, and the inverse throws instead of
    // dividing by zero.
    EXPECT_THROW(parseTransform("scale(0 1)", {}).inverse({}), BakeError);
}

TEST(Affine, RefusesWhatIsNotATransform)
{
    const std::pair<const char*, const char*> cases[] = {
        {"rotate(1 2)", "rotate() in a transform takes 1 or 3 numbers, not 2"},
        {"scale()", "scale() in a transform takes 1 to 2 numbers, not 0"},
        {"spin(3)", "\"spin\" is not a transform"},
        {"translate(1", "cannot read the transform \"translate(1\""},
        {"translate(a)", "cannot read the transform \"translate(a)\""},
    };
    for (const auto& [text, reason] : cases) {
        const auto read = [&] { parseTransform(text, {"a.svg", 3}); };
        EXPECT_THAT(read, testing::ThrowsMessage<BakeError>(testing::HasSubstr(std::string("a.svg:3: ") + reason)))
            << text;
    }
}

} // namespace
} // namespace vb::bake
