#pragma once

#include <filesystem>
#include <string>

#include "engine/render/Painter.h"
#include "platform/files/Folders.h"
#include "platform/json/JsonFwd.h"
#include "playtest/SoftwareRenderer.h"

namespace playtest {

/// Paints every frame with one painter, as the window does, so that what the painter keeps from frame to frame is
/// put to use, and checks each frame that it does not draw whole against drawing it whole. A frame that differs fails,
/// and so does one that cannot be read, and a run that left out or let through more than a sound run does.
class FramePainter {
public:
    FramePainter(int width, int height);

    void Paint();
    void Resize(int width, int height);
    /// The frames checked so far.
    int Checked() const;
    /// Fails if the check left out or let through more than a sound run does, and otherwise gives its closing line.
    std::string Finish() const;

private:
    platform::TempFolder folder;
    SoftwareRenderer renderer;
    engine::Painter painter;
    int sizeChanges = 0;
};

/// Holds the paint check that one run of the game wrote into `file`, in which the window's size changed
/// `sizeChanges` times, to the bounds of a sound run, with at least `leastChecked` frames checked: "ok", its closing
/// line as "paint", and as "breach" what fell outside them.
platform::Json JudgePaintCheck(const std::filesystem::path& file, int sizeChanges, int leastChecked);

}  // namespace playtest
