/*
 * Expands a clip file into plain statements. The first word of a line picks its handler; a line
 * without one is emitted, with its names filled in and its children expanded. A Context carries
 * the names in force, and whether a handler passes it on by copy or by reference decides how far a
 * `let` reaches. Macros live in the Expander instead, so a definition can be used from the moment
 * it is reached, across files and blocks.
 */
#include "bake/clip/Script.h"

#include "bake/clip/Lines.h"
#include "bake/expr/Expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace vb::bake {
namespace {

constexpr int kDeepestNesting = 64;
const Words kFormulaKeywords = {"track", "add", "put"};

struct Context {
    Scope scope;
    Scope clipNames; ///< The length `n` of the clip being written, behind the author's own names.
    bool isIncluded = false;
    int depth = 0;

    Scope names() const { return clipNames.find("n") && !scope.find("n") ? clipNames.over(scope) : scope; }
};

class Expander {
public:
    explicit Expander(Sources& sources) : m_sources(sources) {}

    void expandFile(const std::string& path, const Place& wantedAt, Context& context, Statements& out)
    {
        expandAll(parseLines(path, m_sources.read(path, wantedAt)), context, out);
    }

private:
    using Handler = void (Expander::*)(const Statement&, Context&, Statements&);

    void expandAll(const Statements& lines, Context& context, Statements& out)
    {
        static const std::map<std::string_view, Handler> kHandlers = {
            {"include", &Expander::include}, {"define", &Expander::define}, {"use", &Expander::use},
            {"for", &Expander::repeat},      {"if", &Expander::choose},     {"let", &Expander::let},
        };
        for (const Statement& line : lines) {
            // The keyword is compared before names are filled in, so a name that stands for "for"
            // or "use" is emitted as an ordinary word.
            const auto handler = kHandlers.find(line.keyword());
            (this->*(handler == kHandlers.end() ? &Expander::emit : handler->second))(line, context, out);
        }
    }

    // Counts the includes and macro uses around a line, since a file or macro that reaches itself
    // would otherwise recurse until the stack ran out. The context is a copy, so the caller's
    // depth stays as it was.
    static Context nested(Context context, const Statement& line)
    {
        if (!line.children.empty())
            line.children.front().fail(fmt::format("nothing can be indented below \"{}\"", line.keyword()));
        if (++context.depth > kDeepestNesting)
            line.fail("this expands without end");
        return context;
    }

    /// A name may stand for several words. A formula, which needs the frame, is left for later.
    static Words filled(const Statement& line, const Context& context)
    {
        Words words;
        for (const std::string& word : line.words) {
            try {
                std::ranges::move(split(interpolate(word, context.names(), line.place).text()),
                                  std::back_inserter(words));
            } catch (const BakeError&) {
                // Only a word after the first two of a formula line may be put off; elsewhere the
                // failure is final. The word is then kept whole, not split.
                if (words.size() < 2 || !std::ranges::count(kFormulaKeywords, line.keyword()))
                    throw;
                words.push_back(word);
            }
        }
        return words;
    }

    void emit(const Statement& line, Context& context, Statements& out)
    {
        // The statement takes context.scope, without the `n` that names() may add.
        Statement statement{filled(line, context), line.place, {}, context.scope, 1, context.isIncluded};
        // A line whose names all came out blank vanishes together with its children.
        if (statement.words.empty())
            return;
        // The copy ends a `let` among the children with this block. Below "clip walk 24" the lines
        // see n = 24.
        Context inner = context;
        if (statement.words.size() > 2 && (statement.keyword() == "clip" || statement.keyword() == "motion"))
            if (const auto length = parseNumber(statement.words[2]))
                inner.clipNames.set("n", *length);
        expandAll(line.children, inner, statement.children);
        out.push_back(std::move(statement));
    }

    // Works on a copy so that the mark and the depth end with the file. The names are handed back,
    // so a `let` in the included file reaches the lines after the include.
    void include(const Statement& line, Context& context, Statements& out)
    {
        Context inner = nested(context, line);
        inner.isIncluded = true;
        expandFile(interpolate(line.word(1, "a path"), context.scope, line.place).text(), line.place, inner, out);
        context.scope = inner.scope;
    }

    // The body is stored unexpanded until it is used. Defining a name again replaces the earlier
    // macro.
    void define(const Statement& line, Context&, Statements&) { m_macros[line.word(1, "a name")] = line; }

    void use(const Statement& line, Context& context, Statements& out)
    {
        const std::string name = interpolate(line.word(1, "a macro"), context.scope, line.place).text();
        if (!m_macros.contains(name))
            line.fail(unknown("macro", name, keysOf(m_macros)));
        // A copy, because the body may itself define a macro of this name and overwrite the entry
        // while its children are being walked.
        const Statement macro = m_macros[name];
        Context inner = nested(context, line);
        passArguments(line, context, macro, inner);
        try {
            expandAll(macro.children, inner, out);
        } catch (BakeError& error) {
            error.addOrigin("used", line.place);
            throw;
        }
    }

    // A given value is worked out with the caller's names, a default with the macro's, so a
    // default can use parameters listed before it. After "define leg side lift=3", the line "use
    // leg side=left" sets lift to 3, while leaving out side fails.
    static void passArguments(const Statement& call, const Context& outer, const Statement& macro, Context& inner)
    {
        if (const Words stray = call.plainWords(2); !stray.empty())
            call.fail(fmt::format("expected NAME=VALUE, not \"{}\"", stray.front()));
        std::string parameters;
        for (size_t k = 2; k < macro.words.size(); ++k) {
            const std::string name = cut(macro.words[k], '=').first;
            parameters += name + ' ';
            if (macro.option(name) && !call.option(name))
                inner.scope.set(name, interpolate(*macro.option(name), inner.names(), macro.place));
            else
                inner.scope.set(name, interpolate(call.requireOption(name), outer.names(), call.place));
        }
        call.allowOptions(parameters);
    }

    void repeat(const Statement& line, Context& context, Statements& out)
    {
        const Words words = filled(line, context);
        if (words.size() < 3 || words[2] != "in")
            line.fail("expected \"for NAME in VALUES\"");
        // Each round starts from a fresh copy, so a `let` in one round is gone in the next.
        const auto expandWith = [&](const Value& value) {
            Context inner = context;
            inner.scope.set(words[1], value);
            expandAll(line.children, inner, out);
        };
        for (size_t k = 3; k < words.size(); ++k) {
            // "1-3" runs with the numbers 1, 2 and 3. A lone "7" reads as a range too, but is
            // passed on as the word it is.
            const auto numbers = Statement::range(words[k]);
            if (numbers && !parseNumber(words[k]))
                std::ranges::for_each(*numbers, expandWith);
            else
                expandWith(words[k]);
        }
    }

    void choose(const Statement& line, Context& context, Statements& out)
    {
        const std::string test = fmt::format("{}", fmt::join(line.words.begin() + 1, line.words.end(), " "));
        // The children share this context, so a `let` below an `if` still holds after it.
        if (holds(test, context.names(), line.place))
            expandAll(line.children, context, out);
    }

    void let(const Statement& line, Context& context, Statements&)
    {
        if (!line.plainWords(1).empty() || !line.children.empty())
            line.fail("expected \"let NAME=VALUE\"; put a value with spaces in braces or quotes");
        for (size_t k = 1; k < line.words.size(); ++k) {
            // Names are set one at a time, so a later pair on the line can use an earlier one.
            const auto [name, value] = cut(line.words[k], '=');
            context.scope.set(name, interpolate(value, context.names(), line.place));
        }
    }

    Sources& m_sources;
    std::map<std::string, Statement> m_macros;
};

} // namespace

// The first file has no line that asked for it, hence the empty place. The Expander lasts for this
// call, so macros do not carry over to another script.
Statements readScript(const std::string& path, Sources& sources)
{
    Context context;
    Statements statements;
    Expander(sources).expandFile(path, {}, context, statements);
    return statements;
}

} // namespace vb::bake
