#pragma once

#include "bake/Text.h"
#include "platform/Files.h"

#include <filesystem>

/// Reading folders and writing files in ways that keep a bake repeatable and never half done.
namespace vb::bake {

/// A source or a product of the bake, read whole: far more than the largest picture or tune.
constexpr std::size_t kLargestBakeFile = 256 << 20;

/// Every file below `folder`, relative to it and sorted. Hidden files and folders, such as an editor's
/// or the baker's own, are left out.
Words filesBelow(const std::filesystem::path& folder);

/// Makes the folders on the way. A reader sees the old file or the new one, never a part.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

/// The line, counted from 1, on which the character at `offset` stands.
int lineAt(std::string_view text, size_t offset);

} // namespace vb::bake
