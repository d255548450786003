/*
 * Keeps a piece of music decoded ahead in a ring, with one thread in `Decode` and one in `Take`,
 * and no lock. `written` and `taken` count frames and only grow; their difference is what the ring
 * holds, and the remainder by the ring's length is the place in it. Each side stores its own
 * counter after it has touched the samples, so the other sees finished work.
 */
#include "platform/media/MusicStream.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::size_t kChannels = SoundModule::kChannels;

}  // namespace

MusicStream::MusicStream(std::string name, std::unique_ptr<SoundStream> decoder, bool loops)
    : name(std::move(name)), decoder(std::move(decoder)), ring(kAheadFrames * kChannels), loops(loops) {}

void MusicStream::Decode() {
    while (!isDecoded.load(std::memory_order_relaxed)) {
        const std::size_t at = written.load(std::memory_order_relaxed);
        // In a ring of 8 frames with 14 written and 9 taken, 5 are held and 3 are free. The offset
        // is 6, so this pass reads 2 frames and the next one the last, at the start.
        const std::size_t room = kAheadFrames - (at - taken.load(std::memory_order_acquire));
        if (room == 0) return;
        // Up to the end of the ring; what wraps round comes in the next pass.
        const std::size_t offset = at % kAheadFrames;
        const std::size_t frames = std::min(room, kAheadFrames - offset);
        const int read = decoder->Read(std::span(ring).subspan(offset * kChannels, frames * kChannels));
        if (read > 0) {
            hasReadSinceStart = true;
            written.store(at + static_cast<std::size_t>(read), std::memory_order_release);
        } else if (loops && hasReadSinceStart && decoder->Restart()) {
            hasReadSinceStart = false;
        } else {
            isDecoded.store(true, std::memory_order_release);
        }
    }
}

std::size_t MusicStream::Take(std::span<std::int16_t> samples) {
    const std::size_t from = taken.load(std::memory_order_relaxed);
    // Gives fewer frames than asked for when decoding has fallen behind, and leaves the rest of
    // `samples` as it was.
    const std::size_t frames = std::min(samples.size() / kChannels, written.load(std::memory_order_acquire) - from);
    // In at most two runs, as the ring wraps.
    std::size_t done = 0;
    while (done < frames) {
        const std::size_t offset = (from + done) % kAheadFrames;
        const std::size_t run = std::min(frames - done, kAheadFrames - offset);
        std::copy_n(ring.begin() + static_cast<std::ptrdiff_t>(offset * kChannels), run * kChannels,
                    samples.begin() + static_cast<std::ptrdiff_t>(done * kChannels));
        done += run;
    }
    // Frees the frames for `Decode` to overwrite, so it must come after the copy.
    taken.store(from + frames, std::memory_order_release);
    return frames;
}

bool MusicStream::IsOver() const {
    // The end is read first: once it is set, what was written before it is all there is.
    return isDecoded.load(std::memory_order_acquire) &&
           taken.load(std::memory_order_relaxed) == written.load(std::memory_order_acquire);
}

std::size_t MusicStream::FramesAhead() const {
    // `taken` is read first: `written` never falls behind it, so the difference cannot wrap below
    // zero, even if both move in between.
    const std::size_t from = taken.load(std::memory_order_acquire);
    return written.load(std::memory_order_acquire) - from;
}

}  // namespace platform
