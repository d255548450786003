#include "engine/render/StillPicture.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {
namespace {

// A graphic that has never stirred joins a picture after standing still for this many frames; one that has, after
// twice its longest rest, within these bounds.
constexpr std::uint64_t kLeastStillFrames = 30;
constexpr std::uint64_t kMostStillFrames = 240;
/// A graphic's reach gathers what it covered over one to two of these spans of frames.
constexpr std::uint64_t kReachFrames = 120;
/// So that a scene that keeps changing costs few pictures.
constexpr std::uint64_t kFramesBetweenPictures = 10;
/// The share of the display that a new picture must spare beyond the one that holds.
constexpr double kShareWorthAPicture = 0.05;
/// A held backdrop shows a change beneath it this late at most, so that what keeps changing there, such as a sparkle
/// that pops in and out, costs few pictures.
constexpr double kSecondsBetweenHeldPictures = 1;
constexpr std::uint64_t kNoMembers = 0xcbf29ce484222325;
/// Histories of graphics no longer drawn are forgotten once they outnumber those drawn by this many.
constexpr size_t kForgottenAtOnce = 64;

bool Overlaps(std::span<const Rect> rects, const Rect& rect) {
    return std::ranges::any_of(rects, [&](const Rect& other) { return !other.Intersect(rect).IsEmpty(); });
}

bool IsHeld(std::span<const Drawing> drawings) {
    return !drawings.empty() && drawings.front().hidden;
}

bool Unmark(std::span<Drawing> drawings) {
    for (Drawing& drawing : drawings) drawing.pictured = false;
    return false;
}

}  // namespace

std::uint64_t Mixed(std::uint64_t digest, std::uint64_t word) {
    constexpr std::uint64_t kOdd = 0x9e3779b97f4a7c15;
    std::uint64_t mixed = (digest ^ word) * kOdd;
    mixed ^= mixed >> 29;
    return mixed * kOdd + word;
}

platform::PixelRect OutwardPixels(const Rect& rect) {
    const int x = static_cast<int>(std::floor(rect.min.x));
    const int y = static_cast<int>(std::floor(rect.min.y));
    return {x, y, static_cast<int>(std::ceil(rect.max.x)) - x, static_cast<int>(std::ceil(rect.max.y)) - y};
}

void StillPicture::Remember(std::span<const Drawing> drawings) {
    ++frame;
    for (const Drawing& drawing : drawings) {
        const auto [at, isNew] = histories.try_emplace(drawing.graphic);
        History& history = at->second;
        const bool wasDrawn = !isNew && history.seen + 1 == frame;
        if (!wasDrawn || history.digest != drawing.digest) {
            // Going out of sight and coming back, as a sparkle may, ends a rest too.
            if (!isNew) history.longestRest = std::max(history.longestRest, history.seen + 1 - history.since);
            history.digest = drawing.digest;
            history.since = frame;
        }
        history.before = wasDrawn ? std::optional(history.bounds) : std::nullopt;
        history.bounds = drawing.bounds;
        history.seen = frame;
        if (isNew || frame - history.reachSince >= kReachFrames) {
            history.reachBefore = isNew ? drawing.bounds : history.reach;
            history.reach = drawing.bounds;
            history.reachSince = frame;
        } else {
            history.reach = history.reach.Union(drawing.bounds);
        }
    }
    Prune(drawings.size());
}

bool StillPicture::IsSettled(const History& history) const {
    return frame - history.since >= std::clamp(2 * history.longestRest, kLeastStillFrames, kMostStillFrames);
}

bool StillPicture::Holds(std::span<Drawing> drawings, const HeldLook& look, Vec2 display) {
    Unmark(drawings);
    if (!picture || held != IsHeld(drawings)) return false;
    if (held && (heldLook.holder != look.holder || area != OutwardPixels({{0, 0}, display}))) return false;
    if (held && IsLargeOneGone(drawings, display)) return false;
    if (held && !heldGone.empty() && Time::RealNow() - takenAt >= kSecondsBetweenHeldPictures) return false;
    if (held && heldLook.look != look.look && Time::RealNow() - takenAt >= kSecondsBetweenHeldPictures) return false;
    live.clear();
    std::uint64_t run = kNoMembers;
    for (Drawing& drawing : drawings) {
        drawing.pictured = drawing.hidden;
        if (drawing.hidden) continue;
        const History& history = Of(drawing);
        if (history.picture != generation) {
            live.push_back(drawing.bounds);
            continue;
        }
        if (history.pictured != drawing.digest || Overlaps(live, drawing.bounds)) return Unmark(drawings);
        run = Mixed(run, drawing.digest);
        drawing.pictured = true;
    }
    // Else a member is gone, or they are drawn in another order.
    return run == members || Unmark(drawings);
}

bool StillPicture::IsDue(std::span<Drawing> drawings, bool holds, Vec2 display) {
    chosenHeld = IsHeld(drawings);
    // Beneath a shade, a change waits for its second instead.
    if (!chosenHeld && generation > 0 && frame - takenInFrame < kFramesBetweenPictures) return false;
    live.clear();
    chosenSpared = 0;
    std::optional<Rect> around;
    for (Drawing& drawing : drawings) {
        const History& history = Of(drawing);
        drawing.chosen = drawing.hidden || (IsSettled(history) && !Overlaps(live, drawing.bounds));
        if (!drawing.chosen) {
            live.push_back(history.reach.Union(history.reachBefore));
            continue;
        }
        chosenSpared += drawing.area;
        around = around ? around->Union(drawing.bounds) : drawing.bounds;
    }
    if (!around) return false;
    const Rect whole{{0, 0}, display};
    chosenArea = OutwardPixels(chosenHeld ? whole : around->Intersect(whole));
    const double pixels = static_cast<double>(chosenArea.width) * chosenArea.height;
    // A picture costs as much to show as its members cover, so it spares only where they overlap.
    if (!chosenHeld && chosenSpared <= pixels) return false;
    return !holds || chosenSpared - spared >= kShareWorthAPicture * display.x * display.y;
}

bool StillPicture::Keep(platform::Bitmap pixels, std::span<Drawing> drawings, const HeldLook& look) {
    if (pixels.pixels.empty()) {
        picture.reset();
        return Unmark(drawings);
    }
    if (picture && picture->Size() == Vec2(pixels.width, pixels.height)) {
        picture->Edit() = std::move(pixels);
    } else {
        // It is shown a texel a pixel.
        picture = std::make_unique<Texture>(std::move(pixels), platform::Sampling::Exact);
    }
    ++generation;
    members = kNoMembers;
    heldMembers = 0;
    heldGone.clear();
    for (Drawing& drawing : drawings) {
        drawing.pictured = drawing.chosen;
        if (!drawing.chosen) continue;
        History& history = Of(drawing);
        if (drawing.hidden) {
            ++heldMembers;
            history.heldIn = generation;
            history.heldDigest = drawing.digest;
            history.heldBounds = drawing.bounds;
            continue;
        }
        history.picture = generation;
        history.pictured = drawing.digest;
        members = Mixed(members, drawing.digest);
    }
    area = chosenArea;
    held = chosenHeld;
    heldLook = look;
    takenAt = Time::RealNow();
    takenInFrame = frame;
    spared = chosenSpared;
    return true;
}

bool StillPicture::IsLargeOneGone(std::span<const Drawing> drawings, Vec2 display) {
    const auto isMember = [&](const Drawing& drawing) { return drawing.hidden && Of(drawing).heldIn == generation; };
    if (std::ranges::count_if(drawings, isMember) == static_cast<std::ptrdiff_t>(heldMembers)) return false;
    const double large = kShareWorthAPicture * display.x * display.y;
    for (auto& [graphic, history] : histories) {
        if (history.heldIn != generation || history.seen == frame) continue;
        const Vec2 size = history.heldBounds.Size();
        if (size.x * size.y >= large) return true;
        // Noted once, and kept after its history is forgotten, for as long as the picture shows it.
        if (std::exchange(history.heldIn, 0) != 0) heldGone.push_back(history.heldBounds);
    }
    heldMembers = static_cast<size_t>(std::ranges::count_if(drawings, isMember));
    return false;
}

void StillPicture::FindHeldMotion(std::span<const Drawing> drawings, std::vector<Rect>& moved) const {
    // What went from beneath, and was small enough to wait its second.
    moved.insert(moved.end(), heldGone.begin(), heldGone.end());
    for (const Drawing& drawing : drawings) {
        if (!drawing.hidden) break;
        const History& history = histories.at(drawing.graphic);
        if (history.heldIn != generation) {
            moved.push_back(drawing.bounds);
        } else if (history.heldDigest != drawing.digest) {
            moved.push_back(drawing.bounds.Union(history.heldBounds));
        }
    }
}

void StillPicture::Shown(std::span<const Drawing> drawings, bool holds) {
    size_t place = 0;
    for (const Drawing& drawing : drawings) {
        History& history = Of(drawing);
        history.wasPictured = drawing.pictured;
        if (!drawing.pictured) history.place = place++;
    }
    shownGeneration = holds ? generation : 0;
}

bool StillPicture::FindChanges(std::span<const Drawing> drawings, bool holds, std::vector<Rect>& changes) const {
    if ((holds ? generation : 0) != shownGeneration) return false;
    std::optional<size_t> lastPlace;
    for (const Drawing& drawing : drawings) {
        if (drawing.pictured) continue;
        const History& history = histories.at(drawing.graphic);
        if (history.before) {
            if (lastPlace && history.place <= *lastPlace) return false;
            lastPlace = history.place;
        }
        if (history.since == frame)
            changes.push_back(history.before ? history.bounds.Union(*history.before) : history.bounds);
    }
    for (const auto& [graphic, history] : histories) {
        if (history.seen + 1 == frame && !history.wasPictured) changes.push_back(history.bounds);
    }
    return true;
}

void StillPicture::Prune(size_t drawn) {
    if (histories.size() <= drawn + kForgottenAtOnce) return;
    // Those that went in this frame still mark where it changed.
    std::erase_if(histories, [&](const auto& entry) { return entry.second.seen + 1 < frame; });
}

}  // namespace engine
