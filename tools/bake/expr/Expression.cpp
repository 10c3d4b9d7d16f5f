/*
 * Reads and evaluates expressions in one pass, without building a tree. Each method of Reader
 * takes its part from the front of `m_rest` and returns its value: choice() calls operation(),
 * which calls operand(), which comes back to choice() for brackets and arguments. Mistakes travel
 * as std::invalid_argument up to evaluate() or toNumber(), which add the place. On top of that,
 * interpolate() fills expressions into a text, and holds() decides a condition.
 */
#include "bake/expr/Expression.h"

#include "bake/expr/Functions.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vb::bake {
namespace {

using Operand = const Value&;

// Compares as numbers if both are, so '1.0' equals 1, and otherwise as spelt.
bool areEqual(Operand a, Operand b)
{
    return a.asNumber() && b.asNumber() ? a.number() == b.number() : a.text() == b.text();
}

// Adds '2' and '3' to 5, but joins 'a' and 1 to "a1".
Value sum(Operand a, Operand b)
{
    return a.asNumber() && b.asNumber() ? Value(a.number() + b.number()) : Value(a.text() + b.text());
}

struct Operator {
    std::string_view sign;
    int precedence;
    Value (*apply)(Operand, Operand);
};

// The first match wins, so "<=" has to stand before "<". A higher precedence binds tighter.
// Comparisons and logic yield 1 or 0.
constexpr Operator kOperators[] = {
    {"||", 1, [](Operand a, Operand b) -> Value { return a.isTrue() || b.isTrue(); }},
    {"&&", 2, [](Operand a, Operand b) -> Value { return a.isTrue() && b.isTrue(); }},
    {"==", 3, [](Operand a, Operand b) -> Value { return areEqual(a, b); }},
    {"!=", 3, [](Operand a, Operand b) -> Value { return !areEqual(a, b); }},
    {"<=", 4, [](Operand a, Operand b) -> Value { return a.number() <= b.number(); }},
    {">=", 4, [](Operand a, Operand b) -> Value { return a.number() >= b.number(); }},
    {"<", 4, [](Operand a, Operand b) -> Value { return a.number() < b.number(); }},
    {">", 4, [](Operand a, Operand b) -> Value { return a.number() > b.number(); }},
    {"+", 5, sum},
    {"-", 5, [](Operand a, Operand b) -> Value { return a.number() - b.number(); }},
    {"*", 6, [](Operand a, Operand b) -> Value { return a.number() * b.number(); }},
    {"/", 6, [](Operand a, Operand b) -> Value { return a.number() / b.number(); }},
    {"%", 6, [](Operand a, Operand b) -> Value { return wrap(a.number(), b.number()); }},
};

/// The letters that operators begin with.
constexpr std::string_view kOperatorLetters = "|&=!<>+-*/%";

bool isBlank(char letter)
{
    return letter == ' ' || letter == '\t' || letter == '\r' || letter == '\n';
}

// Checked after each operator and function call, so that an infinity or NaN stops where it arises.
// Texts that are no number pass.
Value finite(Value value)
{
    if (!std::isfinite(value.asNumber().value_or(0)))
        throw std::invalid_argument("division by zero, or root of a negative number");
    return value;
}

/// Evaluates while it reads. A branch that is not taken is read with `live` off, so that nothing in it can fail.
class Reader {
public:
    Reader(std::string_view text, const Scope& scope) : m_rest(text), m_scope(scope) {}

    Value whole()
    {
        Value value = choice(true);
        if (!rest().empty())
            throw std::invalid_argument(fmt::format("unexpected \"{}\"", rest()));
        return value;
    }

private:
    Value choice(bool live)
    {
        Value test = operation(0, live);
        if (!accept("?"))
            return test;
        // Both branches are read, since that is how the reader gets past them, but at most one is
        // live. With n = 0, "n == 0 ? 0 : 10 / n" never divides.
        const Value yes = choice(live && test.isTrue());
        expect(":");
        const Value no = choice(live && !test.isTrue());
        return test.isTrue() ? yes : no;
    }

    // Takes only operators that bind tighter than `above`. Passing on the operator's own
    // precedence makes equals group from the left: in 10 - 4 - 3 the first right side is just 4,
    // which gives 6 and then 3.
    Value operation(int above, bool live)
    {
        Value left = operand(live);
        while (const Operator* next = acceptOperator(above)) {
            const bool isDecided = next->sign == (left.isTrue() ? "||" : "&&");
            const Value right = operation(next->precedence, live && !isDecided);
            if (live)
                left = finite(next->apply(left, right));
        }
        return left;
    }

    Value operand(bool live)
    {
        if (accept("-")) {
            const Value value = operand(live);
            // number() throws for a text, so a dead branch must not call it.
            return live ? -value.number() : 0;
        }
        if (accept("+"))
            return operand(live);
        if (accept("!"))
            return !operand(live).isTrue();
        if (accept("(")) {
            Value value = choice(live);
            expect(")");
            return value;
        }
        if (accept("'"))
            return quotedText();
        // rest() has also dropped the blanks here, which number() relies on, as std::from_chars
        // does not skip them.
        return !rest().empty() && std::isalpha(static_cast<unsigned char>(rest().front())) ? named(live) : number();
    }

    Value quotedText()
    {
        // Reads `m_rest` directly to keep leading blanks. Without a closing quote this takes
        // everything, and expect() then fails. There is no escape, so a text cannot contain a
        // quote.
        std::string text(take(m_rest.find('\'')));
        expect("'");
        return text;
    }

    Value number()
    {
        double value = 0;
        const auto [end, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), value);
        if (error != std::errc())
            throw std::invalid_argument(fmt::format("expected a value at \"{}\"", m_rest));
        take(end - m_rest.data());
        return value;
    }

    Value named(bool live)
    {
        const auto isInName = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
        const std::string_view name = take(std::ranges::find_if_not(m_rest, isInName) - m_rest.begin());
        if (accept("("))
            return call(name, live);
        // Names in a dead branch are not looked up, so they may be undefined.
        if (!live)
            return {};
        if (const Value* value = m_scope.find(name))
            return *value;
        throw std::invalid_argument(unknown("name", name, m_scope.names()));
    }

    Value call(std::string_view name, bool live)
    {
        // At least one argument is needed: "f()" fails when choice() finds no value.
        std::vector<Value> arguments;
        do
            arguments.push_back(choice(live));
        while (accept(","));
        expect(")");
        return live ? finite(callFunction(name, arguments)) : Value();
    }

    const Operator* acceptOperator(int above)
    {
        // Most places hold no operator, and this is the baker's innermost loop.
        if (rest().empty() || kOperatorLetters.find(m_rest.front()) == kOperatorLetters.npos)
            return nullptr;
        for (const Operator& candidate : kOperators)
            if (candidate.precedence > above && accept(candidate.sign))
                return &candidate;
        return nullptr;
    }

    // Consumes `sign`, which must not be empty, if it comes next. Otherwise only blanks are
    // dropped.
    bool accept(std::string_view sign)
    {
        const std::string_view text = rest();
        if (text.empty() || text.front() != sign.front() || !text.starts_with(sign))
            return false;
        take(sign.size());
        return true;
    }

    void expect(std::string_view sign)
    {
        if (!accept(sign))
            throw std::invalid_argument(fmt::format("expected \"{}\"", sign));
    }

    std::string_view rest()
    {
        while (!m_rest.empty() && isBlank(m_rest.front()))
            m_rest.remove_prefix(1);
        return m_rest;
    }

    std::string_view take(size_t length)
    {
        const std::string_view taken = m_rest.substr(0, length);
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view m_rest;
    // Only a reference, so the scope must outlive the reader.
    const Scope& m_scope;
};

} // namespace

Value evaluate(std::string_view expression, const Scope& scope, const Place& place)
{
    try {
        return Reader(expression, scope).whole();
    } catch (const std::invalid_argument& mistake) {
        throw BakeError(place, fmt::format("in {{{}}}: {}", expression, mistake.what()));
    }
}

// For example, "a{1 + 1}b" becomes "a2b". An expression ends at the first closing brace, even one
// within quotes.
Value interpolate(std::string_view text, const Scope& scope, const Place& place)
{
    std::string result;
    size_t done = 0;
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', done)) {
        const size_t close = text.find('}', open);
        if (close == text.npos)
            throw BakeError(place, fmt::format("\"{}\" lacks its closing brace", text.substr(open)));
        Value value = evaluate(text.substr(open + 1, close - open - 1), scope, place);
        // Returned as it is, since text() would format a number and lose digits.
        if (close - open + 1 == text.size())
            return value;
        result.append(text, done, open - done).append(value.text());
        done = close + 1;
    }
    return result.append(text, done);
}

bool holds(std::string_view test, const Scope& scope, const Place& place)
{
    // A single expression in braces is the answer itself. With `mood` set to happy, "{mood}" is
    // true, whereas reading the result again would look for a name "happy".
    if (test.starts_with('{') && test.find('}') == test.size() - 1)
        return interpolate(test, scope, place).isTrue();
    // Otherwise the filled-in text is the expression: with k = 3, "{k} > 2" is read as "3 > 2".
    return evaluate(interpolate(test, scope, place).text(), scope, place).isTrue();
}

double toNumber(std::string_view text, const Place& place)
{
    try {
        // The scope is empty, so variables fail here while functions still work. The temporary
        // lives until the end of the statement, as long as the reader needs it.
        return Reader(text, Scope()).whole().number();
    } catch (const std::invalid_argument&) {
        throw BakeError(place, fmt::format("expected a number, not \"{}\"", text));
    }
}

} // namespace vb::bake
