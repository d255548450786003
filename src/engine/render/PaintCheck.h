#pragma once

#include <array>
#include <cstdint>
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
/// differed, each frame left out and why, the share of the checked pixels left out as frozen beneath a shade, and the
/// pixels that differed by no more than is tolerated, so that a check that checks little, or lets much through, is
/// seen.
class PaintCheck {
public:
    /// A channel may differ by this many levels of 255, for rounding that differs between ways of drawing: the least
    /// that holds. Every difference measured outside the pieces below is of 1.
    static constexpr int kToleratedLevels = 1;
    /// Within what may have been drawn in rectangles cut to pieces at pixels' edges: a frame shown from the kept frame,
    /// which holds the pieces that calm frames drew again, this one and those before it, and the parts of the frame
    /// drawn whole that are cut to what is frozen. Such a piece blends its texels by weights that the driver's
    /// rounding moves, by up to 2 levels where neighbouring texels differ all they can.
    static constexpr int kToleratedLevelsInCuts = 2;

    /// What a sound run may leave out or let through: a check within them has checked enough to be believed.
    struct Bounds {
        int leastChecked = 1;
        /// Frames left out as resized, for each change of the display's size that the run makes: the frames drawn
        /// until the game has taken the change in.
        int mostResizedPerChange = 0;
        double mostHeldShare = 0;
        /// Of the checked pixels, those that differed by no more than is tolerated.
        double mostToleratedShare = 0;
    };
    /// What a run of the check counted, as its last line gives it.
    struct Tally {
        int checked = 0;
        int differed = 0;
        struct LeftOut {
            /// Frames that the window system gave the display another size under.
            int resized = 0;
            /// Frames of which either picture could not be read, or the two differ in size.
            int unreadable = 0;
            void Fields(auto& field) {
                field("resized", resized);
                field("unreadable", unreadable);
            }
        } leftOut;
        /// The share of the checked pixels that showed a held picture where what it holds has changed since.
        double heldShare = 0;
        /// The checked pixels that differed, but by no more than is tolerated where they lie.
        struct Tolerated {
            std::int64_t oneLevel = 0;
            std::int64_t twoLevels = 0;
            /// Of all the checked pixels.
            double share = 0;
            /// The most that any of them differed by.
            int worst = 0;
            void Fields(auto& field) {
                field("oneLevel", oneLevel);
                field("twoLevels", twoLevels);
                field("share", share);
                field("worst", worst);
            }
        } tolerated;

        /// What of it falls outside `bounds`, in a run that made `sizeChanges` changes of the display's size, in
        /// words; empty when nothing does.
        std::string Breach(const Bounds& bounds, int sizeChanges = 0) const;

        void Fields(auto& field) {
            field("checked", checked);
            field("differed", differed);
            field("leftOut", leftOut);
            field("heldShare", heldShare);
            field("tolerated", tolerated);
        }
    };

    /// The bounds of every run of the paint scenarios and the window test, from the most that each left out or let
    /// through at every size that they use: up to 5.5 frames left out for each change of size, 0.11 of the pixels
    /// beneath a shade, and 0.00015 within the tolerance. A run that checks a fixed stretch of the wall clock checks
    /// fewer frames on a slow machine, and says how many it must.
    static constexpr Bounds kSoundRun{
        .leastChecked = 200, .mostResizedPerChange = 10, .mostHeldShare = 0.15, .mostToleratedShare = 0.001};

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
        /// Adds the parts of the display that it may show from rectangles cut to pieces, in this frame or before.
        virtual void FindCut(std::vector<platform::PixelRect>& cut) const = 0;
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

    int Checked() const { return tally.checked; }
    int Differed() const { return tally.differed; }
    int Resized() const { return tally.leftOut.resized; }
    int Unreadable() const { return tally.leftOut.unreadable; }
    double HeldShare() const { return tally.heldShare; }
    const Tally& Counted() const { return tally; }
    /// What of the check falls outside `bounds`, in words; empty when nothing does.
    std::string Breach(const Bounds& bounds, int sizeChanges = 0) const { return tally.Breach(bounds, sizeChanges); }
    /// The last line, as the file has it.
    std::string Summary() const;
    /// The line of the last frame that differed.
    const std::string& LastFinding() const { return lastFinding; }

private:
    /// Compares what a frame showed with what drawing it whole shows, and notes it if they differ. `frozenPixels` are
    /// those of the frame drawn whole that show a held picture where something changed since it was taken; in `cut`,
    /// a channel may differ by `kToleratedLevelsInCuts`.
    int Compare(std::uint64_t frame, std::string_view scene, Kind kind, const platform::Bitmap& shown,
                const platform::Bitmap& whole, double frozenPixels, std::span<const platform::PixelRect> cut);
    /// The pixels of a frame within the tolerance, by how many levels they differ.
    using Within = std::array<std::int64_t, kToleratedLevelsInCuts + 1>;
    /// Notes in `tolerance` what each pixel of a display of this size may differ by.
    void Tolerate(std::span<const platform::PixelRect> cut, int width, int height);
    void CountTolerated(const Within& within);
    /// A target of the display's size to draw a frame whole into, made again only when that size changes; null where
    /// the renderer has none.
    platform::DeviceTexture* WholeTarget(platform::Renderer& renderer, int width, int height);
    /// Shows `shown` again over the display, as it was before the frame was drawn whole over it.
    void PutBack(platform::Renderer& renderer, const platform::Bitmap& shown);

    std::ofstream out;
    Tally tally;
    double checkedPixels = 0;
    double heldPixels = 0;
    std::function<bool()> isSizeShown;
    /// For a moment: where a held picture is stale, and that in whole pixels within the display.
    std::vector<Rect> moved;
    Damage frozen;
    std::vector<platform::PixelRect> cut;
    /// For a moment: the most that each pixel may differ by.
    std::vector<std::uint8_t> tolerance;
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
