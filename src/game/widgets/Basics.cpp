/*
 * Builds small widgets as child nodes of the parent passed in and returns references into the
 * scene tree. Labels, pictures, rows and columns all start from AddBox, which gives them a name
 * and a size, and then get a component that draws or lays out. The compound widgets, such as
 * amounts, stat rows and tags, fill a row with these. FrontScene and EffectsCanvas find their node
 * afresh at each call.
 */
#include "game/widgets/Basics.h"

#include "engine/scene/SceneManager.h"

namespace game::ui {
namespace {

constexpr Insets kCardPadding{26, 18, 26, 24};
constexpr float kRibbonHeight = 144;
/// The ribbon's band, between its tails.
constexpr Insets kRibbonBand{104, 10, 104, 42};

template <class Group>
Node& AddGroup(Node& parent, std::string name, Vec2 size, const LayoutOptions& options) {
    Node& node = AddBox(parent, size, std::move(name));
    node.Add<Group>(options);
    return node;
}

template <class Group>
Node& AddCard(Node& parent, Vec2 size, std::string_view sprite, float spacing) {
    Node& card = AddGroup<Group>(parent, "Card", size, {.spacing = spacing, .padding = kCardPadding});
    card.Add<Image>(sprite);
    return card;
}

}  // namespace

Node& AddRow(Node& parent, float spacing, Vec2 size, Vec2 align) {
    return AddGroup<Row>(parent, "Row", size, {.spacing = spacing, .align = align});
}

Node& AddColumn(Node& parent, float spacing, Vec2 size, Vec2 align) {
    return AddGroup<Column>(parent, "Column", size, {.spacing = spacing, .align = align});
}

Node& AddGrid(Node& parent, int columns, float spacing) {
    Node& grid = parent.AddChild("Grid");
    grid.Add<Grid>(columns, LayoutOptions{.spacing = spacing});
    return grid;
}

Node& AddBox(Node& parent, Vec2 size, std::string name) {
    return parent.AddChild(std::move(name)).SetSize(size);
}

// The marker that keeps a node out of the layout is added only once, so pinning again just moves
// the node.
Node& Pin(Node& node, Vec2 anchorPoint, Vec2 offset) {
    if (!node.Get<OutOfLayout>()) node.Add<OutOfLayout>();
    return node.SetAnchor(anchorPoint).SetPosition(offset);
}

Text& AddLabel(Node& parent, const Words& words, const TextStyle& style, Vec2 size) {
    Text& label = AddBox(parent, size, "Label").Add<Text>(std::string(), style);
    words.ShowIn(label);
    return label;
}

Image& AddPicture(Node& parent, std::string_view sprite, Vec2 size) {
    return AddBox(parent, size, "Picture").Add<Image>(sprite);
}

Image& AddIcon(Node& parent, std::string_view sprite, float size) {
    return AddBox(parent, {size, size}, "Icon").Add<Image>(sprite);
}

Image& AddBackground(Node& parent, std::string_view sprite, Insets margins) {
    Node& node = parent.AddChild("Background").Stretch(margins);
    // Index 0 puts it ahead of children that are already there, so it lies behind them even when
    // it is added last.
    node.SetSiblingIndex(0);
    return node.Add<Image>(sprite);
}

Node& AddCardRow(Node& parent, Vec2 size, std::string_view sprite, float spacing) {
    return AddCard<Row>(parent, size, sprite, spacing);
}

Node& AddCardColumn(Node& parent, Vec2 size, std::string_view sprite, float spacing) {
    return AddCard<Column>(parent, size, sprite, spacing);
}

Labelled AddAmount(Node& parent, std::string_view icon, const Words& amount, float iconSize) {
    Node& row = AddRow(parent, iconSize / 8).SetName("Amount");
    AddIcon(row, icon, iconSize);
    // At the default icon size of 64 the gap is 8 and the text 44.8; small icons leave the text at
    // kLeastTextSize.
    return {row, AddLabel(row, amount, Outlined(std::max(iconSize * 0.7f, kLeastTextSize)))};
}

Labelled AddStatRow(Node& parent, std::string_view icon, const Words& name, const Words& value, float width) {
    constexpr float kHeight = 84;
    constexpr float kIconSize = 66;
    constexpr float kValueWidth = 170;
    constexpr float kGap = 18;
    Node& row = AddRow(parent, kGap, {width, kHeight}).SetName("Stat");
    row.Add<Image>("ui/well");
    AddIcon(row, icon, kIconSize);
    // The name gets what is left: 600 - 66 - 170 - 81 = 283. Two of the 4.5 gaps part the three
    // children, and the other 45 units split into margins at the ends. The strip must be wider
    // than 317 to leave the name room.
    AddLabel(row, name, Aligned(kBody, anchor::kLeft), {width - kIconSize - kValueWidth - 4.5f * kGap, kHeight - 8});
    return {row, AddLabel(row, value, Aligned(kNumber, anchor::kRight), {kValueWidth, kHeight})};
}

Labelled AddRibbon(Node& parent, const Words& title, float width, Hue hue) {
    Node& ribbon = AddPicture(parent, SpriteOf("ribbon", hue), {width, kRibbonHeight}).GetNode().SetName("Ribbon");
    Text& text = AddLabel(ribbon, title, kTitle);
    text.GetNode().SetName("Title").Stretch(kRibbonBand);
    return {ribbon, text};
}

Labelled AddTag(Node& parent, const Words& words, Hue hue) {
    Node& tag = AddGroup<Row>(parent, "Tag", {0, 56}, {.padding = {18, 0, 18, 2}});
    tag.Add<Image>(SpriteOf("tag", hue));
    return {tag, AddLabel(tag, words, kCaption)};
}

Node& FrontScene() {
    // With no scene loaded the persistent root stands in, as back() needs a list that is not
    // empty.
    return Scenes().Loaded().empty() ? Scenes().PersistentRoot() : *Scenes().Loaded().back();
}

Node& EffectsCanvas() {
    constexpr const char* kName = "EffectsCanvas";
    // The lookup is by name in the front scene, so a scene loaded later gets its own canvas on the
    // first call.
    Node* canvas = FrontScene().FindChild(kName);
    return canvas ? *canvas : FrontScene().AddCanvas(kName, layer::kEffects).SetTakesTaps(false);
}

}  // namespace game::ui
