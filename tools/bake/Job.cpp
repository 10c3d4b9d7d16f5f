#include "bake/Job.h"

#include <fmt/core.h>

#include <fstream>
#include <iterator>

namespace vb::bake {

BakeError::BakeError(const Place& place, const std::string& reason)
    : std::runtime_error(fmt::format("{}:{}: {}", place.file, place.line, reason))
{
}

void BakeError::addOrigin(const std::string& how, const Place& place)
{
    const std::string origin = fmt::format("\n    {} at {}:{}", how, place.file, place.line);
    if (!std::string_view(what()).ends_with(origin))
        std::runtime_error::operator=(std::runtime_error(what() + origin));
}

Sources::Sources(std::filesystem::path root) : m_root(std::move(root)) {}

std::string Sources::read(const std::string& path, const Place& wantedAt)
{
    std::ifstream file(m_root / path, std::ios::binary);
    if (!file)
        throw BakeError(wantedAt.file.empty() ? Place{path} : wantedAt, fmt::format("cannot read \"{}\"", path));
    m_filesRead.insert(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace vb::bake
