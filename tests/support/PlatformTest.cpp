/*
 * Sets up a headless tablet whose folders are one temporary directory, and fills that with the
 * files and pictures a test needs.
 */
#include "support/PlatformTest.h"

#include "platform/sdl/SdlPointer.h"
#include "support/Directories.h"

#include <SDL_image.h>

#include <fstream>

namespace vb::test {

PlatformTest::PlatformTest() : Headless(Device::tablet(), {path(), path()}), stage(platform.display.stage)
{
    std::filesystem::create_directory_symlink(assetsDirectory() / "fonts", path() / "fonts");
}

void PlatformTest::writeFile(const std::string& name, std::string_view bytes)
{
    std::filesystem::create_directories((path() / name).parent_path());
    std::ofstream(path() / name) << bytes;
}

void PlatformTest::writeHalfPicture(const std::string& name, int width, int height)
{
    // SDL clears a new surface to zeros, so the right half stays transparent in a PNG and black in
    // a JPEG.
    const SurfacePointer picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGBA32));
    const SDL_Rect leftHalf{0, 0, width / 2, height};
    SDL_FillRect(picture.get(), &leftHalf, 0xffffffff);
    // Writes an empty file first for the sake of its folders, which SDL_image does not create.
    writeFile(name, "");
    constexpr int kJpegQuality = 90;
    if (name.ends_with(".jpg"))
        IMG_SaveJPG(picture.get(), (path() / name).c_str(), kJpegQuality);
    else
        IMG_SavePNG(picture.get(), (path() / name).c_str());
}

} // namespace vb::test
