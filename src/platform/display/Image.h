#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Style.h"

#include <string>

namespace vb {

struct Texture;

/// A box of one colour, centred on its origin.
class Rectangle : public DisplayObject {
public:
    Rectangle(Display& display, Size size) : DisplayObject(display), m_size(size) {}

    Color fill;
    BlendMode blendMode = BlendMode::Normal;

    void setSize(Size size);
    Size size() const { return m_size; }
    Bounds localBounds() const override { return Bounds::centred(m_size); }

protected:
    void draw(std::vector<Quad>& quads, const Transform& toPixels, float opacity) override;

private:
    Size m_size;
};

/// A rectangle that shows a picture file, tinted by its fill.
class Image : public Rectangle {
public:
    Image(Display& display, std::string path);

    const std::string& path() const { return m_path; }

protected:
    void draw(std::vector<Quad>& quads, const Transform& toPixels, float opacity) override;

private:
    std::string m_path;
    std::shared_ptr<const Texture> m_texture;
};

} // namespace vb
