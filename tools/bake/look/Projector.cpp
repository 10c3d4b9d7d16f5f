/*
 * Poses a character's sprite on a headless stage and copies the rendered pixels into cairo
 * surfaces. The stage holds a background and a movable group with the origin's lines and the
 * sprite. Callers choose a clip through load or measure, then call shoot with a frame and a cell,
 * usually one that measure gave. Both measure and shoot change the sprite's frame, and shoot also
 * moves the group.
 */
#include "bake/look/Projector.h"

#include "bake/look/Strip.h"
#include "platform/display/Image.h"

namespace vb::bake {
namespace {

constexpr int kMargin = 8;
constexpr float kLineOpacity = 0.25F;

} // namespace

Projector::Projector(const Strip& strip, Size screen)
    : m_headless({.contentSize = screen}, {.resources = strip.assets}),
      m_scheduler(m_headless.platform.clock, m_headless.platform.events),
      m_spriteManager(strip.assets, m_headless.platform.display.textures, m_scheduler, m_headless.platform.log)
{
    const Palette palette = Palette::of(strip.isDark);
    Display& display = m_headless.platform.display;
    display.stage.addRectangle(display.contentBounds(), palette.panel);
    m_origin = &display.stage.addGroup();
    m_origin->addRectangle({-screen.width, 0, screen.width, 1}, palette.ink, kLineOpacity);
    m_origin->addRectangle({0, -screen.height, 1, screen.height}, palette.ink, kLineOpacity);
    // No clip is chosen yet; that is left to load.
    m_sprite = &m_origin->add<Sprite>(m_spriteManager, strip.character, "");
    m_sprite->setScale(static_cast<float>(strip.zoom));
}

Box Projector::measure(const std::string& clip, const std::vector<int>& frames)
{
    load(clip);
    // Starting from the origin keeps it in the box even if the pictures lie far from it.
    Bounds all = Bounds::centred({});
    for (const int frame : frames) {
        m_sprite->setFrame(frame);
        // The mapping to the parent includes the zoom, so the box is in screen pixels relative to
        // the origin.
        all.include(m_sprite->toParent()(m_sprite->localBounds()));
    }
    // The casts drop fractions, such as -30.6 to -30; the margin makes up for that.
    return Box{int(all.xMin), int(all.yMin), int(all.size().width), int(all.size().height)}.grown(kMargin);
}

Surface Projector::shoot(int frame, const Box& cell)
{
    // Brings the cell's top left to the screen's corner: a cell.x of -38 puts the origin at 38.
    m_origin->setPosition({float(-cell.x), float(-cell.y)});
    m_sprite->setFrame(frame);
    const Screenshot screenshot = m_headless.screenshot();

    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, cell.width, cell.height));
    // The format takes 32 bits a pixel, so rows follow one another without padding and one running
    // pointer will do.
    auto* pixel = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface.get()));
    for (int y = 0; y < cell.height; ++y)
        for (int x = 0; x < cell.width; ++x) {
            const Color color = screenshot.at(x, y);
            *pixel++ = color.r << 16 | color.g << 8 | color.b;
        }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

} // namespace vb::bake
