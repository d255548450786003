#pragma once

#include <vector>

#include "engine/render/Painter.h"
#include "playtest/SoftwareRenderer.h"

namespace playtest {

/// A straight line of the display along which a lesson's shade steps: how much of the shade lies over a pixel jumps
/// between it and its neighbour across the line, at every pixel along it. The shade's level is meant to change only
/// with the distance from its light, and smoothly, so such a line shows the outline of something that it treats apart.
struct ShadeStep {
    /// The first pixel of the line, on the side towards the top or the left, in display pixels.
    int x = 0;
    int y = 0;
    /// Along a row, the step lies between this row and the next; otherwise along a column, between it and the next.
    bool isAlongRow = false;
    int length = 0;
    /// The largest jump along it, as a share of the shade at its fullest.
    float jump = 0;
};

/// The steps in the shade of the lesson that the frame `painter` drew last shows, if it shows one, found by drawing
/// the frame up to and with the shade and without it, and measuring from the two how much shade lies over each pixel
/// wherever what lies beneath differs enough from the shade's colour to tell.
std::vector<ShadeStep> FindShadeSteps(const engine::Painter& painter, SoftwareRenderer& renderer);

}  // namespace playtest
