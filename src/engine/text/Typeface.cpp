/*
 * Decides which font draws a character, trying the main one first and opening the fallback when
 * that lacks it, and caches the answer with its advance.
 */
#include "engine/text/Typeface.h"

namespace engine {
namespace {

constexpr const char* kMainFont = "Lato-Black.ttf";
constexpr const char* kFallbackFont = "NotoSansCJK-Bold.ttc";

}  // namespace

float Typeface::Kerning(char32_t before, char32_t code) {
    // Only pairs within the main font are kerned; one that touches the fallback gets 0.
    const platform::Font* font = Find(code).font;
    return font == main.get() && Find(before).font == font ? font->Kerning(before, code) : 0;
}

bool Typeface::SetHanForms(HanForms forms) {
    if (std::exchange(hanForms, forms) == forms || !fallback) return false;
    // Cached glyphs hold plain pointers to the fallback, so they have to go along with it.
    glyphs.clear();
    fallback.reset();
    return true;
}

const Typeface::Glyph& Typeface::Find(char32_t code) {
    if (const auto known = glyphs.find(code); known != glyphs.end()) return known->second;
    platform::Font& font = FontFor(code);
    const Glyph glyph{&font, font.Advance(code), font.Has(code)};
    if (!glyph.covered) missing.insert(code);
    return glyphs[code] = glyph;
}

platform::Font& Typeface::FontFor(char32_t code) {
    if (!main) main = std::make_unique<platform::Font>(folder / kMainFont);
    if (main->Has(code)) return *main;
    if (!fallback) fallback = std::make_unique<platform::Font>(folder / kFallbackFont, static_cast<int>(hanForms));
    // Returned even if it lacks the character too; Find then records that as missing.
    return *fallback;
}

}  // namespace engine
