#pragma once

#include "utils/ClipTable.h"
#include "utils/FigureAnchors.h"

#include <filesystem>
#include <memory>

namespace vb {

class Log;
class Scheduler;
class Textures;
struct ImageSheet;

/// Keeps the clip tables, and the sheets that the screen in view needs, for all sprites to share.
class SpriteManager {
public:
    SpriteManager(std::filesystem::path resources, Textures& textures, Scheduler& scheduler, Log& log);

    /// Read when first asked for, and kept for the run. A character without one is a SetupError.
    const ClipTable& clipTable(const std::string& character);

    /// The anchors that a sheet's description gives, read when first asked for and kept for the run.
    const FigureAnchors& anchors(const std::string& sheet);

    /// Loads the sheet when it is not cached. A sprite that shows a sheet keeps it even after it leaves the cache.
    std::shared_ptr<const ImageSheet> get(const std::string& sheet);

    /// Makes the cache hold exactly these sheets.
    void required(const std::vector<std::string>& sheets);

    Scheduler& scheduler() const { return m_scheduler; }
    Log& log() const { return m_log; }

private:
    std::filesystem::path m_resources;
    Textures& m_textures;
    Scheduler& m_scheduler;
    Log& m_log;
    std::map<std::string, ClipTable> m_clipTables;
    std::map<std::string, FigureAnchors> m_anchors;
    std::map<std::string, std::shared_ptr<const ImageSheet>> m_sheets;
};

} // namespace vb
