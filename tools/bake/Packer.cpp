/*
 * Packs rectangles onto pages with a skyline: for each column it keeps the height used so far, and
 * each item goes where it can rest highest. `Pack` fills one page at a time, tries it at many
 * widths through `Fill`, keeps the cheapest attempt and carries what did not fit to the next page.
 */
#include "bake/Packer.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace bake {
namespace {

constexpr int kWidthStep = 64;

struct Attempt {
    PackedPage page;
    std::vector<PackedItem> leftOver;

    /// Lower is better: most placed, then least area, with a slight liking for square pages.
    auto Cost() const {
        // At equal area the square page wins: 1024 x 1024 costs 1048576 + 65536, while 2048 x 512
        // costs 1048576 + 131072.
        const int longest = std::max(page.width, page.height);
        return std::pair(leftOver.size(), page.width * page.height + longest * kWidthStep);
    }
};

/// The highest place where `rect` rests on the skyline, which holds the used height of each column.
std::optional<PixelRect> BestPlace(const std::vector<int>& skyline, PixelRect rect, int pageHeight) {
    std::optional<PixelRect> best;
    for (int x = 0; x + rect.width <= std::ssize(skyline); ++x) {
        // If the column to the left is as high, starting there covers the same heights but for the
        // last column, so it rests at least as high and this start can be skipped.
        if (x > 0 && skyline[x] == skyline[x - 1]) continue;
        rect.x = x;
        rect.y = *std::max_element(skyline.begin() + x, skyline.begin() + x + rect.width);
        if (rect.y + rect.height <= pageHeight && (!best || rect.y < best->y)) best = rect;
    }
    return best;
}

Attempt Fill(const std::vector<PackedItem>& items, int width, int height) {
    Attempt attempt;
    std::vector<int> skyline(width);
    for (const PackedItem& item : items) {
        const std::optional<PixelRect> place = BestPlace(skyline, item.rect, height);
        if (!place) {
            attempt.leftOver.push_back(item);
            continue;
        }
        // Space left under the item is given up: one 40 high that rests at 30 raises all its
        // columns to 70, even those that were lower.
        std::fill_n(skyline.begin() + place->x, place->width, place->y + place->height);
        attempt.page.width = std::max(attempt.page.width, place->x + place->width);
        attempt.page.height = std::max(attempt.page.height, place->y + place->height);
        attempt.page.items.push_back({item.index, *place});
    }
    return attempt;
}

}  // namespace

std::vector<PackedPage> Pack(std::vector<PackedItem> items, int longestSide) {
    // Tall items go first, and equal ones keep the caller's order. `Fill` leaves the rest in this
    // order, so one sort serves all pages.
    std::stable_sort(items.begin(), items.end(), [](const PackedItem& a, const PackedItem& b) {
        return std::tie(a.rect.height, a.rect.width) > std::tie(b.rect.height, b.rect.width);
    });
    std::vector<PackedPage> pages;
    while (!items.empty()) {
        // At full width an empty page takes any item within `longestSide`, so each round places at
        // least one and the loop ends; a larger item would keep it running.
        Attempt best = Fill(items, longestSide, longestSide);
        for (int width = longestSide - kWidthStep; width > 0; width -= kWidthStep) {
            Attempt attempt = Fill(items, width, longestSide);
            if (attempt.Cost() < best.Cost()) best = std::move(attempt);
        }
        pages.push_back(std::move(best.page));
        items = std::move(best.leftOver);
    }
    return pages;
}

}  // namespace bake
