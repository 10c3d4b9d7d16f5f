#pragma once

#include "platform/Log.h"
#include "platform/display/Texture.h"

#include <map>
#include <utility>

namespace vb {

/// Makes textures, and shares each picture file among its users for as long as it has any.
class Textures {
public:
    Textures(std::filesystem::path resources, Log& log) : m_resources(std::move(resources)), m_log(log) {}

    bool exists(const std::string& path) const;

    /// The PNG or JPEG at `path` below the resources. A missing one is reported, and gives no texture.
    std::shared_ptr<const Texture> load(const std::string& path);

    std::shared_ptr<Texture> make(Texture::Source source, Size size);
    std::uint32_t nextStamp() { return ++m_lastStamp; }

    /// The picture files in use, which a back end may fetch before they first show.
    std::vector<const Texture*> files() const;

private:
    std::filesystem::path m_resources;
    Log& m_log;
    std::map<std::string, std::weak_ptr<const Texture>> m_files;
    std::uint32_t m_lastStamp = 0;
};

} // namespace vb
