#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

namespace engine {

class Painter;

/// The quads of a laid-out text, kept from frame to frame. Glyphs are rasterised for the scale at which the text has
/// come to rest and set on whole display pixels, which keeps them sharp; while it is being scaled they are stretched.
class TextMesh {
public:
    void Invalidate() { generation = 0; }
    /// `area` is the rectangle that the text is aligned in.
    void Draw(Painter& painter, const RichText& text, const TextLayout& layout, const TextStyle& style,
              const Rect& area);

private:
    struct Quad {
        Texture* texture = nullptr;
        Rect area;
        Rect uv;
        Color color;
    };
    struct Picture {
        const Sprite* sprite = nullptr;
        Rect area;
    };

    float ChooseScale(float pixelScale);
    void Build(const RichText& text, const TextLayout& layout, const TextStyle& style);
    /// A letter in its colour, with the style's outline under it.
    void AddLetter(char32_t code, const RichText::Character& character, Vec2 pen, float size, const TextStyle& style);
    void AddGlyph(char32_t code, Vec2 pen, float size, float outline, Color color);
    void AddPicture(const std::string& name, Vec2 pen, float size);

    std::vector<Quad> outlines;
    std::vector<Quad> fills;
    std::vector<Picture> pictures;
    unsigned generation = 0;
    float scale = 0;  ///< Display pixels for each of the node's, as built.
    float lastPixelScale = 0;
};

}  // namespace engine
