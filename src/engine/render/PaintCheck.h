#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Damage.h"
#include "platform/media/Renderer.h"

namespace engine {

/// Proves that drawing less shows what drawing all would. After each frame that the painter does not draw whole, the
/// check reads what it showed, has it drawn whole too, onto the display, compares the two pictures and puts the shown
/// one back; a frame shown from the kept frame's target is drawn whole into a target of the check's own. Beneath a held
/// shade, the frame drawn whole shows the held picture only where what it holds changed since it was taken, with all
/// above the shade drawn whole over it there: so the picture is checked everywhere else, and only its staleness is left
/// out. Each frame that differs is one JSON line in the file. The last line gives the frames checked and those that
/// differed, each frame left out and why, and the share of the checked pixels left out as frozen beneath a shade, so
/// that a check that checks little is seen.
class PaintCheck {
public:
    /// A channel may differ by this many levels of 255, for rounding that differs between ways of drawing: the least
    /// that holds. A rectangle that a calm frame draws again in pieces cut at pixels' edges blends its texels by
    /// weights that the driver's rounding moves, by up to 2 levels where neighbouring texels differ all they can; every
    /// other difference measured is of 1.
    static constexpr int kToleratedLevels = 2;

    /// What a sound run may leave out: a check within them has checked enough to be believed.
    struct Bounds {
        int leastChecked = 1;
        /// Of all the frames that came to the check.
        double mostResizedShare = 0.02;
        double mostHeldShare = 0;
    };

    /// How the frame was drawn: as the kept frame, with a picture of what stands still, or with a held picture.
    enum class Kind { Kept, Still, Held };

    /// What the check asks of the frame just painted. Drawing it whole leaves what the frame itself drew and counted
    /// as it was.
    class Frame {
    public:
        virtual Kind Drawn() const = 0;
        /// What the frame showed; empty if it cannot be read.
        virtual platform::Bitmap Shown(platform::Renderer& renderer) = 0;
        /// Adds where a held picture that the frame shows holds what has changed beneath the shade since it was taken.
        virtual void FindFrozen(std::vector<Rect>& frozen) const = 0;
        /// Clears what `renderer` draws into from now on, `into` or the display where null, and draws the frame whole
        /// there; then, in `frozen` only, which do not overlap, the held picture with all above the shade over it.
        virtual void DrawWhole(platform::Renderer& renderer, platform::DeviceTexture* into,
                               std::span<const platform::PixelRect> frozen) = 0;

    protected:
        ~Frame() = default;
    };

    /// Appends to `file`, which is made if need be. `isSizeShown`, if given, tells whether the display has, as the
    /// window system has it now, the size that the frame was drawn for.
    explicit PaintCheck(const std::filesystem::path& file, std::function<bool()> isSizeShown = {});
    ~PaintCheck();
    PaintCheck(const PaintCheck&) = delete;
    PaintCheck& operator=(const PaintCheck&) = delete;

    /// Checks the frame just painted on `display`, numbered `number` in `scene`, and shows again what it showed. A
    /// frame that the window system gave the display another size under is left out: the driver may then have moved
    /// what was drawn before the change, so that neither picture is the frame's. Returns the pixels that differ.
    int Check(platform::Renderer& renderer, Frame& frame, const platform::PixelRect& display, std::uint64_t number,
              std::string_view scene);

    int Checked() const { return checked; }
    int Differed() const { return differed; }
    /// Frames that the window system gave the display another size under.
    int Resized() const { return resized; }
    /// Frames of which either picture could not be read, or the two differ in size.
    int Unreadable() const { return unreadable; }
    /// The share of the checked pixels that showed a held picture where what it holds has changed since.
    double HeldShare() const { return checkedPixels > 0 ? heldPixels / checkedPixels : 0; }
    /// What of the check falls outside `bounds`, in words; empty when nothing does.
    std::string Breach(const Bounds& bounds) const;
    /// The last line, as the file has it.
    std::string Summary() const;
    /// The line of the last frame that differed.
    const std::string& LastFinding() const { return lastFinding; }

private:
    /// Compares what a frame showed with what drawing it whole shows, and notes it if they differ. `frozenPixels` are
    /// those of the frame drawn whole that show a held picture where something changed since it was taken.
    int Compare(std::uint64_t frame, std::string_view scene, Kind kind, const platform::Bitmap& shown,
                const platform::Bitmap& whole, double frozenPixels);
    /// A target of the display's size to draw a frame whole into, made again only when that size changes; null where
    /// the renderer has none.
    platform::DeviceTexture* WholeTarget(platform::Renderer& renderer, int width, int height);
    /// Shows `shown` again over the display, as it was before the frame was drawn whole over it.
    void PutBack(platform::Renderer& renderer, const platform::Bitmap& shown);

    std::ofstream out;
    int checked = 0;
    int differed = 0;
    int resized = 0;
    int unreadable = 0;
    double checkedPixels = 0;
    double heldPixels = 0;
    std::function<bool()> isSizeShown;
    /// For a moment: where a held picture is stale, and that in whole pixels within the display.
    std::vector<Rect> moved;
    Damage frozen;
    std::string lastFinding;
    std::unique_ptr<platform::DeviceTexture> whole;
    int wholeWidth = 0;
    int wholeHeight = 0;
    /// Holds what was shown while it is put back, made again only when the display's size changes.
    std::unique_ptr<platform::DeviceTexture> restorer;
    int restorerWidth = 0;
    int restorerHeight = 0;
};

}  // namespace engine
