#include "bake/Text.h"
#include "bake/Workers.h"
#include "bake/draw/Affine.h"
#include "bake/draw/Bakers.h"
#include "bake/draw/Bitmap.h"
#include "bake/draw/Composer.h"
#include "utils/FigureAnchors.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace vb::bake {
namespace {

/// The elements that a still may stand in: groups, and masks that stand beside what they mask.
const Words kStillHolders = split("g a switch mask");

/// The elements that draw nothing by themselves.
const Words kDefinitions = split("defs filter mask clipPath linearGradient radialGradient pattern symbol marker style");

/// What a still takes from the elements that hold it, for it is drawn apart: where they put it, and the properties
/// that its content would inherit from them.
const Words kInherited = split("transform class fill fill-opacity fill-rule stroke stroke-width stroke-opacity "
                               "stroke-linecap stroke-linejoin stroke-dasharray stroke-dashoffset stroke-miterlimit "
                               "color font-family font-size font-weight font-style text-anchor letter-spacing "
                               "visibility paint-order color-interpolation-filters");

View viewOf(const Element& picture, double width, double height)
{
    if (picture.find("view")) {
        const auto view = picture.numbers("view", 4);
        return {view[0], view[1], view[2], view[3]};
    }
    if (!picture.find("origin"))
        return {0, 0, width, height};
    if (picture.require("origin") != "center")
        throw BakeError(picture.place, "origin can only be \"center\"; for any other, give a view");
    return {-width / 2, -height / 2, width, height};
}

int pixelsFor(double length, const Element& picture)
{
    const double pixels = std::round(length * picture.number("scale", 1));
    if (pixels < 1 || pixels > kLargestTexture)
        throw BakeError(picture.place,
                        fmt::format("a side of {} pixels is not within 1 to {}", pixels, kLargestTexture));
    return static_cast<int>(pixels);
}

std::string base64(std::string_view bytes)
{
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t at = 0; at < bytes.size(); at += 3) {
        const size_t left = std::min<size_t>(3, bytes.size() - at);
        uint32_t group = 0;
        for (size_t k = 0; k < 3; ++k)
            group = group << 8 | (k < left ? uint8_t(bytes[at + k]) : 0);
        for (size_t k = 0; k < 4; ++k)
            text += k <= left ? kDigits[group >> (18 - 6 * k) & 63] : '=';
    }
    return text;
}

/// A part of a picture drawn apart, and shown as a picture of its own.
struct Still {
    size_t key = 0;
    std::string svg;
    Place place;
};

/// What drawing one picture takes.
struct Plan {
    const Element* picture = nullptr;
    std::string name;
    View view;
    int width = 0;
    int height = 0;
    Bitmap::Texts texts; ///< Its size in drawing units, as the game shows it unless told otherwise, and its anchors.
    std::string svg;     ///< With a placeholder for each still.
    std::vector<Still> stills;
};

std::string placeholderOf(size_t key)
{
    return fmt::format("still:{:016x}", key);
}

void collectReferences(const Element& element, std::set<std::string>& ids)
{
    for (const auto& [name, value] : element.attributes)
        if (name.ends_with("href") && value.starts_with('#'))
            ids.insert(value.substr(1));
    for (const Element& child : element.children)
        collectReferences(child, ids);
}

bool showsCharacters(const Element& element)
{
    return element.name == "figure" || element.name == "sprite" ||
           std::ranges::any_of(element.children, showsCharacters);
}

void collectIds(const Element& element, std::set<std::string>& ids)
{
    if (const std::string* id = element.find("id"))
        ids.insert(*id);
    for (const Element& child : element.children)
        collectIds(child, ids);
}

void collectUrls(const Element& element, std::set<std::string>& ids)
{
    for (const auto& [name, value] : element.attributes)
        for (size_t at = value.find("url(#"); at != value.npos; at = value.find("url(#", at + 1))
            ids.insert(value.substr(at + 5, value.find(')', at) - at - 5));
    for (const Element& child : element.children)
        collectUrls(child, ids);
}

/// The ids that `element` refers to, through href or url().
void collectUses(const Element& element, std::set<std::string>& ids)
{
    collectReferences(element, ids);
    collectUrls(element, ids);
}

/// In a picture that shows characters, makes a still of the scenery behind them: the parts before the first that shows
/// one. A change to a character then draws again only what shows it. Scenery that shares an id with the rest stays.
void takeBackdrop(Element& art)
{
    auto front = std::ranges::find_if(art.children, showsCharacters);
    // A template often defines what its group uses just before the group.
    while (front != art.children.begin() && std::ranges::count(kDefinitions, std::prev(front)->name))
        --front;
    if (front == art.children.begin() || front == art.children.end())
        return;
    std::set<std::string> ownedBehind, usedBehind, ownedInFront, usedInFront;
    for (auto part = art.children.begin(); part != art.children.end(); ++part) {
        collectIds(*part, part < front ? ownedBehind : ownedInFront);
        collectUses(*part, part < front ? usedBehind : usedInFront);
    }
    // A side may hold its own copy of what it uses, as templates that are placed alike do.
    const auto isShared = [](const std::set<std::string>& uses, const std::set<std::string>& own,
                             const std::set<std::string>& others) {
        return std::ranges::any_of(uses,
                                   [&](const std::string& id) { return others.contains(id) && !own.contains(id); });
    };
    if (isShared(usedInFront, ownedInFront, ownedBehind) || isShared(usedBehind, ownedBehind, ownedInFront))
        return;
    Element backdrop{.name = "still", .place = art.children.front().place};
    std::move(art.children.begin(), front, std::back_inserter(backdrop.children));
    art.children.erase(art.children.begin(), front);
    art.children.insert(art.children.begin(), std::move(backdrop));
}

/// Replaces the stills below a picture's art by pictures of them, which are made later.
class StillTaker {
public:
    StillTaker(Plan& plan, Composer& composer, const Element& art) : m_plan(plan), m_composer(composer)
    {
        collectReferences(art, m_repeated);
    }

    void take(Element& parent, const Affine& place, bool isHeld, bool isFiltered)
    {
        for (Element& child : parent.children) {
            if (child.name == "still" && isFiltered) {
                // Through a filter around it, the rasteriser can lose the picture of a still, so it is drawn in place.
                drawInPlace(child);
            } else if (child.name == "still") {
                takeStill(child, place, isHeld);
                continue;
            }
            const std::string* transform = child.find("transform");
            m_holders.push_back(&child);
            take(child, transform ? place * parseTransform(*transform, child.place) : place,
                 isHeld && std::ranges::count(kStillHolders, child.name), isFiltered || child.find("filter"));
            m_holders.pop_back();
        }
    }

private:
    /// Makes groups of `element`, if it is a still, and of the stills below it.
    static void drawInPlace(Element& element)
    {
        if (element.name == "still") {
            element.allowOnly("");
            element.name = "g";
        }
        for (Element& child : element.children)
            drawInPlace(child);
    }

    void takeStill(Element& still, const Affine& place, bool isHeld)
    {
        still.allowOnly("");
        if (!isHeld)
            throw BakeError(still.place, "a still can stand only in groups and masks");
        for (const Element* holder : m_holders)
            if (const std::string* id = holder->find("id"); id && m_repeated.contains(*id))
                throw BakeError(still.place, fmt::format("a still cannot stand in \"{}\", which is used again", *id));

        // Stills within it are pictures of their own, which it shows.
        take(still, place, true, false);
        Element art{.name = "g", .children = std::move(still.children), .place = still.place};
        for (auto holder = m_holders.rbegin(); holder != m_holders.rend(); ++holder) {
            Element wrapper{.name = "g", .place = (*holder)->place};
            for (const Element::Attribute& attribute : (*holder)->attributes)
                if (std::ranges::count(kInherited, attribute.name))
                    wrapper.attributes.push_back(attribute);
            wrapper.children.push_back(std::move(art));
            art = std::move(wrapper);
        }
        const View& view = m_plan.view;
        Still& made = m_plan.stills.emplace_back(Still{.svg = m_composer.compose(art), .place = still.place});
        made.key = std::hash<std::string>()(fmt::format("{} {} {} {} {} {}\n{}", m_plan.width, m_plan.height, view.x,
                                                        view.y, view.width, view.height, made.svg));

        // The picture of the still covers the whole view, whatever the groups around it do to place it.
        still = Element{.name = "image",
                        .attributes = {{"x", formatNumber(view.x)},
                                       {"y", formatNumber(view.y)},
                                       {"width", formatNumber(view.width)},
                                       {"height", formatNumber(view.height)},
                                       {"preserveAspectRatio", "none"},
                                       {"transform", place.inverse(still.place).svg()},
                                       {"href", placeholderOf(made.key)}},
                        .place = still.place};
    }

    Plan& m_plan;
    Composer& m_composer;
    std::set<std::string> m_repeated; ///< Ids that a <use> draws again, elsewhere.
    std::vector<const Element*> m_holders;
};

/// In the units that the picture shows in, from its centre, where the game places it.
/// A point is measured from the picture's centre, where the game places it; a size is only scaled.
std::string anchorText(const Anchor& anchor, const View& view, double width, double height)
{
    const bool isPoint = !std::ranges::count(anchor::kSizes, anchor.name);
    const double x = (anchor.x - (isPoint ? view.x + view.width / 2 : 0)) * width / view.width;
    const double y = (anchor.y - (isPoint ? view.y + view.height / 2 : 0)) * height / view.height;
    return fmt::format("{} {} {}", anchor.name, x, y);
}

Plan planFor(const DrawnPicture& drawn, Composer& composer)
{
    const Element& picture = drawn.art;
    picture.allowOnly("name size scale origin view blank figure");
    Plan plan{.picture = &picture, .name = picture.require("name")};
    if (!plan.name.ends_with(".png") && !plan.name.ends_with(".jpg"))
        throw BakeError(picture.place, fmt::format("\"{}\" should end in .png or .jpg", plan.name));
    const auto size = picture.numbers("size", 2);
    plan.view = viewOf(picture, size[0], size[1]);
    plan.width = pixelsFor(size[0], picture);
    plan.height = pixelsFor(size[1], picture);
    plan.texts.emplace_back("Size", fmt::format("{} {}", size[0], size[1]));
    plan.texts.emplace_back("Drawing", fmt::format("{}:{}", picture.place.file, picture.place.line));
    for (const Anchor& anchor : drawn.anchors)
        plan.texts.emplace_back("Anchor", anchorText(anchor, plan.view, size[0], size[1]));

    Element art{.name = "g", .children = picture.children};
    takeBackdrop(art);
    StillTaker(plan, composer, art).take(art, {}, true, false);
    plan.svg = composer.compose(art);
    return plan;
}

/// `svg` with the pictures of the stills that it shows, drawn unless they are kept.
std::string withStills(std::string svg, const Plan& plan, const Sources& sources, const Easels& easels)
{
    for (const Still& still : plan.stills) {
        const std::string placeholder = placeholderOf(still.key);
        if (svg.find(placeholder) == svg.npos)
            continue;
        const std::string png = sources.still(still.key, [&] {
            Bitmap layer(plan.width, plan.height);
            layer.draw(withStills(still.svg, plan, sources, easels), plan.view, still.place, easels);
            return layer.png();
        });
        const std::string uri = "data:image/png;base64," + base64(png);
        for (size_t at = svg.find(placeholder); at != svg.npos; at = svg.find(placeholder, at + uri.size()))
            svg.replace(at, placeholder.size(), uri);
    }
    return svg;
}

Output render(const Plan& plan, const Sources& sources, const Easels& easels)
{
    const View& view = plan.view;
    Output output{.path = "graphics/" + plan.name};
    std::string texts;
    for (const auto& [keyword, text] : plan.texts)
        texts += fmt::format("{}:{};", keyword, text);
    output.recipe = std::hash<std::string>()(fmt::format("{} {} {} {} {} {} {}\n{}", plan.width, plan.height, texts,
                                                         view.x, view.y, view.width, view.height, plan.svg));
    for (const Still& still : plan.stills)
        output.stills.push_back(still.key);
    if (auto kept = sources.madeBefore(output.path, output.recipe)) {
        output.bytes = std::move(*kept);
        return output;
    }

    Bitmap image(plan.width, plan.height);
    image.draw(withStills(plan.svg, plan, sources, easels), view, plan.picture->place, easels);
    if (image.ink().isEmpty() && plan.picture->get("blank", "false") != "true")
        throw BakeError(plan.picture->place, fmt::format("\"{}\" renders empty", plan.name));
    output.bytes = plan.name.ends_with(".png") ? image.png(plan.texts) : image.jpeg(plan.texts);
    return output;
}

} // namespace

std::vector<Output> bakePictures(const Drawing& drawing, Library& library, const Sources& sources, Workers& workers)
{
    Composer composer(library, drawing);
    std::vector<Plan> plans;
    for (const DrawnPicture& picture : drawing.pictures)
        plans.push_back(planFor(picture, composer));

    std::vector<Output> outputs(plans.size());
    workers.forEach(plans.size(), [&](size_t k) { outputs[k] = render(plans[k], sources, workers.easels()); });
    return outputs;
}

} // namespace vb::bake
