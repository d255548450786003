#include "playtest/FramePainter.h"

#include "playtest/Failure.h"

namespace playtest {
namespace {

/// What a run of the check may leave out. Every run checks at least this many frames; beneath a shade, what moved
/// there since its picture was taken is left out, and in the runs of the paint scenarios that is at most this share.
constexpr engine::PaintCheck::Bounds kBounds{.leastChecked = 200, .mostHeldShare = 0.15};

}  // namespace

FramePainter::FramePainter(int width, int height) : renderer(width, height) {
    painter.CheckInto(folder / "paint-check.jsonl");
}

void FramePainter::Paint() {
    const int differed = painter.Check()->Differed();
    const int unreadable = painter.Check()->Unreadable();
    painter.Paint(renderer);
    if (painter.Check()->Differed() > differed)
        Fail("a frame showed other than drawing it whole would: {}", painter.Check()->LastFinding());
    if (painter.Check()->Unreadable() > unreadable) Fail("the paint check could not read a frame");
}

std::string FramePainter::Finish() const {
    const engine::PaintCheck& check = *painter.Check();
    if (const std::string breach = check.Breach(kBounds); !breach.empty())
        Fail("the paint check left out too much: {} ({})", breach, check.Summary());
    return check.Summary();
}

int FramePainter::Checked() const {
    return painter.Check()->Checked();
}

}  // namespace playtest
