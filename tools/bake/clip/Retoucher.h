#pragma once

#include "bake/clip/Rig.h"

#include <functional>

namespace vb::bake {

/// The second half of making a clip: the lines that work on what the parts finally show.
class Retoucher {
public:
    /// Finds the clips that `copy` lines name.
    using FilmFinder = std::function<const Film&(const std::string& name, const Place& wantedAt)>;

    Retoucher(Film& film, const Rig& rig, FilmFinder findFilm);

    /// Whether the line says what is shown, as opposed to changing it afterwards.
    static bool setsTheScene(const Statement& line);

    void apply(const Statement& line);

private:
    void layers(const Statement& line);
    void pics(const Statement& line);
    void show(const Statement& line);
    void hide(const Statement& line);
    void put(const Statement& line);
    void shift(const Statement& line);
    void fly(const Statement& line);
    void fade(const Statement& line);
    void hold(const Statement& line);
    void still(const Statement& line);
    void copy(const Statement& line);
    void death(const Statement& line);

    Parts subjectOf(const Statement& line) const;
    Parts partsOption(const Statement& line) const;
    Frames framesOption(const Statement& line) const;
    void set(const Parts& parts, const Frames& frames, Channel channel, double value);
    void take(size_t frame, const Shot& source, const Parts& parts, const Channels& channels);

    Film& m_film;
    const Rig& m_rig;
    FilmFinder m_findFilm;
};

} // namespace vb::bake
