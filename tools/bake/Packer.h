#pragma once

#include <cstddef>
#include <vector>

#include "bake/Bitmap.h"

namespace bake {

/// A rectangle to be placed; `index` is the caller's.
struct PackedItem {
    std::size_t index = 0;
    PixelRect rect;
};

struct PackedPage {
    int width = 0;
    int height = 0;
    std::vector<PackedItem> items;
};

/// Lays the items out, without overlap, on few and small pages. No item may be wider or taller than `longestSide`.
std::vector<PackedPage> Pack(std::vector<PackedItem> items, int longestSide);

}  // namespace bake
