#pragma once

#include <string>

#include "engine/render/Painter.h"
#include "platform/files/Folders.h"
#include "playtest/SoftwareRenderer.h"

namespace playtest {

/// Paints every frame with one painter, as the window does, so that what the painter keeps from frame to frame is
/// put to use, and checks each frame that it does not draw whole against drawing it whole. A frame that differs fails,
/// and so does one that cannot be read, and a run that checked too little.
class FramePainter {
public:
    FramePainter(int width, int height);

    void Paint();
    void Resize(int width, int height) { renderer.Resize(width, height); }
    /// The frames checked so far.
    int Checked() const;
    /// Fails if the check left out more than a sound run does, and otherwise gives its closing line.
    std::string Finish() const;

private:
    platform::TempFolder folder;
    SoftwareRenderer renderer;
    engine::Painter painter;
};

}  // namespace playtest
