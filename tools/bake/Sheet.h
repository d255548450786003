#pragma once

#include <pugixml.hpp>

#include <array>
#include <filesystem>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bake {

using Four = std::array<double, 4>;

/// One sprite of a sheet, cut loose as a drawing of its own. Lengths are canvas pixels from the sprite's origin.
struct Drawing {
    std::string id;
    std::string svg;            ///< A whole document but for the size and view of its root.
    double density = 1;         ///< Baked pixels for each canvas pixel.
    std::optional<Four> box;    ///< x, y, width, height.
    std::optional<Four> slice;  ///< left, top, right, bottom.
};

/// An SVG file in which each top-level group with an id is a sprite. Shapes (the targets of `<use>`) and resources
/// (gradients, filters, clips) have separate names, so a sprite called "gold" can be filled with the gradient "gold".
/// `data-include="a.svg b.svg"` on the root lends it the definitions and sprites of the sheets beside it.
class Sheet {
public:
    /// Throws std::runtime_error when a file is unreadable or malformed.
    Sheet(const std::filesystem::path& file, const std::filesystem::path& paletteFile);

    /// Throws std::runtime_error, naming the sprite, for a bad attribute or a reference to nothing.
    std::vector<Drawing> Drawings() const;

    /// Every file that was read.
    const std::vector<std::filesystem::path>& Sources() const { return sources; }

private:
    using Groups = std::vector<std::pair<std::string, pugi::xml_node>>;

    /// Reads a file, takes in its definitions and returns its sprites.
    Groups Read(const std::filesystem::path& file);
    void Index(pugi::xml_node element);
    Drawing Cut(const std::string& id, pugi::xml_node group) const;
    std::string StandAlone(pugi::xml_node group, double scale) const;

    std::vector<std::filesystem::path> sources;
    std::list<pugi::xml_document> documents;
    Groups sprites;
    std::map<std::string, pugi::xml_node> definitions;
    std::vector<pugi::xml_node> styles;
};

}  // namespace bake
