#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace platform {

/// How much of each pixel a glyph covers, row by row from the top.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  ///< From the pen to the first column.
    int top = 0;   ///< From the baseline up to the top of the first row.
    std::vector<std::uint8_t> coverage;
};

/// One face of a font file. Measures are in ems and do not depend on the size at which glyphs are drawn, so a text
/// breaks into the same lines on every screen.
class Font {
public:
    /// Throws std::runtime_error, naming the file, when it cannot be opened.
    explicit Font(const std::filesystem::path& file, int face = 0);
    ~Font();

    bool Has(char32_t code) const;
    float Advance(char32_t code) const;
    float Kerning(char32_t before, char32_t code) const;
    /// The glyph at `pixelSize` pixels to the em, trimmed to its ink.
    GlyphBitmap Rasterize(char32_t code, int pixelSize);

private:
    struct Handles;
    std::unique_ptr<Handles> handles;
};

}  // namespace platform
