/*
 * Reads a baked sheet's index and builds its textures and sprites. Every page file gets two
 * textures, one at full and one at half size, and each sprite points to both. The sprites hold
 * pointers into the two deques, so the pages are all added first and must stay in place as long as
 * the sprites are used.
 */
#include "engine/assets/Atlas.h"

#include <fmt/format.h>

#include <map>

#include "platform/json/Json.h"

namespace engine {
namespace {

struct PageRecord {
    std::string file;
    int width = 0;
    int height = 0;

    void Fields(auto& field) {
        field("file", file);
        field("width", width);
        field("height", height);
    }
};

/// Measured from the top left, as the baker sees a picture.
struct SpriteRecord {
    size_t page = 0;
    std::vector<float> rect;
    std::vector<float> size;
    std::vector<float> pivot;
    std::vector<float> slice{0, 0, 0, 0};
    bool opaque = false;

    void Fields(auto& field) {
        field("page", page);
        field("rect", rect);
        field("size", size);
        field("pivot", pivot);
        field("slice", slice);
        field("opaque", opaque);
    }

    // Gives the bottom left corner first, then the top right, as fractions of the page. On a page
    // of 100 by 200, the rect 10, 20, 30, 40 gives (0.1, 0.3) and (0.4, 0.1). A list that is too
    // short throws from at().
    Rect Uv(Vec2 pageSize) const {
        const Vec2 perTexel{1 / pageSize.x, 1 / pageSize.y};
        return {Vec2{rect.at(0), rect.at(1) + rect.at(3)} * perTexel,
                Vec2{rect.at(0) + rect.at(2), rect.at(1)} * perTexel};
    }
    // Puts the pivot at the origin and turns y upwards. A size of 30 by 40 with its pivot at 15,
    // 10 spans (-15, -30) to (15, 10).
    Rect Bounds() const { return {{-pivot.at(0), pivot.at(1) - size.at(1)}, {size.at(0) - pivot.at(0), pivot.at(1)}}; }
    Insets Slice() const { return {slice.at(0), slice.at(1), slice.at(2), slice.at(3)}; }
};

struct IndexRecord {
    std::vector<PageRecord> pages;
    std::map<std::string, SpriteRecord> sprites;

    void Fields(auto& field) {
        field("pages", pages);
        field("sprites", sprites);
    }
};

}  // namespace

Atlas::Atlas(std::string_view sheet, std::string_view indexText, const std::filesystem::path& pageFolder) {
    const auto index = platform::FromJsonText<IndexRecord>(indexText);
    for (const PageRecord& page : index.pages) {
        pages.emplace_back(pageFolder / page.file, Vec2{page.width, page.height});
        smallPages.emplace_back(pageFolder / page.file, Vec2{page.width, page.height} / 2, true);
    }
    for (const auto& [id, record] : index.sprites) {
        // Throws when the index names a page that it does not list.
        Texture& page = pages.at(record.page);
        sprites[id] = {.name = fmt::format("{}/{}", sheet, id),
                       .texture = &page,
                       .smallTexture = &smallPages.at(record.page),
                       .uv = record.Uv(page.Size()),
                       .bounds = record.Bounds(),
                       .slice = record.Slice(),
                       .opaque = record.opaque};
    }
}

std::vector<std::filesystem::path> Atlas::PageFiles(std::string_view indexText,
                                                    const std::filesystem::path& pageFolder) {
    std::vector<std::filesystem::path> files;
    for (const PageRecord& page : platform::FromJsonText<IndexRecord>(indexText).pages) {
        files.push_back(pageFolder / page.file);
    }
    return files;
}

const Sprite* Atlas::Find(std::string_view id) const {
    const auto sprite = sprites.find(id);
    return sprite == sprites.end() ? nullptr : &sprite->second;
}

void Atlas::ReleaseIdlePages() {
    for (Texture& page : pages) page.ReleaseIfIdle();
    for (Texture& page : smallPages) page.ReleaseIfIdle();
}

}  // namespace engine
