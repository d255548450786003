#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Damage.h"
#include "engine/render/StillPicture.h"
#include "platform/media/Renderer.h"

namespace engine {

/// Display pixels that a frame covers in one layer of the stage: blended with what lay beneath, or written over it.
struct LayerFill {
    int layer = 0;
    double blended = 0;
    double written = 0;
};

/// Keeps what the display showed in the last frame in a texture of its own, so that a calm frame draws again only the
/// rectangles where a graphic changed, came or went, with all that lies there, and then shows the kept frame: where
/// that costs less fill than drawing the frame whole. Frames in a row that change too much for it are followed by
/// frames drawn whole without looking, none after the first, then 1, 3, 7, 15, 31, 63 and 64 at a time, so that a busy
/// scene pays next to nothing for looking.
class KeptFrame {
public:
    /// What the kept frame asks of the frame being painted.
    class Frame {
    public:
        /// The batches that drawing what lies in `parts` again takes. The parts do not overlap.
        virtual size_t BatchesIn(std::span<const platform::PixelRect> parts) = 0;
        /// Draws what lies in `parts`, and gives the batches that took.
        virtual size_t DrawIn(platform::Renderer& renderer, std::span<const platform::PixelRect> parts) = 0;
        /// The fill of drawing what lies in `parts`, clearing them where nothing covers them, and showing the kept
        /// frame.
        virtual void CountIn(std::span<const platform::PixelRect> parts, std::vector<LayerFill>& counted) const = 0;
        /// Brings every texture of the frame up to date, before the kept frame is drawn into.
        virtual void Upload(platform::Renderer& renderer) = 0;
        /// Whether a still picture covers the display, so that nothing need be cleared.
        virtual bool IsCovered() const = 0;

    protected:
        ~Frame() = default;
    };

    /// Draws the frame into the kept frame, where it changed, and shows that, if it is calm and that costs less than
    /// `wholeFill`, the fill of drawing it whole. False when it must be drawn whole.
    bool Paint(platform::Renderer& renderer, Frame& frame, const StillPicture& still, std::span<const Drawing> drawings,
               bool holds, double wholeFill);
    bool Shows() const { return shows; }
    /// What it holds: what the display showed in the last frame, if `Shows`.
    platform::Bitmap Read(platform::Renderer& renderer) const;
    /// The fill and the batches of the last frame that it showed.
    std::span<const LayerFill> Fills() const { return redrawn; }
    size_t BatchCount() const { return drawnBatches; }

private:
    /// What looking for a frame's damage came to.
    enum class Found : std::uint8_t {
        /// Parts worth drawing again, in few rectangles.
        Damage,
        /// None worth it: they could not be found, or merged into too much.
        Nothing,
        /// Changes that cover too much of the display to be worth merging.
        TooMuchChanged,
    };

    /// Finds the parts of the display that this frame must draw again over the last one, in few rectangles.
    Found FindDamage(Frame& frame, const StillPicture& still, std::span<const Drawing> drawings, bool holds);
    /// Whether drawing the damage into the kept frame and showing that costs less than drawing the frame directly.
    bool Pays(const Frame& frame, double wholeFill);
    /// Draws the damage into the kept frame and shows that. The kept frame is made where needed; false if the renderer
    /// can make none.
    bool Redraw(platform::Renderer& renderer, Frame& frame);

    /// What the display showed in the last frame, when it was drawn there.
    std::unique_ptr<platform::DeviceTexture> kept;
    platform::PixelRect keptArea;
    bool shows = false;
    /// Frames in a row that changed little, of which a few come before the kept frame is drawn in full.
    int calmFrames = 0;
    /// Frames in a row whose changes covered too much of the display to be drawn again, and the frames still to draw
    /// whole without finding their damage.
    int busyFrames = 0;
    int framesUnsought = 0;
    std::vector<Rect> changes;
    /// The changes in the whole pixels of the display that they cover.
    std::vector<platform::PixelRect> shownChanges;
    Damage damage;
    /// The parts drawn again: the damage, or the whole display when the kept frame is drawn in full.
    std::vector<platform::PixelRect> redrawnParts;
    /// Black over the damage, where nothing covers it.
    std::vector<platform::Vertex> clearing;
    std::vector<int> clearingIndices;
    std::vector<LayerFill> redrawn;
    size_t drawnBatches = 0;
};

}  // namespace engine
