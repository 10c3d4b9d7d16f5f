/*
 * Returns two folder paths fixed at build time by macros.
 */
#include "support/Directories.h"

namespace vb::test {

std::filesystem::path assetsDirectory()
{
    return ASSETS_DIRECTORY;
}

std::filesystem::path contentDirectory()
{
    return CONTENT_DIRECTORY;
}

} // namespace vb::test
