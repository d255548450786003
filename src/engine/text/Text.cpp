/*
 * Keeps a string, its style and a layout that is made only when something needs it. Changes to
 * text or style merely mark the layout as outdated; measuring and drawing go through `Layout()`,
 * which rebuilds it when it is outdated or the box has changed.
 */
#include "engine/text/Text.h"

#include "engine/scene/Node.h"
#include "engine/text/Fonts.h"

namespace engine {

Text& Text::SetText(std::string_view newText) {
    // Without a source, the language callback leaves this text alone.
    source.reset();
    return Show(newText);
}

Text& Text::SetText(const Loc& newText) {
    if (source == newText) return *this;
    source = newText;
    // Connects once, however often a key is set; the callback reads whichever source is current.
    if (!std::exchange(followsLanguage, true)) {
        Localization::LanguageChanged().Connect(this, [this] {
            if (source) Show(Localization::Get(*source));
        });
    }
    return Show(Localization::Get(newText));
}

Text& Text::Show(std::string_view newText) {
    if (text == newText) return *this;
    text = newText;
    Invalidate();
    return *this;
}

Text& Text::SetStyle(const TextStyle& newStyle) {
    if (style == newStyle) return *this;
    style = newStyle;
    Invalidate();
    return *this;
}

void Text::Invalidate() {
    layoutBox.reset();
    // A parent that arranged this text must do so again, as the text's size may change.
    if (arrangedBy) arrangedBy->InvalidateLayout();
}

RichText Text::Parse() const {
    return style.rich ? RichText::Parse(text, style.size) : RichText::Plain(text);
}

const TextLayout& Text::Layout() {
    // `FitContent` writes the text's own size into the node, so open sides are measured against
    // the room given instead.
    const Vec2 box = WithOpenSides(GetNode().Size(), givenRoom);
    if (layoutBox == box) return layout;

    Fonts& fonts = Fonts::Get();
    ++fonts.layoutCount;
    // Kept as a member because `ShownSize` and `Draw` read it along with the layout.
    parsed = Parse();
    layout = TextLayout::Make(parsed, fonts.typeface,
                              {.fontSize = style.size,
                               .minFontSize = style.minSize,
                               .width = box.x,
                               .height = box.y,
                               .wrap = style.wrap,
                               .balance = style.align.x == anchor::kCentre.x,
                               .lineHeight = style.lineHeight,
                               .margin = style.HasOutline() ? style.outlineWidth : 0});
    layoutBox = box;
    // The mesh was built from the layout just replaced.
    mesh.Invalidate();
    return layout;
}

float Text::ShownSize() {
    // Comes first, since it also refreshes `parsed`. At a font size of 40, scales of 1 and 0.5
    // give 20.
    const float fontSize = Layout().fontSize;
    float scale = parsed.characters.empty() ? 1 : std::numeric_limits<float>::max();
    for (const RichText::Character& character : parsed.characters) scale = std::min(scale, character.scale);
    return fontSize * scale;
}

Vec2 Text::PreferredSize() {
    const TextLayout& lines = Layout();
    return {lines.width, lines.height};
}

Rect Text::DrawnRect() {
    const Vec2 size = PreferredSize();
    // At an alignment of 0.5, a text 100 wide begins 50 before the aligned point.
    const Vec2 corner = GetNode().LocalRect().At(style.align) - size * style.align;
    return {corner, corner + size};
}

void Text::FitContent(Vec2 room) {
    Node& node = GetNode();
    if (!NoteOpenSides(node)) return;
    arrangedBy = node.Parent();
    // Must be set before `PreferredSize()`, whose layout uses it.
    givenRoom = room;
    node.SetSize(WithOpenSides(node.Size(), PreferredSize()));
}

void Text::Draw(Painter& painter) {
    // Leaves before `Layout()`, so an empty text does not touch the fonts here.
    if (text.empty()) return;
    const TextLayout& lines = Layout();
    mesh.Draw(painter, parsed, lines, style, GetNode().LocalRect());
}

}  // namespace engine
