#pragma once

#include "bake/clip/Animator.h"
#include "bake/draw/Drawing.h"

namespace vb::bake {

class Catalogue;

/// One job's way to sheets and characters by name. It reads each file once, through the job's own sources.
class Library {
public:
    struct FoundSheet {
        const Drawing& drawing;
        const Sheet& sheet;
    };

    Library(Catalogue& catalogue, Sources& sources) : m_catalogue(catalogue), m_sources(sources) {}

    const Drawing& drawing(const std::string& path, Detail detail);
    const Statements& script(const std::string& path);

    FoundSheet sheet(const std::string& name, Detail detail, const Place& wantedAt);
    /// Looks in the clip file `nearby` first, if one is given.
    Animator& animator(const std::string& name, const Place& wantedAt, const std::string& nearby = {});

private:
    Character character(const std::string& name, const Place& wantedAt, std::string path, int depth);

    Catalogue& m_catalogue;
    Sources& m_sources;
    std::map<std::string, Statements> m_scripts;
    std::map<std::string, Animator> m_animators;
};

} // namespace vb::bake
