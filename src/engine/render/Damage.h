#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <vector>

#include "platform/media/Renderer.h"

namespace engine {

/// The parts of the display that a frame draws again over the last one: rectangles of whole pixels that never
/// overlap, since what lies in two would be drawn twice. Where they would take too many batches to draw, the two whose
/// union wastes least merge, and so on until they are few enough. Past `kMostParts` parts, the damage is one part
/// around all that was added, so that finding it costs a bounded time whatever the changes.
class Damage {
public:
    /// A few times the batches that a frame may take, so that merging n parts first, in n * n steps, stays cheap
    /// beside drawing the frame.
    static constexpr size_t kMostParts = 480;

    /// The batches that drawing what lies in the parts given takes.
    using BatchesIn = std::function<size_t(std::span<const platform::PixelRect>)>;

    void Clear();
    /// Adds what of `part` the damage does not yet take in. That passes over each part that shares a band of 32 rows
    /// with it, and cuts its pieces around each part that it crosses: with p such parts and k pieces, p + c * k steps
    /// for the c parts that it crosses, at most `kMostParts` squared. Where the parts and pieces would pass
    /// `kMostParts`, the damage becomes the one part around all of them; from then on, adding costs one step.
    void Add(const platform::PixelRect& part);
    /// Adds each of `changes`. More than `kMostParts` of them make the one part around them all at once, in a step
    /// each, and so do the rest once the damage covers more than `mostArea` pixels, which merging would only make more.
    void Add(std::span<const platform::PixelRect> changes, double mostArea = std::numeric_limits<double>::infinity());
    /// Whether the damage became one part around all that was added, having passed `kMostParts`.
    bool IsBounded() const { return bounded; }
    /// While drawing the damage takes more than `mostBatches`, merges the two parts whose union wastes least. The union
    /// takes in every part that it crosses, so each merge leaves fewer parts and merging ends. Merging n parts first
    /// pairs each with its least wasteful partner, in n * n steps; each merge then takes n steps, and n more for each
    /// part whose partner it took. `batchesIn` is asked once for each round of merges, and a round merges down to the
    /// count of parts that batches in proportion would fit, and at least a sixteenth of them.
    void Merge(const BatchesIn& batchesIn, size_t mostBatches);
    std::span<const platform::PixelRect> Parts() const { return parts; }
    /// The pixels that the damage covers, which only grow as parts are added and merged.
    double Area() const { return area; }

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

    /// Makes the damage the one part around all of it and `part`.
    void Bound(const platform::PixelRect& part);
    /// Cuts the pieces of a new part around `damaged`.
    void CutAround(const platform::PixelRect& damaged);
    /// Finds the parts again by their bands, after merging.
    void Index();
    /// Notes the bands that the part at `index` lies in.
    void Index(size_t index);

    std::vector<platform::PixelRect> parts;
    bool bounded = false;
    double area = 0;
    /// The parts that lie in each band of rows, by their place in `parts`, while `indexed`.
    std::vector<std::vector<size_t>> bands;
    bool indexed = true;
    std::vector<Slot> slots;
    /// Where each slot lies once the merged ones are dropped.
    std::vector<size_t> movedTo;
    /// What of a new part lies outside the damage so far.
    std::vector<platform::PixelRect> pieces;
};

}  // namespace engine
