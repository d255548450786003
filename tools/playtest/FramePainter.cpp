#include "playtest/FramePainter.h"

#include "playtest/Failure.h"

namespace playtest {

FramePainter::FramePainter(int width, int height) : renderer(width, height) {
    painter.CheckInto(folder / "paint-check.jsonl");
}

void FramePainter::Paint() {
    const int differed = painter.Check()->Differed();
    painter.Paint(renderer);
    if (painter.Check()->Differed() > differed)
        Fail("a frame showed other than drawing it whole would: {}", painter.Check()->LastFinding());
}

int FramePainter::Checked() const {
    return painter.Check()->Checked();
}

}  // namespace playtest
