#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <unordered_map>

#include "platform/media/Font.h"

namespace engine {

/// The regional forms of the characters that Chinese, Japanese and Korean share, as faces of the fallback font.
enum class HanForms { Japanese = 0, Korean = 1, Chinese = 2 };

/// The game's lettering: the main font, and a fallback for the characters that it lacks. Neither file is opened before
/// a character needs it. Measures are in ems.
class Typeface {
public:
    explicit Typeface(std::filesystem::path folder) : folder(std::move(folder)) {}

    bool Covers(char32_t code) { return Find(code).covered; }
    float Advance(char32_t code) { return Find(code).advance; }
    float Kerning(char32_t before, char32_t code);
    platform::GlyphBitmap Rasterize(char32_t code, int pixelSize) {
        return Find(code).font->Rasterize(code, pixelSize);
    }

    /// Returns whether glyphs drawn so far are now out of date.
    bool SetHanForms(HanForms forms);

    bool IsOpen() const { return main != nullptr; }
    bool IsFallbackOpen() const { return fallback != nullptr; }
    /// The characters that were asked for and that neither font has.
    const std::set<char32_t>& MissingGlyphs() const { return missing; }

private:
    struct Glyph {
        platform::Font* font = nullptr;
        float advance = 0;
        bool covered = false;
    };

    const Glyph& Find(char32_t code);
    platform::Font& FontFor(char32_t code);

    std::filesystem::path folder;
    HanForms hanForms = HanForms::Chinese;
    std::unique_ptr<platform::Font> main;
    std::unique_ptr<platform::Font> fallback;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::set<char32_t> missing;
};

}  // namespace engine
