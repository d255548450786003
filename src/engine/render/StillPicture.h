#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Graphic;

/// The whole pixels that take in `rect`.
platform::PixelRect OutwardPixels(const Rect& rect);
/// Folds a word into a digest so that every bit of either reaches every bit of the result.
std::uint64_t Mixed(std::uint64_t digest, std::uint64_t word);

/// What the drawings beneath a fully shown shade show, leaving out their motion.
struct HeldLook {
    /// The backdrop of the shade that holds them, if any.
    const Graphic* holder = nullptr;
    /// Tells apart what they show, other than by where they lie and how faded they are.
    std::uint64_t look = 0;
};

/// What one graphic drew in a frame, as the painter saw it.
struct Drawing {
    const Graphic* graphic = nullptr;
    /// Its shapes, in the painter's list of the frame's shapes.
    size_t firstShape = 0;
    size_t shapeCount = 0;
    /// Around all its shapes, on the display.
    Rect bounds;
    /// The sum of its shapes' areas, in display pixels.
    double area = 0;
    /// Tells apart frames in which it drew differently.
    std::uint64_t digest = 0;
    /// Beneath a modal panel's shade that is fully shown.
    bool hidden = false;
    /// Shown by the still picture in this frame rather than drawn.
    bool pictured = false;
    /// To be put in a new picture.
    bool chosen = false;
};

/// Keeps one picture of the graphics that stand still and shows it in their place: one opaque layer a texel a pixel
/// instead of many that overlap. A graphic joins the picture once it has drawn the same for a while, if it lies clear
/// of what moves and is drawn before it; then drawing it beneath the moving ones looks as drawing it in its turn. The
/// picture stands in for its members only in a frame where each of them draws as it did when the picture was taken and
/// still lies clear of what is drawn before it, so nothing is ever shown out of date.
///
/// Beneath a fully shown modal shade, all is held in the picture with the shade: motion there stops, and any other
/// change, such as a text or a graphic that comes or goes, takes a new picture within a second. A large graphic that
/// goes from beneath it, such as a panel that has closed, another shade that holds, and a display of another size take
/// one at once.
///
/// From what it knows of each graphic's last frames, it also tells where a frame differs from the last one shown.
class StillPicture {
public:
    /// Learns what each graphic drew in this frame.
    void Remember(std::span<const Drawing> drawings);
    /// Marks the drawings that the picture shows in this frame, if it still shows them all as they are, on a display
    /// of this size. `look` tells apart what the hidden drawings show, leaving out their motion.
    bool Holds(std::span<Drawing> drawings, const HeldLook& look, Vec2 display);
    /// Whether a new picture would spare enough more to be worth drawing and reading back now. If so, it chooses the
    /// drawings to put in it, which the caller draws on a bare display and reads back from `Chosen()` for `Keep`.
    bool IsDue(std::span<Drawing> drawings, bool holds, Vec2 display);
    const platform::PixelRect& Chosen() const { return chosenArea; }
    /// Takes the pixels of the chosen drawings and marks them as shown by it; false, and no picture, when they could
    /// not be read.
    bool Keep(platform::Bitmap pixels, std::span<Drawing> drawings, const HeldLook& look);
    /// Adds where the hidden drawings of a frame that shows the held picture have changed since it was taken, and so
    /// may look otherwise than it shows them.
    void FindHeldMotion(std::span<const Drawing> drawings, std::vector<Rect>& moved) const;

    /// After a frame: what it showed, through the picture, which `holds` there, or not.
    void Shown(std::span<const Drawing> drawings, bool holds);
    /// Adds the parts of the display that may look other than in the last frame shown: where a graphic that is drawn
    /// rather than pictured changed, came or went. False when all of it may, as when the picture changed or two
    /// graphics are drawn in another order.
    bool FindChanges(std::span<const Drawing> drawings, bool holds, std::vector<Rect>& changes) const;

    /// Where the picture lies on the display, and the picture, which is null until one is kept.
    const platform::PixelRect& Area() const { return area; }
    Texture* Picture() const { return picture.get(); }

private:
    /// What the painter knows of a graphic from frame to frame, in its frames.
    struct History {
        std::uint64_t digest = 0;
        /// The first frame that drew it as it now draws, and the last that drew it at all.
        std::uint64_t since = 0;
        std::uint64_t seen = 0;
        /// Its longest time standing still that a change ended. It is wanted twice over before it joins a picture,
        /// so that what stirs now and then, such as a sparkle, does not keep spoiling pictures.
        std::uint64_t longestRest = 0;
        /// All that it covered lately, over two spans of frames, so that a picture keeps clear of its way.
        Rect reach;
        Rect reachBefore;
        std::uint64_t reachSince = 0;
        /// The picture it is in, if any, and how it drew when that was taken.
        std::uint64_t picture = 0;
        std::uint64_t pictured = 0;
        /// The held picture it is in, if any, and how it drew and where it lay when that was taken.
        std::uint64_t heldIn = 0;
        std::uint64_t heldDigest = 0;
        Rect heldBounds;
        /// Where it lay in the frame that last drew it, and in the frame before if that drew it too.
        Rect bounds;
        std::optional<Rect> before;
        /// Whether the last frame shown showed it through the picture, and if not, its place among those it drew.
        bool wasPictured = false;
        size_t place = 0;
    };

    History& Of(const Drawing& drawing) { return histories.at(drawing.graphic); }
    /// Whether a graphic that the held picture shows large has gone from beneath the shade, which the picture would
    /// show as a ghost.
    bool IsLargeOneGone(std::span<const Drawing> drawings, Vec2 display);
    bool IsSettled(const History& history) const;
    /// Forgets the graphics that are no longer drawn, now and then.
    void Prune(size_t drawn);

    std::unordered_map<const Graphic*, History> histories;
    std::uint64_t frame = 0;

    std::unique_ptr<Texture> picture;
    platform::PixelRect area;
    /// Counts the pictures taken.
    std::uint64_t generation = 0;
    /// Tells apart the runs of members, in drawing order, with how each drew.
    std::uint64_t members = 0;
    bool held = false;
    HeldLook heldLook;
    /// The drawings that the held picture shows and that are still drawn, and where it shows those that went.
    size_t heldMembers = 0;
    std::vector<Rect> heldGone;
    double takenAt = 0;
    std::uint64_t takenInFrame = 0;
    /// The display pixels that the picture spares drawing, and those that the chosen drawings would.
    double spared = 0;
    double chosenSpared = 0;
    platform::PixelRect chosenArea;
    bool chosenHeld = false;
    /// What the last frame shown showed through the picture.
    std::uint64_t shownGeneration = 0;
    /// What is drawn and not pictured, so far in a frame: kept for its memory.
    std::vector<Rect> live;
};

}  // namespace engine
