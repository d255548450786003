/*
 * Turns a laid-out text into quads and paints them again each frame without rebuilding. Draw calls
 * Build when the glyph atlas reports another generation or ChooseScale picks another scale, and
 * Build hands each character to AddLetter or AddPicture. Positions are kept relative to the
 * alignment point, so the area may move freely, but a change of text, layout or style needs
 * Invalidate first.
 */
#include "engine/text/TextMesh.h"

#include "engine/render/Painter.h"
#include "engine/text/Fonts.h"

namespace engine {
namespace {

constexpr int kLargestGlyph = 400;
/// The share of its square that an inline picture fills.
constexpr float kPictureFill = 0.96f;

Vec2 Round(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

bool IsClose(float a, float b) {
    return std::abs(a - b) <= 1e-4f * b;
}

// The lowest byte is the alpha: 0xFF800080 gives the colour 0xFF8000 at 128/255.
Color FromRgba(std::uint32_t rgba) {
    return Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

}  // namespace

void TextMesh::Draw(Painter& painter, const RichText& text, const TextLayout& layout, const TextStyle& style,
                    const Rect& area) {
    const unsigned atlasGeneration = Fonts::Get().atlas.Prepare();
    const float wanted = ChooseScale(painter.PixelScale());
    if (generation != atlasGeneration || scale != wanted) {
        generation = atlasGeneration;
        scale = wanted;
        Build(text, layout, style);
    }

    Vec2 origin = area.At(style.align);
    const Affine& toDisplay = painter.ToDisplay();
    // The quads were set on whole pixels relative to the origin, so the origin has to land on one
    // too. At any other scale they are stretched, and snapping would gain nothing.
    if (IsClose(toDisplay.xAxis.x, scale)) origin = toDisplay.Inverse() * Round(toDisplay * origin);
    const auto placed = [origin](const Rect& rect) { return Rect{rect.min + origin, rect.max + origin}; };

    // The outline list goes first, so that no outline covers the letter beside it.
    for (const auto* quads : {&outlines, &fills}) {
        for (const Quad& quad : *quads) painter.DrawQuad(quad.texture, placed(quad.area), quad.uv, quad.color);
    }
    for (const Picture& picture : pictures)
        painter.DrawSprite(*picture.sprite, placed(picture.area), placed(picture.area));
}

float TextMesh::ChooseScale(float pixelScale) {
    // At rest means that two draws in a row ask for the same scale. Until then the built scale
    // stays, so a growing text is not rasterised anew each frame.
    const bool atRest = std::exchange(lastPixelScale, pixelScale) == pixelScale;
    if (atRest) return IsClose(pixelScale, scale) ? scale : pixelScale;
    // A text that pops in starts small, and will come to rest at the screen's scale.
    return scale > 0 ? scale : std::max(pixelScale, App().GetScreen().Scale());
}

void TextMesh::Build(const RichText& text, const TextLayout& layout, const TextStyle& style) {
    outlines.clear();
    fills.clear();
    pictures.clear();
    // Heights run upwards from the alignment point: with `align.y` 0.5 a text 100 high has its top
    // at 50, and a baseline 40 down lies at 10.
    const float top = layout.height * (1 - style.align.y);
    for (const TextLayout::Line& line : layout.lines) {
        const float left = -line.width * style.align.x;
        const float baseline = top - line.baseline;
        for (size_t i = line.begin; i < line.end; ++i) {
            const RichText::Character& character = text.characters[i];
            const Vec2 pen{layout.pens[i] + left, baseline};
            const float size = layout.fontSize * character.scale;
            if (character.sprite >= 0) {
                AddPicture(text.sprites[character.sprite], pen, size);
                continue;
            }
            AddLetter(character.code, character, pen, size, style);
        }
        // The hyphen of a cut word is written as the letter before it.
        if (line.hyphenPen >= 0 && line.end > line.begin) {
            const RichText::Character& last = text.characters[line.end - 1];
            AddLetter(U'-', last, {line.hyphenPen + left, baseline}, layout.fontSize * last.scale, style);
        }
    }
}

void TextMesh::AddLetter(char32_t code, const RichText::Character& character, Vec2 pen, float size,
                         const TextStyle& style) {
    AddGlyph(code, pen, size, 0, character.color ? FromRgba(*character.color) : style.color);
    if (!style.HasOutline()) return;
    // Whole display pixels keep the outline at one distance from its letter, however AddGlyph
    // rounds the pen. At size 30 and scale 1.5, 0.05 em is 2.25 pixels and becomes 2.
    const float drop = std::round(style.shadow * size * scale) / scale;
    AddGlyph(code, pen - Vec2{0, drop}, size, style.outlineWidth, style.outlineColor);
}

void TextMesh::AddGlyph(char32_t code, Vec2 pen, float size, float outline, Color color) {
    const int pixelSize = std::max(1, static_cast<int>(std::lround(size * scale)));
    // Size 300 at scale 2 wants 600 pixels: the glyph is made at 400 and its bounds are stretched
    // by 1.5.
    const float stretch = std::max(1.f, static_cast<float>(pixelSize) / kLargestGlyph);
    Fonts& fonts = Fonts::Get();
    const GlyphAtlas::Glyph& glyph =
        fonts.atlas.Find(fonts.typeface, code, std::min(pixelSize, kLargestGlyph), outline);
    if (!glyph.texture) return;
    const Vec2 at = Round(pen * scale);
    const Rect area{(at + glyph.bounds.min * stretch) / scale, (at + glyph.bounds.max * stretch) / scale};
    (outline > 0 ? outlines : fills).push_back({glyph.texture, area, glyph.uv, color});
}

void TextMesh::AddPicture(const std::string& name, Vec2 pen, float size) {
    const Sprite* sprite = GetSprite(name);
    if (!sprite) return;
    const float side = TextLayout::kPictureSize * size;
    // The longer side decides: at size 50 the square is 60 wide, and a sprite of 100 by 50 shrinks
    // to 57.6 by 28.8.
    const float fit = side * kPictureFill / std::max(sprite->Size().x, sprite->Size().y);
    pictures.push_back({sprite, Rect::Around(pen + Vec2{side / 2, TextLayout::kMiddle * size}, sprite->Size() * fit)});
}

}  // namespace engine
