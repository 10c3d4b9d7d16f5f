#include "platform/display/Textures.h"

#include "platform/display/PictureHeader.h"

#include <fmt/core.h>

namespace vb {
namespace {

/// Twice the longest side of any picture of the game. The size comes from the file's header, as the decoder reads it,
/// and a larger one would be trusted with all the memory that its pixels ask for.
constexpr float kLongestSide = 4096;

} // namespace

bool Textures::exists(const std::string& path) const
{
    return std::filesystem::is_regular_file(m_resources / path);
}

std::shared_ptr<const Texture> Textures::load(const std::string& path)
{
    auto& shared = m_files[path];
    if (auto texture = shared.lock())
        return texture;

    auto size = readPictureFacts(m_resources / path);
    if (!size) {
        m_log.print("ERROR : cannot load " + path);
        m_log.missing(AssetKind::Picture, path);
        return nullptr;
    }
    if (size->pixels.width > kLongestSide || size->pixels.height > kLongestSide) {
        m_log.print(fmt::format("ERROR : {} is {} x {} pixels, larger than any picture of the game", path,
                                size->pixels.width, size->pixels.height));
        m_log.missing(AssetKind::Picture, path);
        return nullptr;
    }
    auto texture = make(m_resources / path, size->pixels);
    texture->shown = size->shown.value_or(size->pixels);
    texture->anchors = std::move(size->anchors);
    texture->drawing = std::move(size->drawing);
    shared = texture;
    return texture;
}

std::vector<const Texture*> Textures::files() const
{
    std::vector<const Texture*> inUse;
    for (const auto& [path, file] : m_files)
        if (const auto texture = file.lock())
            inUse.push_back(texture.get());
    return inUse;
}

std::shared_ptr<Texture> Textures::make(Texture::Source source, Size size)
{
    auto texture = std::make_shared<Texture>();
    texture->source = std::move(source);
    texture->size = size;
    texture->shown = size;
    texture->stamp = nextStamp();
    return texture;
}

} // namespace vb
