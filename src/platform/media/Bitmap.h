#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

/// A picture in memory: rows from the top, straight alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Rgba fill = {})
        : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

    Rgba& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Rgba& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// Half as wide and high, each pixel the mean of four.
    Bitmap Halved() const;
};

/// Reads a PNG, JPEG or other common picture. Empty for anything else, or for an absurdly large one.
std::optional<Bitmap> DecodeImage(std::string_view bytes);
/// The picture in a file; empty when the file is missing or is not a picture. One that `DecodeAhead` has started is
/// taken from there, waiting for the rest of its work.
std::optional<Bitmap> DecodeImageFile(const std::filesystem::path& file);
/// Starts decoding a picture file on a thread of its own, so that the first screen's pictures are ready once the window
/// opens. The next `DecodeImageFile` of that file takes the result.
void DecodeAhead(const std::filesystem::path& file);
/// Throws when the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace platform
