#include "bake/Workers.h"
#include "bake/draw/Bakers.h"
#include "bake/draw/Bitmap.h"
#include "bake/draw/Composer.h"

#include <fmt/core.h>

#include <cmath>

namespace vb::bake {
namespace {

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

Output render(const Element& picture, const std::string& svg, const Sources& sources, const Easels& easels)
{
    picture.allowOnly("name size scale origin view blank");
    const std::string& name = picture.require("name");
    if (!name.ends_with(".png") && !name.ends_with(".jpg"))
        throw BakeError(picture.place, fmt::format("\"{}\" should end in .png or .jpg", name));

    const auto size = picture.numbers("size", 2);
    const View view = viewOf(picture, size[0], size[1]);
    const int width = pixelsFor(size[0], picture);
    const int height = pixelsFor(size[1], picture);
    Output output{.path = "graphics/" + name};
    output.recipe = std::hash<std::string>()(
        fmt::format("{} {} {} {} {} {}\n{}", width, height, view.x, view.y, view.width, view.height, svg));
    if (auto kept = sources.madeBefore(output.path, output.recipe)) {
        output.bytes = std::move(*kept);
        return output;
    }

    Bitmap image(width, height);
    image.draw(svg, view, picture.place, easels);
    if (image.ink().isEmpty() && picture.get("blank", "false") != "true")
        throw BakeError(picture.place, fmt::format("\"{}\" renders empty", name));
    output.bytes = name.ends_with(".png") ? image.png() : image.jpeg();
    return output;
}

} // namespace

std::vector<Output> bakePictures(const Drawing& drawing, Library& library, const Sources& sources, Workers& workers)
{
    Composer composer(library, drawing);
    std::vector<std::string> svgs;
    for (const Element& picture : drawing.pictures)
        svgs.push_back(composer.compose({.name = "g", .children = picture.children}));

    std::vector<Output> outputs(svgs.size());
    workers.forEach(svgs.size(),
                    [&](size_t k) { outputs[k] = render(drawing.pictures[k], svgs[k], sources, workers.easels()); });
    return outputs;
}

} // namespace vb::bake
