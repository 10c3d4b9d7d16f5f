#pragma once

#include "bake/clip/Poses.h"

namespace vb::bake {

/// Works out a character's clips, each once, in whatever order they refer to one another.
class Animator {
public:
    Animator(Character character, const Sheet& sheet);
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;

    const std::string& sheetName() const { return m_character.sheet; }
    const Rig& rig() const { return m_rig; }
    const Poses& poses() const { return m_poses; }

    /// The clips to bake, in the order written.
    Words clipNames() const;
    const Film& film(const std::string& name, const Place& wantedAt = {});
    /// The layers of a figure that shows no clip: those of `idle`, or else of the first clip.
    Layers usualLayers();

private:
    const Statement& written(const std::string& name, const Place& wantedAt) const;
    Statement withInherited(Statement clip) const;
    Film make(const Statement& clip);
    Film cutFromOthers(const Statement& clip, const Words& cuts);

    Character m_character;
    Rig m_rig;
    Poses m_poses;
    std::map<std::string, std::optional<Film>> m_films; ///< Empty while a film is in the making.
};

} // namespace vb::bake
