/*
 * Expands a drawing file into plain elements, sheets and pictures. Expander walks each parsed file
 * from top to bottom; expand() hands elements with a meaning of their own to a handler, and copies
 * most others with their expressions worked out. A handler adds to the output list, to the drawing
 * or to the Context, which carries names from one sibling to the next and is copied for children,
 * so that what they set ends with them. The common art is read before the drawing itself, which
 * can therefore build on it.
 */
#include "bake/draw/Drawing.h"

#include "bake/expr/Expression.h"
#include "utils/FigureAnchors.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <utility>

namespace vb::bake {
namespace {

const std::string kCommonArt = "art/common.svg";
constexpr int kDeepestTemplate = 64;

/// What a <place> hands to the group around its template, unless the template has a parameter of that name.
const Words kGroupAttributes = split("transform opacity filter clip-path mask id class style fill stroke color");

using Elements = std::vector<Element>;

/// What an element means depends on where it stands.
struct Context {
    Scope scope;
    const Element* caller = nullptr; ///< The <place> whose children fill a <slot/>.
    // Points at the context of the place() in progress, so it holds only while that template is
    // being expanded.
    const Context* callerContext = nullptr;
    // Set inside a sheet and cleared by addFrame(), so a frame within a frame is refused.
    Sheet* sheet = nullptr;
    std::vector<Anchor>* anchors = nullptr; ///< Those of the sheet or the picture that an <anchor> stands in.
    double sheetScale = 1;
    // An included file gives its names, templates and definitions, but not its pictures and
    // sheets.
    bool isIncluded = false;
    int depth = 0;
};

class Expander {
public:
    Expander(Sources& sources, Detail detail) : m_sources(sources), m_detail(detail) {}

    Drawing read(const std::string& path)
    {
        Context context;
        includeFile(kCommonArt, {path, 1}, context);
        // Marks the drawing as already read, so that a file that includes it back does not expand
        // it again.
        m_included[path] = {};
        expandFile(path, {}, context);
        return std::move(m_drawing);
    }

private:
    using Handler = void (Expander::*)(const Element&, Context&, Elements&);

    void expandFile(const std::string& path, const Place& wantedAt, Context& context)
    {
        const Element& root = m_files.emplace_back(parseXml(path, m_sources.read(path, wantedAt)));
        // A template may be written below its first use.
        for (const Element& child : root.children)
            if (child.name == "template")
                m_templates.emplace(child.require("id"), &child);
        // Until this walk reaches a template, define() has not run for it, and one that an earlier
        // file gave the same id still holds, as emplace() above does not replace it.
        for (const Element& child : root.children)
            expand(child, context, m_drawing.definitions);
    }

    void includeFile(const std::string& path, const Place& wantedAt, Context& context)
    {
        // The entry exists before the file is read, so files that include each other come to an
        // end. It stays valid while nested includes add more, as a map does not move its entries.
        const auto [entry, isNew] = m_included.try_emplace(path);
        if (!isNew) {
            context.scope = context.scope.over(entry->second);
            return;
        }
        Context inner{.scope = context.scope, .isIncluded = true};
        expandFile(path, wantedAt, inner);
        context.scope = entry->second = inner.scope;
    }

    void expand(const Element& source, Context& context, Elements& out)
    {
        static const std::map<std::string_view, Handler> kHandlers = {
            {"include", &Expander::include}, {"let", &Expander::let},         {"template", &Expander::define},
            {"place", &Expander::place},     {"slot", &Expander::slot},       {"repeat", &Expander::repeat},
            {"if", &Expander::choose},       {"picture", &Expander::picture}, {"sheet", &Expander::sheet},
            {"frame", &Expander::frame},     {"anchor", &Expander::anchor},
        };
        // Styles are passed on untouched, since the braces of CSS would be read as expressions.
        if (const auto handler = kHandlers.find(source.name); handler != kHandlers.end())
            (this->*handler->second)(source, context, out);
        else if (source.name == "style")
            out.push_back(source);
        else if (source.name == "feDropShadow")
            throw BakeError(source.place, "feDropShadow is not available: use the filter #drop");
        else
            out.push_back(filled(source, context));
    }

    // Takes the context by value: what a let or an include sets is seen by the siblings after it,
    // and ends with the parent.
    void expandChildren(const Element& source, Context context, Elements& out)
    {
        for (const Element& child : source.children)
            expand(child, context, out);
    }

    /// The element without its children, its expressions worked out.
    static Element head(const Element& source, const Scope& scope)
    {
        Element element{
            source.name, source.attributes, {}, interpolate(source.text, scope, source.place).text(), source.place};
        for (auto& [name, value] : element.attributes)
            if (value.find('{') != value.npos)
                value = interpolate(value, scope, source.place).text();
        return element;
    }

    Element filled(const Element& source, const Context& context)
    {
        Element element = head(source, context.scope);
        expandChildren(source, context, element.children);
        return element;
    }

    Context withNewUid(Context context)
    {
        // Counts through the whole drawing, so an id that ends in {uid} differs between the copies
        // that two places or two rounds of a repeat make.
        context.scope.set("uid", ++m_uid);
        return context;
    }

    void include(const Element& source, Context& context, Elements&)
    {
        includeFile(head(source, context.scope).require("href"), source.place, context);
    }

    void let(const Element& source, Context& context, Elements&)
    {
        // Attributes are set in turn, so one can use those before it: with a="2" b="{a}", b is 2
        // as well.
        for (const auto& [name, value] : source.attributes)
            context.scope.set(name, interpolate(value, context.scope, source.place));
    }

    void define(const Element& source, Context&, Elements&) { m_templates[source.require("id")] = &source; }

    void place(const Element& source, Context& context, Elements& out)
    {
        const std::string id = interpolate(source.require("template"), context.scope, source.place).text();
        if (!m_templates.contains(id))
            throw BakeError(source.place, unknown("template", id, keysOf(m_templates)));
        // The depth counts templates placed within templates. One may place itself, as long as a
        // condition ends that before the limit.
        if (context.depth == kDeepestTemplate)
            throw BakeError(source.place, fmt::format("the template \"{}\" places itself without end", id));
        const Element& pattern = *m_templates[id];

        Context inner = withNewUid(context);
        inner.caller = &source;
        inner.callerContext = &context;
        ++inner.depth;
        Element group = passArguments(source, context.scope, pattern, inner.scope);
        try {
            expandChildren(pattern, inner, group.attributes.empty() ? out : group.children);
        } catch (BakeError& error) {
            error.addOrigin("placed", source.place);
            throw;
        }
        if (!group.attributes.empty())
            out.push_back(std::move(group));
    }

    /// Sets the template's parameters in `inner`, and returns a group with the call's other attributes.
    static Element passArguments(const Element& call, const Scope& outer, const Element& pattern, Scope& inner)
    {
        Element group{.name = "g", .place = call.place};
        for (const auto& [name, text] : call.attributes) {
            const Value value = interpolate(text, outer, call.place);
            // A parameter goes before a group attribute of the same name. An id on the template
            // only names it, so an id in the call belongs to the group.
            if (name != "id" && pattern.find(name))
                inner.set(name, value);
            else if (std::ranges::count(kGroupAttributes, name))
                group.attributes.push_back({name, value.text()});
            else if (name != "template")
                throw BakeError(call.place, unknown("parameter", name, parametersOf(pattern)));
        }
        // Fallbacks come after the given arguments and are worked out among them: with w="4"
        // h="{w}" on the template, a call with w="6" gets 6 for h too.
        for (const auto& [name, fallback] : pattern.attributes)
            if (name != "id" && !call.find(name))
                inner.set(name, interpolate(fallback, inner, pattern.place));
        return group;
    }

    static Words parametersOf(const Element& pattern)
    {
        Words names = keysOf(pattern.attributes);
        std::erase(names, "id");
        return names;
    }

    void slot(const Element& source, Context& context, Elements& out)
    {
        if (!context.caller)
            throw BakeError(source.place, "<slot/> belongs in a <template>");
        Context inner = context;
        // The children were written at the call, so they need the caller's names besides those of
        // the template.
        inner.scope = context.callerContext->scope.over(context.scope);
        // Goes one call further out: a slot among these children means that of the template in
        // which the call itself stands. Without this step it would expand the same children
        // without end.
        inner.caller = context.callerContext->caller;
        inner.callerContext = context.callerContext->callerContext;
        expandChildren(*context.caller, inner, out);
    }

    void repeat(const Element& source, Context& context, Elements& out)
    {
        const Element loop = head(source, context.scope);
        loop.allowOnly("var count in");
        Words values = split(loop.get("in", ""));
        // Without a list the values are 0, 1, 2 and so on. A count of 2.5 rounds to 3, and one of
        // 0 or less gives no rounds.
        if (!loop.find("in"))
            for (long k = 0, count = std::lround(loop.numbers("count", 1).front()); k < count; ++k)
                values.push_back(std::to_string(k));
        for (const std::string& value : values) {
            Context inner = withNewUid(context);
            inner.scope.set(loop.get("var", ""), value);
            expandChildren(source, inner, out);
        }
    }

    void choose(const Element& source, Context& context, Elements& out)
    {
        if (holds(source.require("test"), context.scope, source.place))
            expandChildren(source, context, out);
    }

    void picture(const Element& source, Context& context, Elements&)
    {
        if (context.isIncluded || m_detail != Detail::Full)
            return;
        DrawnPicture& picture = m_drawing.pictures.emplace_back();
        Context inner = withNewUid(context);
        inner.anchors = &picture.anchors;
        // Filling the picture also collects its anchors, so they can be checked only afterwards.
        picture.art = filled(source, inner);
        checkAnchors(picture.anchors, picture.art.get("figure", ""), source.place, "picture");
    }

    void sheet(const Element& source, Context& context, Elements&)
    {
        if (context.isIncluded)
            return;
        const Element header = head(source, context.scope);
        header.allowOnly("name scale density figure");
        Sheet sheet{header.require("name"), source.place, header.number("density", 1)};
        if (sheet.density < 1)
            throw BakeError(source.place, "the density is at least 1");
        // The copy points at the local sheet, which is therefore moved into the drawing only when
        // the children are done. Plain elements among them become definitions of this sheet alone.
        Context inner = context;
        inner.sheet = &sheet;
        inner.anchors = &sheet.anchors;
        inner.sheetScale = header.number("scale", 1);
        expandChildren(source, inner, sheet.definitions);
        checkAnchors(sheet.anchors, header.get("figure", ""), sheet.place, "sheet");
        m_drawing.sheets.push_back(std::move(sheet));
    }

    void anchor(const Element& source, Context& context, Elements&)
    {
        if (!context.anchors)
            throw BakeError(source.place, "an <anchor> belongs directly in a <sheet> or a <picture>");
        const Element header = head(source, context.scope);
        header.allowOnly("name at size");
        const std::string& name = header.require("name");
        const char* const form = std::ranges::count(anchor::kSizes, name) ? "size" : "at";
        const auto pair = header.numbers(form, 2);
        std::vector<Anchor>& anchors = *context.anchors;
        if (std::ranges::count(anchors, name, &Anchor::name))
            throw BakeError(source.place, fmt::format("the drawing already has an anchor \"{}\"", name));
        anchors.push_back({name, pair[0], pair[1], source.place});
    }

    /// Code reads the anchors that a sheet's or a picture's figure needs, and only those.
    static void checkAnchors(const std::vector<Anchor>& anchors, const std::string& figureName, const Place& place,
                             std::string_view holder)
    {
        if (figureName.empty()) {
            if (!anchors.empty())
                throw BakeError(anchors.front().place,
                                fmt::format("only the {} of a figure has anchors: say which", holder));
            return;
        }
        const anchor::Figure* figure = anchor::findFigure(figureName);
        if (!figure)
            throw BakeError(place, fmt::format("no figure is called \"{}\"", figureName));
        // Checked both ways: a missing anchor is reported at the sheet or picture, a needless one
        // at the anchor itself.
        for (const std::string_view needed : figure->needed)
            if (!std::ranges::count(anchors, needed, &Anchor::name))
                throw BakeError(place, fmt::format("the {} lacks the anchor \"{}\"", figureName, needed));
        for (const Anchor& given : anchors)
            if (!std::ranges::count(figure->needed, given.name))
                throw BakeError(given.place,
                                fmt::format("nothing reads an anchor \"{}\" of a {}", given.name, figureName));
    }

    void frame(const Element& source, Context& context, Elements&)
    {
        if (!context.sheet)
            throw BakeError(source.place, "a <frame> belongs directly in a <sheet>");
        // Checked before any expression is worked out, as those of a counted frame may use i, t or
        // phase, which are set only below.
        source.allowOnly("id pivot count blank coarse");
        if (!source.find("count"))
            return addFrame(source, withNewUid(context), "");
        const Value written = interpolate(source.require("count"), context.scope, source.place);
        const double count = std::round(toNumber(written.text(), source.place));
        for (int i = 0; i < count; ++i) {
            Context inner = withNewUid(context);
            // With a count of 4, t runs 0, 1/3, 2/3, 1 and phase runs 0, 0.25, 0.5, 0.75. So t
            // reaches its end, while phase stops one step short, and a cycle does not show its
            // first picture twice. The ids end in .0 to .3.
            inner.scope.set("i", i);
            inner.scope.set("t", i / std::max(count - 1, 1.0));
            inner.scope.set("phase", i / count);
            addFrame(source, inner, fmt::format(".{}", i));
        }
    }

    void addFrame(const Element& source, Context context, const std::string& suffix)
    {
        // The context is a copy, so clearing the sheet and the anchors affects only the content of
        // this frame.
        Sheet& sheet = *std::exchange(context.sheet, nullptr);
        context.anchors = nullptr;
        const Element header = head(source, context.scope);
        const std::string id = header.require("id") + suffix;
        if (std::ranges::count(sheet.frames, id, &Frame::id))
            throw BakeError(source.place, fmt::format("the sheet already has a picture \"{}\"", id));

        const auto pivot = header.find("pivot") ? header.numbers("pivot", 2) : std::vector{0.0, 0.0};
        const double scale = context.sheetScale;
        Element art{.name = "g", .place = source.place};
        // SVG applies the last transform first: the pivot moves to the origin, then everything is
        // scaled. With pivot 10 20 and scale 0.5, the point 14 20 goes to 4 0 and then to 2 0.
        art.attributes.push_back({"transform", fmt::format("scale({}) translate({} {})", scale, -pivot[0], -pivot[1])});
        if (m_detail == Detail::Full)
            expandChildren(source, context, art.children);
        const bool mayBeBlank = Value(header.get("blank", "false")).isTrue();
        const int coarse = Value(header.get("coarse", "false")).isTrue() ? 2 : 1;
        sheet.frames.push_back({id, pivot[0] * scale, pivot[1] * scale, mayBeBlank, coarse, std::move(art)});
    }

    Sources& m_sources;
    Detail m_detail;
    Drawing m_drawing;
    // A deque, as adding a file must not move the trees that the templates and callers point into.
    std::deque<Element> m_files;
    std::map<std::string, Scope> m_included; ///< The names that each included file leaves behind.
    std::map<std::string, const Element*> m_templates;
    int m_uid = 0;
};

} // namespace

// Each drawing gets a new Expander, so no template, name or uid carries over from another. The
// result holds copies of the elements, and so outlives the parsed files.
Drawing readDrawing(const std::string& path, Sources& sources, Detail detail)
{
    return Expander(sources, detail).read(path);
}

} // namespace vb::bake
