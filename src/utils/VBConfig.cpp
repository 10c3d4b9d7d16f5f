/*
 * Picks play's design size: 1024 by 768 for exactly "iPad", otherwise 854 by 570.
 */
#include "utils/VBConfig.h"

namespace vb {

VBConfig::VBConfig(std::string_view deviceModel)
    : gWidth(deviceModel == "iPad" ? 1024 : 854), gHeight(deviceModel == "iPad" ? 768 : 570)
{
}

} // namespace vb
