#include "engine/render/Damage.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/render/PixelRects.h"

namespace engine {
namespace {

/// Each round of merging leaves at most all but this share of the parts, so that rounds are few.
constexpr size_t kLeastShareMerged = 16;

/// Parts are found by the bands of rows of this height that they lie in, so that a change passes over only those
/// near it; what lies past the last band counts as in it.
constexpr int kBandHeight = 32;
constexpr size_t kMostBands = 1024;

size_t BandOf(int y) {
    return std::min(static_cast<size_t>(std::max(y, 0) / kBandHeight), kMostBands - 1);
}

bool Crosses(const platform::PixelRect& a, const platform::PixelRect& b) {
    const platform::PixelRect both = Intersect(a, b);
    return both.width > 0 && both.height > 0;
}

double WasteOf(const platform::PixelRect& a, const platform::PixelRect& b) {
    return AreaOf(Union(a, b)) - AreaOf(a) - AreaOf(b);
}

}  // namespace

void Damage::Clear() {
    parts.clear();
    bounded = false;
    area = 0;
    for (std::vector<size_t>& band : bands) band.clear();
    indexed = true;
}

void Damage::Add(const platform::PixelRect& part) {
    if (part.width <= 0 || part.height <= 0) return;
    if (bounded) return Bound(part);
    if (!indexed) Index();
    pieces.assign(1, part);
    const size_t lastBand = std::min(BandOf(part.y + part.height - 1) + 1, bands.size());
    // A part in several bands is passed over in each, and leaves nothing to cut after the first.
    for (size_t band = BandOf(part.y); band < lastBand; ++band) {
        for (const size_t index : bands[band]) {
            const platform::PixelRect& damaged = parts[index];
            // The pieces lie within the part, so a part that it does not cross leaves them as they are.
            if (!Crosses(part, damaged)) continue;
            if (parts.size() + pieces.size() > kMostParts) return Bound(part);
            CutAround(damaged);
        }
    }
    if (parts.size() + pieces.size() > kMostParts) return Bound(part);
    for (const platform::PixelRect& piece : pieces) {
        area += AreaOf(piece);
        parts.push_back(piece);
        Index(parts.size() - 1);
    }
}

void Damage::CutAround(const platform::PixelRect& damaged) {
    for (size_t i = pieces.size(); i-- > 0;) {
        const platform::PixelRect both = Intersect(pieces[i], damaged);
        if (both.width <= 0 || both.height <= 0) continue;
        // What lies after it needs no more cutting around this part: it has been cut, or lies outside it.
        const platform::PixelRect piece = pieces[i];
        pieces[i] = pieces.back();
        pieces.pop_back();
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

void Damage::Index() {
    for (std::vector<size_t>& band : bands) band.clear();
    for (size_t index = 0; index < parts.size(); ++index) Index(index);
    indexed = true;
}

void Damage::Index(size_t index) {
    const platform::PixelRect& part = parts[index];
    const size_t last = BandOf(part.y + part.height - 1);
    if (bands.size() <= last) bands.resize(last + 1);
    for (size_t band = BandOf(part.y); band <= last; ++band) bands[band].push_back(index);
}

void Damage::Add(std::span<const platform::PixelRect> changes, double mostArea) {
    bool many = changes.size() > kMostParts;
    for (const platform::PixelRect& change : changes) {
        many = many || area > mostArea;
        if (!many) {
            Add(change);
        } else if (change.width > 0 && change.height > 0) {
            Bound(change);
        }
    }
}

void Damage::Bound(const platform::PixelRect& part) {
    platform::PixelRect around = part;
    for (const platform::PixelRect& damaged : parts) around = Union(around, damaged);
    parts.assign(1, around);
    bounded = true;
    indexed = false;
    area = AreaOf(around);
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
    area = 0;
    indexed = false;
    for (const Slot& slot : slots) {
        parts.push_back(slot.rect);
        area += AreaOf(slot.rect);
    }
}

}  // namespace engine
