/*
 * Paints frames in software with the painter's own check switched on, and turns what that check
 * finds into failures. Paint looks for findings after each frame, while Finish holds the totals of
 * the run to the bounds of a sound one, which depend on how often Resize was called.
 * JudgePaintCheck applies the same kind of bounds to a check file that a separate run left behind,
 * and reports a breach in its result instead of failing.
 */
#include "playtest/FramePainter.h"

#include <optional>

#include "platform/files/Files.h"
#include "platform/json/Json.h"
#include "playtest/Failure.h"

namespace playtest {

using engine::PaintCheck;

FramePainter::FramePainter(int width, int height) : renderer(width, height) {
    // The other methods dereference the painter's check, so it is set up before any frame. The
    // folder is declared before the painter and so is destroyed after it.
    painter.CheckInto(folder / "paint-check.jsonl");
}

void FramePainter::Paint() {
    // The check keeps running totals; only a rise during this call puts the blame on this frame.
    const int differed = painter.Check()->Differed();
    const int unreadable = painter.Check()->Unreadable();
    painter.Paint(renderer);
    if (painter.Check()->Differed() > differed)
        Fail("a frame showed other than drawing it whole would: {}", painter.Check()->LastFinding());
    if (painter.Check()->Unreadable() > unreadable) Fail("the paint check could not read a frame");
}

void FramePainter::Resize(int width, int height) {
    renderer.Resize(width, height);
    ++sizeChanges;
}

std::string FramePainter::Finish() const {
    const PaintCheck& check = *painter.Check();
    if (const std::string breach = check.Breach(PaintCheck::kSoundRun, sizeChanges); !breach.empty())
        Fail("the paint check left out or let through too much: {} ({})", breach, check.Summary());
    return check.Summary();
}

int FramePainter::Checked() const {
    return painter.Check()->Checked();
}

platform::Json JudgePaintCheck(const std::filesystem::path& file, int sizeChanges, int leastChecked) {
    const std::optional<std::string> text = platform::ReadFile(file);
    if (!text) Fail("cannot read {}", file.string());
    // Each frame that differed is a line of its own; the first tells enough, and the closing line counts them.
    std::optional<std::string> firstFinding;
    std::vector<platform::Json> closings;
    for (size_t start = 0; start < text->size();) {
        // A last line without a newline ends at the end of the text, and the start then moves past
        // it, which ends the loop.
        const size_t end = std::min(text->find('\n', start), text->size());
        const std::string_view line = std::string_view(*text).substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        platform::Json read;
        try {
            read = platform::ParseJson(line);
        } catch (const platform::JsonError& error) {
            Fail("{} holds a line that is not JSON: {}", file.string(), error.what());
        }
        // The key "checked" marks a closing line; any other line counts as a finding.
        if (read.contains("checked")) {
            closings.push_back(std::move(read));
        } else if (!firstFinding) {
            firstFinding = line;
        }
    }
    // With none or several the file can't be judged. Past this point the front element exists.
    if (closings.size() != 1)
        Fail("{} has {} closing lines where one run of the game writes one", file.string(), closings.size());
    const auto tally = platform::FromJson<PaintCheck::Tally>(closings.front());
    PaintCheck::Bounds bounds = PaintCheck::kSoundRun;
    bounds.leastChecked = leastChecked;
    std::string breach = tally.Breach(bounds, sizeChanges);
    // A finding makes the breach non-empty, and so "ok" false, even when the tally is within its
    // bounds.
    if (firstFinding) breach += fmt::format("{}the first that differed: {}", breach.empty() ? "" : "; ", *firstFinding);
    return {{"ok", breach.empty()}, {"paint", closings.front()}, {"breach", breach}};
}

}  // namespace playtest
