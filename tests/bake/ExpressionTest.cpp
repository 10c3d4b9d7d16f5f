/*
 * Checks the expressions that stand in braces inside text: their values, the easing curves and the
 * messages for what cannot be evaluated. Every test goes through fill(), which knows two names, k
 * as the number 3 and code as the text 07, and gives a.svg:4 as the place.
 */
#include "bake/expr/Expression.h"

#include <gmock/gmock.h>

namespace vb::bake {
namespace {

std::string fill(const std::string& text)
{
    Scope scope;
    scope.set("k", 3);
    scope.set("code", std::string("07"));
    return interpolate(text, scope, {"a.svg", 4}).text();
}

TEST(Expression, Evaluates)
{
    // Results are rounded for text, so 2 / 3 reads 0.6667 and sin(180), in degrees, reads 0. A
    // remainder is not negative: -1 % 3 is 2. Text stays as it is until a sum needs a number, so
    // code is 07 and code + 1 is 8. The missing name and the division by zero pass because those
    // branches are not evaluated. pick wraps its index: 3 of two values is the second.
    const std::pair<const char*, const char*> cases[] = {
        {"M{1 + 2 * k} {-(1 - k) / 3}", "M7 0.6667"},
        {"{10 - 4 - k} {-1 % k} {sin(180)}", "3 2 0"},
        {"{k > 2 && !(k == 4) ? 'big' : 'small'}", "big"},
        {"{code} {code + 1} {'eye' + k}", "07 8 eye3"},
        {"{k == 3 || missing} {k < 3 ? 1 / 0 : 5}", "1 5"},
        {"{pick(k, 'a', 'b')} {pick(-1, 'a', 'b', 'c')}", "b c"},
        {"{mix('#f00', '#0000ff', 0.2)} {span(k, 2, 6)} {max(1, k, 2)}", "#cc0033 0.25 3"},
        {"{rand(0.1 + 0.2) == rand(0.3)} {rand(1, 23) == rand(12, 3)}", "1 0"},
    };
    for (const auto& [text, result] : cases)
        EXPECT_EQ(fill(text), result) << text;
}

TEST(Expression, EveryEasingRunsFromZeroToOne)
{
    for (const std::string& name :
         split("linear step in out inOut inCubic outCubic inBack outBack outBounce outElastic"))
        EXPECT_EQ(fill("{ease('" + name + "', 0)} {ease('" + name + "', 1)}"), "0 1") << name;
}

TEST(Expression, SaysWhereAndWhyItFails)
{
    const std::pair<const char*, const char*> cases[] = {
        {"{cod}", "a.svg:4: in {cod}: unknown name \"cod\"; did you mean \"code\"?"},
        {"{1 / (k - 3)}", "division by zero"},
        {"{lerp(1, 2)}", "lerp takes 3 arguments"},
        {"{'a' * 2}", "'a' is not a number"},
        {"{(1 + 2}", "expected \")\""},
        {"{1 +}", "expected a value"},
        {"{k", "lacks its closing brace"},
    };
    for (const auto& [text, reason] : cases)
        EXPECT_THAT([text = text] { fill(text); }, testing::ThrowsMessage<BakeError>(testing::HasSubstr(reason)));
}

} // namespace
} // namespace vb::bake
