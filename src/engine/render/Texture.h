#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Math.h"
#include "platform/media/Renderer.h"

namespace engine {

/// A picture that can be drawn. It reaches the renderer only when it is first drawn, so a run without a display
/// never reads or uploads one.
class Texture {
public:
    /// Keeps its pixels, which can be changed.
    explicit Texture(platform::Bitmap pixels, platform::Sampling sampling = platform::Sampling::Smooth);
    /// Reads its file when needed, and keeps no pixels of its own. A halved one is for drawing small.
    Texture(std::filesystem::path file, Vec2 size, bool halved = false);

    Vec2 Size() const { return size; }
    /// The pixels, to be changed in place but not resized. They are uploaded again at the next drawing.
    platform::Bitmap& Edit();
    /// Counts the calls to `Edit`.
    std::uint32_t Edits() const { return edits; }

    /// Null when the file cannot be read, which is logged once.
    platform::DeviceTexture* Upload(platform::Renderer& renderer);
    /// Frees the renderer's copy unless it was drawn in this frame.
    void ReleaseIfIdle();

private:
    void LoadFile(platform::Renderer& renderer);

    std::filesystem::path file;
    platform::Bitmap bitmap;
    Vec2 size;
    std::unique_ptr<platform::DeviceTexture> uploaded;
    std::uint64_t drawnInFrame = 0;
    std::uint32_t edits = 0;
    platform::Sampling sampling = platform::Sampling::Smooth;
    bool halved = false;
    bool changed = false;
    bool unreadable = false;
};

}  // namespace engine
