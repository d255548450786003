#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "platform/media/Renderer.h"

namespace engine {

/// Proves that drawing less shows what drawing all would. After each frame that the painter does not draw whole, the
/// painter draws it whole too, onto the display, and has this compare the two pictures before the shown one is put
/// back; a frame shown from the kept frame's target is drawn whole into a target of the check's own. Each frame that
/// differs, anywhere outside what moved beneath a fully shown shade since its picture was taken, is one JSON line in
/// the file; the last line gives the frames checked and those that differed.
class PaintCheck {
public:
    /// How the frame was drawn: as the kept frame, with a picture of what stands still, or with a held picture.
    enum class Kind { Kept, Still, Held };

    /// Appends to `file`, which is made if need be. `isSizeShown`, if given, tells whether the display has, as the
    /// window system has it now, the size that the frame was drawn for.
    explicit PaintCheck(const std::filesystem::path& file, std::function<bool()> isSizeShown = {});
    ~PaintCheck();
    PaintCheck(const PaintCheck&) = delete;
    PaintCheck& operator=(const PaintCheck&) = delete;

    /// Compares what a frame showed with what drawing it whole shows, leaving out `moved`, and notes it if they differ.
    /// Returns the pixels that differ. A frame that the window system gave the display another size under is left out:
    /// the driver may then have moved what was drawn before the change, so that neither picture is the frame's.
    int Compare(std::uint64_t frame, std::string_view scene, Kind kind, const platform::Bitmap& shown,
                const platform::Bitmap& whole, std::span<const Rect> moved);
    /// A target of the display's size to draw a frame whole into, made again only when that size changes; null where
    /// the renderer has none.
    platform::DeviceTexture* WholeTarget(platform::Renderer& renderer, int width, int height);
    /// Shows `shown` again over the display, as it was before the frame was drawn whole over it.
    void PutBack(platform::Renderer& renderer, const platform::Bitmap& shown);

    int Checked() const { return checked; }
    int Differed() const { return differed; }
    int LeftOut() const { return leftOut; }
    /// The line of the last frame that differed.
    const std::string& LastFinding() const { return lastFinding; }

private:
    std::ofstream out;
    int checked = 0;
    int differed = 0;
    int leftOut = 0;
    std::function<bool()> isSizeShown;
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
