#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/media/Renderer.h"

namespace engine {

/// The parts of the display that a frame draws again over the last one: rectangles of whole pixels that never
/// overlap, since what lies in two would be drawn twice. Where they would take too many batches to draw, the two whose
/// union wastes least merge, and so on until they are few enough.
class Damage {
public:
    /// The batches that drawing what lies in the parts given takes.
    using BatchesIn = std::function<size_t(std::span<const platform::PixelRect>)>;

    void Clear() { parts.clear(); }
    /// Adds what of `part` the damage does not yet take in.
    void Add(const platform::PixelRect& part);
    /// While drawing the damage takes more than `mostBatches`, merges the two parts whose union wastes least. The union
    /// takes in every part that it crosses, so each merge leaves fewer parts and merging ends. Merging n parts first
    /// pairs each with its least wasteful partner, in n * n steps; each merge then takes n steps, and n more for each
    /// part whose partner it took. `batchesIn` is asked once for each round of merges, and a round merges down to the
    /// count of parts that batches in proportion would fit, and at least a sixteenth of them.
    void Merge(const BatchesIn& batchesIn, size_t mostBatches);
    std::span<const platform::PixelRect> Parts() const { return parts; }
    /// The pixels that the damage covers.
    double Area() const;

private:
    /// A part while the damage merges, with the part whose union with it wastes least.
    struct Slot {
        platform::PixelRect rect;
        bool alive = true;
        /// Counts the changes of `rect`, so that a part can tell whether its partner is still the one it paired with.
        std::uint32_t version = 0;
        size_t partner = 0;
        std::uint32_t partnerVersion = 0;
        double waste = 0;
    };

    void FindPartners();
    void FindPartner(size_t i);
    /// Merges the two parts whose union wastes least, and gives how many fewer parts there are.
    size_t MergeLeastWasteful();
    /// Drops the parts that merged, and gives the others as the damage.
    void Compact();

    std::vector<platform::PixelRect> parts;
    std::vector<Slot> slots;
    /// Where each slot lies once the merged ones are dropped.
    std::vector<size_t> movedTo;
    /// What of a new part lies outside the damage so far.
    std::vector<platform::PixelRect> pieces;
};

}  // namespace engine
