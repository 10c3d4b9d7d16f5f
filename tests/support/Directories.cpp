#include "support/Directories.h"

namespace vb::test {

std::filesystem::path assetsDirectory()
{
    return ASSETS_DIRECTORY;
}

} // namespace vb::test
