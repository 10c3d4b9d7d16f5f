#pragma once

#include "bake/draw/Drawing.h"

#include <map>
#include <memory>

namespace vb::bake {

class Library;

/// Turns pieces of one drawing into plain SVG: figures and sprites are drawn out, and each piece gets just the
/// definitions that it refers to.
class Composer {
public:
    /// `sheet` is the one whose frames will be composed, if any.
    Composer(Library& library, const Drawing& drawing, const Sheet* sheet = nullptr, int depth = 0);

    /// The content of an <svg> element that shows `art`.
    std::string compose(const Element& art);

private:
    using Ids = std::map<std::string, std::vector<const Element*>>;
    struct Page;

    void share(const Element& definition);
    static void collectIds(const Element& element, Ids& ids);
    static const Element& soleOwner(const std::vector<const Element*>& owners, const std::string& id);

    void addArt(const Element& art, const std::string& artId, Page& page);
    Element adapt(const Element& source, const Ids& ownIds, const std::string& ownPrefix, Page& page);
    std::string addDefinition(const std::string& id, const Place& wantedAt, Page& page);
    void addStyles(Page& page);
    std::string adaptStyle(const Element& style, Page& page);

    Element drawOut(const Element& reference, Page& page);
    Element useFrame(const std::string& sheet, size_t frame, const Place& wantedAt, Page& page);

    Library& m_library;
    const Sheet* m_sheet;
    int m_depth;
    std::string m_prefix; ///< Keeps the ids and classes of a guest sheet apart from its host's.
    std::vector<const Element*> m_styles;
    Ids m_sharedIds;
    std::map<std::string, std::unique_ptr<Composer>> m_guests;
};

} // namespace vb::bake
