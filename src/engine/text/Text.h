#pragma once

#include "engine/render/Graphic.h"
#include "engine/text/Localization.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/LayoutContent.h"

namespace engine {

/// Shows a text, in the world or on a canvas. It wraps and then shrinks to stay inside its node's rectangle. A side
/// of that rectangle left at 0 sets no limit and, in a row or column, follows the text. The fonts are not touched
/// until the text is measured or drawn, and setting what it already shows costs a comparison.
///
///     node.Add<Text>(Loc("win.title"), TextStyle{.size = 64, .outlineColor = kInk});
class Text : public Graphic, public LayoutContent {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {}) : text(std::move(text)), style(style) {}
    explicit Text(const Loc& text, const TextStyle& style = {}) : style(style) { SetText(text); }

    /// With any markup.
    const std::string& GetText() const { return text; }
    /// What the player reads.
    std::string Words() const { return Parse().Words(); }
    Text& SetText(std::string_view newText);
    Text& SetText(int number) { return SetText(std::to_string(number)); }
    /// A text set by its key follows a change of language.
    Text& SetText(const Loc& newText);

    const TextStyle& Style() const { return style; }
    Text& SetStyle(const TextStyle& newStyle);
    Text& SetColor(Color color) { return Restyle(&TextStyle::color, color); }
    Text& SetFontSize(float size) { return Restyle(&TextStyle::size, size); }

    /// The room that the lines take, and where they lie in the node's pixels.
    Vec2 PreferredSize();
    Rect DrawnRect();
    /// Whether it sticks out, or had to cut a word, even at its least size.
    bool Overflows() { return Layout().overflows; }
    /// The size that it is drawn at once shrunk to fit, in the node's pixels; where markup sets sizes, the least of
    /// them.
    float ShownSize();

    void FitContent(Vec2 room) override;
    bool YieldsWidth() const override { return IsWidthOpen(); }
    void Draw(Painter& painter) override;

private:
    template <class T>
    Text& Restyle(T TextStyle::*field, T value) {
        TextStyle changed = style;
        changed.*field = value;
        return SetStyle(changed);
    }

    Text& Show(std::string_view newText);
    void Invalidate();
    RichText Parse() const;
    const TextLayout& Layout();

    std::string text;
    std::optional<Loc> source;
    TextStyle style;
    bool followsLanguage = false;

    Ref<Node> arrangedBy;
    Vec2 givenRoom;
    /// The box that `layout` was made for; empty while it is out of date.
    std::optional<Vec2> layoutBox;
    RichText parsed;
    TextLayout layout;
    TextMesh mesh;
};

}  // namespace engine
