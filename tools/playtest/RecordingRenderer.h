#pragma once

#include <vector>

#include "platform/media/Renderer.h"

namespace playtest {

/// Draws nothing, and keeps what the last frame asked for.
class RecordingRenderer final : public platform::Renderer {
public:
    std::unique_ptr<platform::DeviceTexture> CreateTexture(const platform::Bitmap&, platform::Sampling) override {
        return std::make_unique<Unseen>();
    }
    std::unique_ptr<platform::DeviceTexture> CreateTarget(int, int) override { return std::make_unique<Unseen>(); }
    /// A frame drawn into a texture starts there.
    void DrawInto(platform::DeviceTexture* target) override {
        if (!target) return;
        corners.clear();
        blends.clear();
    }
    platform::Bitmap Read(platform::PixelRect area) override {
        ++reads;
        read = area;
        return {area.width, area.height};
    }
    void Clear() override {
        corners.clear();
        blends.clear();
        ++clears;
    }
    void Draw(platform::DeviceTexture*, std::span<const platform::Vertex> vertices, std::span<const int>,
              platform::PixelRect, platform::Blend blend) override {
        corners.insert(corners.end(), vertices.begin(), vertices.end());
        blends.push_back(blend);
    }

    std::vector<platform::Vertex> corners;
    /// One for each batch.
    std::vector<platform::Blend> blends;
    /// How often the painter has read back what it drew, and cleared the display.
    int reads = 0;
    int clears = 0;
    /// The area last read.
    platform::PixelRect read;

private:
    struct Unseen : platform::DeviceTexture {
        void Update(const platform::Bitmap&) override {}
    };
};

}  // namespace playtest
