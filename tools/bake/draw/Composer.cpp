/*
 * Writes a piece of a drawing as SVG that carries its own definitions. compose() starts an empty
 * page, and addArt() and adapt() copy the art into it under new names; a reference to a shared id
 * leads through addDefinition(), which puts the definition on the page first. Figures and sprites
 * become uses of frames, which a guest composer for their sheet writes to the same page. Composers
 * keep pointers into the drawing and the sheet, so both must outlive them.
 */
#include "bake/draw/Composer.h"

#include "bake/Library.h"
#include "bake/draw/Figure.h"

#include <fmt/core.h>

#include <functional>

namespace vb::bake {
namespace {

// Counts the sheets nested below the drawing itself, so sheets that show each other end in an
// error rather than in endless recursion.
constexpr int kDeepestGuest = 8;

/// `text` with the id in each url(#id) replaced.
std::string renameUrls(std::string text, const std::function<std::string(const std::string&)>& rename)
{
    constexpr std::string_view kOpening = "url(#";
    for (size_t start = text.find(kOpening); start != text.npos; start = text.find(kOpening, start)) {
        start += kOpening.size();
        const size_t length = text.find(')', start) - start;
        text.replace(start, length, rename(text.substr(start, length)));
    }
    return text;
}

// A dot starts a class only outside braces; inside, it may belong to a number. With the prefix
// "_birds-", ".wing{opacity:.5}" becomes "._birds-wing{opacity:.5}".
std::string prefixSelectors(const std::string& css, const std::string& prefix)
{
    std::string result;
    bool isInRule = false;
    for (const char letter : css) {
        result += letter;
        if (letter == '{' || letter == '}')
            isInRule = letter == '{';
        else if (letter == '.' && !isInRule)
            result += prefix;
    }
    return result;
}

std::string prefixClasses(const std::string& classes, const std::string& prefix)
{
    std::string result;
    for (const std::string& name : split(classes))
        result.append(prefix).append(name).append(" ");
    return result;
}

std::string xmlOf(const Element& element)
{
    std::string xml;
    element.appendXml(xml);
    return xml;
}

} // namespace

/// The <defs> of the SVG in the making.
struct Composer::Page {
    std::string xml;
    // What is already in the XML, or on its way there: a name goes in before its content is built,
    // so definitions that refer to each other in a circle come to an end.
    std::set<std::string> present;
};

// Later definitions win over earlier ones in soleOwner(), so those of the sheet are shared last. A
// depth above 0 needs a sheet, whose name makes the prefix.
Composer::Composer(Library& library, const Drawing& drawing, const Sheet* sheet, int depth)
    : m_library(library), m_sheet(sheet), m_depth(depth), m_prefix(depth ? fmt::format("_{}-", sheet->name) : "")
{
    for (const Element& definition : drawing.definitions)
        share(definition);
    if (sheet)
        for (const Element& definition : sheet->definitions)
            share(definition);
}

std::string Composer::compose(const Element& art)
{
    Page page;
    addArt(art, "_art", page);
    return fmt::format("<defs>{}</defs><use href=\"#_art\"/>", page.xml);
}

void Composer::share(const Element& definition)
{
    if (definition.name == "style")
        m_styles.push_back(&definition);
    else if (const std::string* id = definition.find("id"))
        m_sharedIds[*id].push_back(&definition);
    // A definition inside another can be referred to by itself; then only that inner element is
    // copied.
    for (const Element& child : definition.children)
        share(child);
}

void Composer::collectIds(const Element& element, Ids& ids)
{
    if (const std::string* id = element.find("id"))
        ids[*id].push_back(&element);
    for (const Element& child : element.children)
        collectIds(child, ids);
}

/// A file may redefine an id of a file that it includes, but within one file an id means one thing.
const Element& Composer::soleOwner(const std::vector<const Element*>& owners, const std::string& id)
{
    const Element& last = *owners.back();
    for (const Element* other : owners)
        if (other != &last && other->place.file == last.place.file && xmlOf(*other) != xmlOf(last))
            throw BakeError(last.place, fmt::format("the id \"{}\" already names something else, from line {} (in a "
                                                    "template or a repeat, end it with {{uid}})",
                                                    id, other->place.line));
    return last;
}

void Composer::addArt(const Element& art, const std::string& artId, Page& page)
{
    if (!page.present.insert(artId).second)
        return;
    addStyles(page);
    Ids ownIds;
    collectIds(art, ownIds);
    // adapt() writes the shared definitions that the art refers to into the page before the art
    // itself is appended.
    Element group = adapt(art, ownIds, artId + "-", page);
    group.attributes.push_back({"id", artId});
    group.appendXml(page.xml);
}

/// A copy under the page's names. What it refers to outside `ownIds` is added to the page.
Element Composer::adapt(const Element& source, const Ids& ownIds, const std::string& ownPrefix, Page& page)
{
    if (source.name == "style")
        return {.name = "style", .children = {{.text = adaptStyle(source, page)}}};

    const auto resolve = [&](const std::string& id) {
        // An id within the piece hides a shared one of that name. In frame 3 of a guest sheet
        // "birds", "glow" becomes "_birds-_3-glow", so equal ids in two frames stay apart.
        const auto own = ownIds.find(id);
        if (own == ownIds.end())
            return addDefinition(id, source.place, page);
        soleOwner(own->second, id);
        return ownPrefix + id;
    };
    if (source.name == "still")
        throw BakeError(source.place, "a still can stand only in a picture");
    const bool isReference = source.name == "figure" || source.name == "sprite";
    // A reference keeps its attributes on the group that replaces it, but its children are
    // dropped.
    Element copy = isReference ? drawOut(source, page) : Element{.name = source.name, .text = source.text};
    for (const auto& [name, value] : source.attributes) {
        if (name == "id")
            copy.attributes.push_back({name, ownPrefix + value});
        else if (name == "class")
            copy.attributes.push_back({name, prefixClasses(value, m_prefix)});
        else if (name.ends_with("href") && value.starts_with('#'))
            copy.attributes.push_back({"href", '#' + resolve(value.substr(1))});
        else
            copy.attributes.push_back({name, renameUrls(value, resolve)});
    }
    if (!isReference)
        for (const Element& child : source.children)
            copy.children.push_back(adapt(child, ownIds, ownPrefix, page));
    return copy;
}

/// Returns the id that the definition has on the page.
std::string Composer::addDefinition(const std::string& id, const Place& wantedAt, Page& page)
{
    const auto owners = m_sharedIds.find(id);
    if (owners == m_sharedIds.end())
        throw BakeError(wantedAt, unknown("id", id, keysOf(m_sharedIds)));
    // Serves both as the key of the definition on the page and as the prefix of the ids inside it:
    // "drop" for a guest sheet "birds" ends up as "_birds-drop-drop".
    const std::string prefix = m_prefix + id + "-";
    if (page.present.insert(prefix).second) {
        const Element& definition = soleOwner(owners->second, id);
        Ids ownIds;
        collectIds(definition, ownIds);
        adapt(definition, ownIds, prefix, page).appendXml(page.xml);
    }
    return prefix + id;
}

void Composer::addStyles(Page& page)
{
    // A page takes the styles once for a prefix, however many frames of the sheet it shows.
    if (page.present.insert(m_prefix + " styles").second)
        for (const Element* style : m_styles)
            adapt(*style, {}, "", page).appendXml(page.xml);
}

std::string Composer::adaptStyle(const Element& style, Page& page)
{
    return renameUrls(prefixSelectors(style.innerText(), m_prefix),
                      [&](const std::string& id) { return addDefinition(id, style.place, page); });
}

Element Composer::drawOut(const Element& reference, Page& page)
{
    const Figure figure = readFigure(reference, m_library);
    Element group{.name = "g"};
    // Later layers are painted over earlier ones, so their order must be kept.
    for (const Figure::Layer& layer : figure.layers) {
        Element& use = group.children.emplace_back(useFrame(figure.sheet, layer.frame, reference.place, page));
        use.attributes.push_back({"transform", layer.transform});
        use.attributes.push_back({"opacity", formatNumber(layer.opacity)});
    }
    return group;
}

Element Composer::useFrame(const std::string& sheet, size_t frame, const Place& wantedAt, Page& page)
{
    if (m_depth == kDeepestGuest)
        throw BakeError(wantedAt, "figures and sprites are nested too deeply");
    // A guest is made on first use and then kept. It needs full detail, since otherwise the frames
    // have no content.
    auto& guest = m_guests[sheet];
    if (!guest) {
        const auto found = m_library.sheet(sheet, Detail::Full, wantedAt);
        guest = std::make_unique<Composer>(m_library, found.drawing, &found.sheet, m_depth + 1);
    }
    // The id depends on the sheet's name and the frame alone, so a frame that is wanted again,
    // even through another guest, is written to the page once.
    const std::string id = fmt::format("{}_{}", guest->m_prefix, frame);
    guest->addArt(guest->m_sheet->frames[frame].art, id, page);
    return {.name = "use", .attributes = {{"href", '#' + id}}};
}

} // namespace vb::bake
