#pragma once

#include <string>
#include <vector>

/// The sheets that each mode loads before play, so that none has to be decoded in the middle of it.
namespace vb::SheetList {

std::vector<std::string> bataille();
std::vector<std::string> survie();
std::vector<std::string> poursuite();

} // namespace vb::SheetList
