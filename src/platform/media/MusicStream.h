#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/media/AudioDevice.h"

namespace platform {

/// A piece of music decoded a little ahead of the mix, into a ring that holds a couple of seconds: a piece is some
/// megabytes decoded whole, and the ring a few hundred kilobytes. One side decodes into the ring and another mixes from
/// it, each on a thread of its own if need be, with no lock between them. A looping piece goes on from its start
/// without a seam.
class MusicStream {
public:
    /// How far ahead of the mix a piece is decoded, at most.
    static constexpr std::size_t kAheadFrames = 2 * SoundModule::kSampleRate;

    MusicStream(std::string name, std::unique_ptr<SoundStream> decoder, bool loops);
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    /// "music/menu": the name that the game plays it by.
    const std::string& Name() const { return name; }
    /// Whether the piece starts again at its end.
    bool Loops() const { return loops; }

    /// Decodes until the ring is full or the piece has ended. Only ever on one thread at a time.
    void Decode();
    /// Moves up to as many frames as `samples` holds out of the ring, and gives how many: fewer where the decoding has
    /// fallen behind or the piece has ended. Only ever on one thread at a time, which may be other than the decoding's.
    std::size_t Take(std::span<std::int16_t> samples);
    /// Everything of the piece has been taken. The taking side.
    bool IsOver() const;

    /// Frames decoded and not yet taken.
    std::size_t FramesAhead() const;
    /// What the ring holds, in bytes, whatever is in it.
    std::size_t Bytes() const { return ring.size() * sizeof(std::int16_t); }

private:
    std::string name;
    std::unique_ptr<SoundStream> decoder;
    std::vector<std::int16_t> ring;
    /// Frames written and taken since the start; each counter has one side that moves it.
    std::atomic<std::size_t> written{0};
    std::atomic<std::size_t> taken{0};
    /// Whether the piece starts again at its end.
    const bool loops;
    std::atomic<bool> isDecoded{false};
    /// Whether the decoder has given a frame since it last started, so that an empty file cannot loop for ever.
    bool hasReadSinceStart = false;
};

}  // namespace platform
