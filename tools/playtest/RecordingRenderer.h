#pragma once

#include <vector>

#include "platform/media/Renderer.h"

namespace playtest {

/// Draws nothing, and keeps what the last frame asked of the display.
class RecordingRenderer final : public platform::Renderer {
public:
    std::unique_ptr<platform::DeviceTexture> CreateTexture(const platform::Bitmap&) override {
        return std::make_unique<Unseen>();
    }
    std::unique_ptr<platform::DeviceTexture> CreatePicture(int, int) override { return std::make_unique<Unseen>(); }
    void DrawInto(platform::DeviceTexture* picture) override {
        intoPicture = picture;
        picturesDrawn += picture ? 1 : 0;
    }
    void Clear() override {
        corners.clear();
        blends.clear();
    }
    void Draw(platform::DeviceTexture*, std::span<const platform::Vertex> vertices, std::span<const int>,
              platform::PixelRect, platform::Blend blend) override {
        if (intoPicture) return;
        corners.insert(corners.end(), vertices.begin(), vertices.end());
        blends.push_back(blend);
    }

    std::vector<platform::Vertex> corners;
    /// One for each batch.
    std::vector<platform::Blend> blends;
    /// How often the painter has drawn into a picture of its own.
    int picturesDrawn = 0;

private:
    bool intoPicture = false;
    struct Unseen : platform::DeviceTexture {
        void Update(const platform::Bitmap&) override {}
    };
};

}  // namespace playtest
