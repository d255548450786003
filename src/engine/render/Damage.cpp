#include "engine/render/Damage.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/render/PixelRects.h"

namespace engine {
namespace {

/// Each round of merging leaves at most all but this share of the parts, so that rounds are few.
constexpr size_t kLeastShareMerged = 16;

double WasteOf(const platform::PixelRect& a, const platform::PixelRect& b) {
    return AreaOf(Union(a, b)) - AreaOf(a) - AreaOf(b);
}

}  // namespace

void Damage::Add(const platform::PixelRect& part) {
    pieces.assign(1, part);
    for (const platform::PixelRect& damaged : parts) {
        for (size_t i = pieces.size(); i-- > 0;) {
            const platform::PixelRect both = Intersect(pieces[i], damaged);
            if (both.width <= 0 || both.height <= 0) continue;
            const platform::PixelRect piece = pieces[i];
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
            // The bands above and below the overlap, and what lies beside it between them.
            const int bottom = both.y + both.height;
            const int right = both.x + both.width;
            const std::array<platform::PixelRect, 4> around{{
                {piece.x, piece.y, piece.width, both.y - piece.y},
                {piece.x, bottom, piece.width, piece.y + piece.height - bottom},
                {piece.x, both.y, both.x - piece.x, both.height},
                {right, both.y, piece.x + piece.width - right, both.height},
            }};
            for (const platform::PixelRect& rest : around) {
                if (rest.width > 0 && rest.height > 0) pieces.push_back(rest);
            }
        }
    }
    parts.insert(parts.end(), pieces.begin(), pieces.end());
}

void Damage::Merge(const BatchesIn& batchesIn, size_t mostBatches) {
    if (parts.size() < 2) return;
    size_t batches = batchesIn(parts);
    if (batches <= mostBatches) return;
    FindPartners();
    while (batches > mostBatches && parts.size() > 1) {
        // Batches grow about as the parts do: merge down to the count that fits, and by at least a share of them each
        // round, so that few rounds ask the frame.
        const size_t count = parts.size();
        const size_t fits = count * mostBatches / batches;
        const size_t target =
            std::max<size_t>(1, std::min(fits, count - std::max<size_t>(1, count / kLeastShareMerged)));
        for (size_t alive = count; alive > target;) {
            alive -= MergeLeastWasteful();
            // What merged is dropped now and then, so that each merge passes over about as many parts as are left.
            if (slots.size() > 2 * alive) Compact();
        }
        Compact();
        batches = batchesIn(parts);
    }
    slots.clear();
}

// The least waste of each part is remembered with the part it pairs with, so that finding the least of all is one
// pass; only a part whose partner merged needs a new search.
void Damage::FindPartners() {
    slots.clear();
    for (const platform::PixelRect& part : parts) slots.push_back({.rect = part});
    for (size_t i = 0; i < slots.size(); ++i) FindPartner(i);
}

void Damage::FindPartner(size_t i) {
    Slot& slot = slots[i];
    slot.waste = std::numeric_limits<double>::infinity();
    for (size_t j = 0; j < slots.size(); ++j) {
        if (j == i || !slots[j].alive) continue;
        const double waste = WasteOf(slot.rect, slots[j].rect);
        if (waste < slot.waste) slot.waste = waste, slot.partner = j, slot.partnerVersion = slots[j].version;
        // Nothing wastes less than a union that wastes nothing, such as of two pieces of one change.
        if (slot.waste <= 0) return;
    }
}

size_t Damage::MergeLeastWasteful() {
    size_t first = slots.size();
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].alive && (first == slots.size() || slots[i].waste < slots[first].waste)) first = i;
    }
    Slot& kept = slots[first];
    Slot& taken = slots[kept.partner];
    platform::PixelRect both = Union(kept.rect, taken.rect);
    taken.alive = false;
    size_t merged = 1;
    // The union takes in every part that it crosses, and what it then crosses in turn, so that no two overlap.
    for (bool grew = true; grew;) {
        grew = false;
        for (size_t k = 0; k < slots.size(); ++k) {
            if (k == first || !slots[k].alive) continue;
            const platform::PixelRect crossed = Intersect(both, slots[k].rect);
            if (crossed.width <= 0 || crossed.height <= 0) continue;
            both = Union(both, slots[k].rect);
            slots[k].alive = false;
            ++merged;
            grew = true;
        }
    }
    kept.rect = both;
    ++kept.version;
    FindPartner(first);
    for (size_t k = 0; k < slots.size(); ++k) {
        Slot& other = slots[k];
        if (k == first || !other.alive) continue;
        const Slot& partner = slots[other.partner];
        if (!partner.alive || partner.version != other.partnerVersion) {
            FindPartner(k);
        } else if (const double waste = WasteOf(other.rect, both); waste < other.waste) {
            other.waste = waste, other.partner = first, other.partnerVersion = kept.version;
        }
    }
    return merged;
}

void Damage::Compact() {
    movedTo.assign(slots.size(), 0);
    size_t alive = 0;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].alive) movedTo[i] = alive, slots[alive++] = slots[i];
    }
    slots.resize(alive);
    for (Slot& slot : slots) slot.partner = movedTo[slot.partner];
    parts.clear();
    for (const Slot& slot : slots) parts.push_back(slot.rect);
}

double Damage::Area() const {
    double pixels = 0;
    for (const platform::PixelRect& part : parts) pixels += AreaOf(part);
    return pixels;
}

}  // namespace engine
