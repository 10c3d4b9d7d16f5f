#pragma once

#include <functional>
#include <string_view>

namespace vb {

class Owner;
struct Kit;

/// Compares dotted versions number by number, so that 1.10 follows 1.9. What is no version is newer than nothing.
bool isNewerVersion(std::string_view candidate, std::string_view installed);

/// Asks the web server, if there is one, for the latest version. `onNewer` ends with `owner`.
void checkVersion(Kit& kit, const Owner& owner, std::function<void()> onNewer);

} // namespace vb
