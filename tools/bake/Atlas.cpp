/*
 * Lays the sprites out on pages, then writes each page as a PNG and describes them all in one JSON
 * index. Each rectangle is padded before packing, and an item's index leads back from its place on
 * a page to its sprite. The sprites come by value because their pixels are changed on the way to
 * the page.
 */
#include "bake/Atlas.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "bake/Packer.h"

namespace bake {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kLongestPageSide = 4096;
constexpr int kPadding = 2;

std::vector<PackedItem> PaddedItems(const std::vector<Sprite>& sprites) {
    std::vector<PackedItem> items;
    for (const Sprite& sprite : sprites) {
        const PixelRect rect = {0, 0, sprite.bitmap.width + 2 * kPadding, sprite.bitmap.height + 2 * kPadding};
        if (std::max(rect.width, rect.height) > kLongestPageSide) {
            throw std::runtime_error("sprite \"" + sprite.id + "\": too large for a page; lower its data-density");
        }
        // The index is the sprite's position in `sprites`, since none is skipped; `WriteAtlas`
        // relies on that.
        items.push_back({items.size(), rect});
    }
    return items;
}

Json Describe(const Sprite& sprite, std::size_t page, int x, int y) {
    // `rect` counts page pixels without the padding, while `size` and `pivot` are in the units of
    // the bounds. Bounds that begin at x -20 put the pivot 20 from the left edge.
    Json entry = {{"page", page},
                  {"rect", {x, y, sprite.bitmap.width, sprite.bitmap.height}},
                  {"size", {sprite.bounds.width, sprite.bounds.height}},
                  {"pivot", {0 - sprite.bounds.x, 0 - sprite.bounds.y}}};
    if (sprite.slice) entry["slice"] = *sprite.slice;
    if (sprite.bitmap.IsOpaque()) entry["opaque"] = true;
    return entry;
}

std::filesystem::path PageFile(std::filesystem::path indexFile, std::size_t page) {
    return indexFile.replace_extension(std::to_string(page) + ".png");
}

}  // namespace

void WriteAtlas(std::vector<Sprite> sprites, const std::filesystem::path& indexFile) {
    const std::vector<PackedPage> pages = Pack(PaddedItems(sprites), kLongestPageSide);
    std::filesystem::create_directories(std::filesystem::absolute(indexFile).parent_path());

    Json index;
    for (std::size_t number = 0; number < pages.size(); ++number) {
        Bitmap page(pages[number].width, pages[number].height);
        for (const PackedItem& item : pages[number].items) {
            Sprite& sprite = sprites[item.index];
            const int x = item.rect.x + kPadding, y = item.rect.y + kPadding;
            // Must come before `Paste`, which repeats the edge pixels into the padding, with the
            // colour hidden under transparent ones.
            sprite.bitmap.StraightenAlpha();
            page.Paste(sprite.bitmap, x, y, kPadding);
            index["sprites"][sprite.id] = Describe(sprite, number, x, y);
        }
        const std::filesystem::path file = PageFile(indexFile, number);
        page.SavePng(file);
        index["pages"].push_back({{"file", file.filename().string()}, {"width", page.width}, {"height", page.height}});
    }
    // An earlier run may have left more pages: with 1 page now and 3 before, this removes numbers
    // 1 and 2 and stops at 3, the first that does not exist.
    for (std::size_t stale = pages.size(); std::filesystem::remove(PageFile(indexFile, stale));) ++stale;

    // The index goes last: the build takes it as the sign that the whole sheet is done.
    if (!(std::ofstream(indexFile) << index << std::endl))
        throw std::runtime_error("cannot write " + indexFile.string());
}

}  // namespace bake
