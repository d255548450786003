/*
 * Reads a sheet of SVG sprites and cuts each top-level group with an id into a drawing that stands
 * alone. The constructor loads the sheet, its includes and the palette; `Read` and `Index` take
 * the ids off their elements and file the elements in `definitions` under those names. `Drawings`
 * then builds a small SVG document per sprite, into which `StandAlone` copies what the sprite
 * refers to, directly or through other definitions. The nodes kept are handles into `documents`,
 * which must therefore live as long as they do.
 */
#include "bake/Sheet.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

// Keeps shapes and resources apart: a group `glow` is filed as `shape.glow`, so a filter `glow`
// can exist beside it.
const std::string kShapePrefix = "shape.";

void Load(pugi::xml_document& document, const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    const pugi::xml_parse_result result = document.load_string(text.c_str());
    if (!result) {
        // The parser reports an offset, so the line is 1 plus the line breaks before it; the limit
        // keeps the count inside the text.
        const auto line = 1 + std::count(text.begin(), text.begin() + std::min(result.offset, std::ssize(text)), '\n');
        throw std::runtime_error(file.filename().string() + " line " + std::to_string(line) + ": " +
                                 result.description());
    }
}

bool IsResource(pugi::xml_node element) {
    static const std::set<std::string_view> kNames = {"linearGradient", "radialGradient", "pattern", "filter",
                                                      "clipPath",       "mask",           "marker"};
    return kNames.contains(element.name());
}

pugi::xml_attribute Link(pugi::xml_node element) {
    return element.attribute("href") ? element.attribute("href") : element.attribute("xlink:href");
}

// Collects the id from each `url(#id)`, quoted or not: `fill:url('#glow')` adds `glow`.
void AddUrls(std::string_view text, std::vector<std::string>& ids) {
    for (auto url = text.find("url("); url != std::string_view::npos; url = text.find("url(", url + 1)) {
        const auto start = text.find('#', url) + 1;
        ids.emplace_back(text.substr(start, text.find_first_of(")'\"", start) - start));
    }
}

void AddReferences(pugi::xml_node node, std::vector<std::string>& ids) {
    if (const char* link = Link(node).value(); link[0] == '#') ids.emplace_back(link + 1);
    // A node's own value matters for style elements, whose rules are text and may name gradients
    // or filters.
    AddUrls(node.value(), ids);
    for (const pugi::xml_attribute attribute : node.attributes()) AddUrls(attribute.value(), ids);
    for (const pugi::xml_node child : node) AddReferences(child, ids);
}

std::optional<Four> ReadFour(pugi::xml_attribute attribute, double scale) {
    if (!attribute) return std::nullopt;
    std::istringstream stream(attribute.value());
    Four numbers{};
    // White space parts the numbers, so a comma makes this throw. At scale 2, `0 0 32 16` becomes
    // 0, 0, 64, 32.
    for (double& number : numbers) {
        if (!(stream >> number)) throw std::runtime_error(std::string(attribute.name()) + " needs four numbers");
        number *= scale;
    }
    return numbers;
}

/// A factor given on the sprite, else on the sheet, else 1.
double ReadFactor(pugi::xml_node group, const char* name) {
    // Each default is used where the attribute is missing. One that is present but not a number
    // reads as 0 and is refused below, and the negated test refuses NaN as well.
    const double factor = group.attribute(name).as_double(group.parent().attribute(name).as_double(1));
    if (!(factor > 0)) throw std::runtime_error(std::string(name) + " must be above zero");
    return factor;
}

}  // namespace

// The first definition of a name wins: the sheet's own, then those of its includes, then the palette's.
Sheet::Sheet(const std::filesystem::path& file, const std::filesystem::path& paletteFile) {
    // The sheet must be read first: `documents.front()` below relies on it, and so does the
    // precedence of its definitions.
    sprites = Read(file);
    if (sprites.empty()) throw std::runtime_error("no top-level <g id=\"...\"> to bake");
    std::istringstream includes(documents.front().document_element().attribute("data-include").value());
    // Includes are found relative to the sheet and add definitions and styles, but no sprites.
    // Their own `data-include` is not followed.
    for (std::string include; includes >> include;) Read(file.parent_path() / include);
    Read(paletteFile);
}

Sheet::Groups Sheet::Read(const std::filesystem::path& file) {
    sources.push_back(file);
    Load(documents.emplace_back(), file);
    const pugi::xml_node root = documents.back().document_element();

    Groups groups;
    std::set<std::string> seen;
    for (pugi::xml_node group : root.children("g")) {
        const std::string id = group.attribute("id").value();
        if (id.empty()) continue;
        if (!seen.insert(id).second) throw std::runtime_error("two sprites are called \"" + id + "\"");
        // Where a group stands on the sheet does not matter: without its transform it is drawn
        // about its own origin.
        group.remove_attribute("transform");
        group.remove_attribute("id");
        groups.emplace_back(id, group);
    }
    Index(root);
    // The groups had lost their ids before `Index` ran, so they are filed here, after the elements
    // inside them; an inner element of the same name comes first.
    for (const auto& [id, group] : groups) definitions.emplace(kShapePrefix + id, group);
    return groups;
}

void Sheet::Index(pugi::xml_node element) {
    const std::string_view name = element.name();
    if (name == "style") styles.push_back(element);
    // Links follow the renaming of their targets: `#eye` on a `use` becomes `#shape.eye`. A
    // gradient that links to another gradient keeps its link, as resources are filed without the
    // prefix.
    if (pugi::xml_attribute link = Link(element); link.value()[0] == '#' && !IsResource(element)) {
        link.set_value(("#" + kShapePrefix + (link.value() + 1)).c_str());
    }
    if (const pugi::xml_attribute id = element.attribute("id")) {
        definitions.emplace((IsResource(element) ? "" : kShapePrefix) + id.value(), element);
        // The id comes off once it is filed. `StandAlone` gives it back to the copy in `defs`, so
        // an element that is also copied inside its group does not bring the same id twice.
        element.remove_attribute(id);
    }
    for (const pugi::xml_node child : element) Index(child);
}

std::vector<Drawing> Sheet::Drawings() const {
    std::vector<Drawing> drawings;
    for (const auto& [id, group] : sprites) {
        try {
            drawings.push_back(Cut(id, group));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("sprite \"" + id + "\": " + error.what());
        }
    }
    return drawings;
}

Drawing Sheet::Cut(const std::string& id, pugi::xml_node group) const {
    // The box and the slice are scaled like the drawing itself, so that they still fit it; the
    // density is passed on as it is.
    const double scale = ReadFactor(group, "data-scale");
    return {id, StandAlone(group, scale), ReadFactor(group, "data-density"),
            ReadFour(group.attribute("data-box"), scale), ReadFour(group.attribute("data-slice"), scale)};
}

// Only the definitions that the sprite needs go with it, which keeps a large sheet quick to bake.
std::string Sheet::StandAlone(pugi::xml_node group, double scale) const {
    pugi::xml_document alone;
    pugi::xml_node root = alone.append_child("svg");
    // The sheet's root may hold attributes that its groups inherit, such as a fill, so they are
    // copied, except those that frame the sheet. The namespaces are removed too, so that adding
    // them below makes no duplicates.
    for (const pugi::xml_attribute attribute : group.parent().attributes()) root.append_copy(attribute);
    for (const char* name : {"xmlns", "xmlns:xlink", "viewBox", "width", "height", "preserveAspectRatio"})
        root.remove_attribute(name);
    root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    root.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";

    pugi::xml_node defs = root.append_child("defs");
    for (const pugi::xml_node style : styles) defs.append_copy(style);
    pugi::xml_node scaled = root.append_child("g");
    scaled.append_attribute("transform") = ("scale(" + std::to_string(scale) + ")").c_str();
    scaled.append_copy(group);

    std::vector<std::string> wanted;
    // Runs once the styles are in place, so what they refer to is wanted by every sprite.
    AddReferences(root, wanted);
    // Each definition copied may ask for more: a sprite that uses `shape.eye`, filled with `iris`,
    // which links to `base`, takes three turns. `copied` skips repeats, which also ends a circle
    // of references.
    for (std::set<std::string> copied; !wanted.empty();) {
        const std::string id = std::move(wanted.back());
        wanted.pop_back();
        if (!copied.insert(id).second) continue;
        const auto found = definitions.find(id);
        if (found == definitions.end()) {
            // The prefix is dropped, so that the message names the id as the sheet spells it:
            // `#eye`, not `#shape.eye`.
            throw std::runtime_error("#" + id.substr(id.starts_with(kShapePrefix) ? kShapePrefix.size() : 0) +
                                     " is not defined");
        }
        // The id is the filed name, prefix included, which is what the rewritten links point to.
        defs.append_copy(found->second).append_attribute("id") = id.c_str();
        AddReferences(found->second, wanted);
    }

    std::ostringstream text;
    alone.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

}  // namespace bake
