/*
 * Builds the pieces that the offers share and puts them together in two ways: AddPackPage makes a
 * full panel for one pack, AddOfferIcon a small button with a count-down. Both return handles to
 * texts that start empty, and the caller has to fill them in as time runs.
 */
#include "game/shop/PackLayout.h"

#include "game/config/ItemType.h"

namespace game {

ui::PushButton& AddTakeButton(Node& parent, Action onTake, Vec2 size) {
    return ui::AddButton(parent, "Take", Loc("common.claim"), std::move(onTake), {.size = size});
}

ui::RewardCell& AddRubyPile(Node& parent, int amount, float size) {
    // A negative amount is shown as 0.
    ui::RewardCell& pile = ui::AddRewardCell(parent, RewardId::kRuby, std::max(amount, 0), size).HideFrame();
    pile.Picture().GetNode().SetScale(1.45f);
    // The number scales with the pile: at a size of 270 the font is 75.6 and the offset 32.4.
    ui::Pin(pile.Amount().SetFontSize(size * 0.28f).GetNode(), anchor::kBottom, {0, size * 0.12f});
    return pile;
}

Node& AddItemCells(Node& parent, const Pack& pack, int columns, float cellSize) {
    Node& grid = ui::AddGrid(parent, columns, cellSize / 16);
    // Energy has no item row in the pack, so it gets its own cell ahead of the items, highlighted
    // to set it apart.
    if (pack.unlimitedEnergyTime > 0) {
        ui::AddRewardCell(grid, RewardId::kUnlimitedEnergy, pack.unlimitedEnergyTime, cellSize)
            .SetState(ui::RewardCell::State::Highlighted);
    }
    for (const ItemsPack& item : pack.ItemList()) ui::AddRewardCell(grid, item.itemId, item.itemQuantity, cellSize);
    return grid;
}

ui::Labelled AddSaleBurst(Node& parent, const ui::Words& words, float size) {
    Node& burst = ui::AddIcon(parent, "ui/burst", size).GetNode().SetName("Burst").SetRotation(10);
    // A quarter of the burst's size, but never below the least readable size set for the widgets:
    // 200 asks for 50, and 130 for 32.5.
    TextStyle style = ui::Outlined(std::max(size * 0.25f, ui::kLeastTextSize));
    style.lineHeight = 0.9f;
    // Without wrapping, a long translation is not broken into extra lines inside the star.
    style.wrap = false;
    ui::Pulse(burst, 0.04f);
    return {burst, ui::AddLabel(burst, words, style, {size * 0.86f, size * 0.8f})};
}

Node& AddNiche(Node& parent, std::string_view sprite, Color color) {
    constexpr Vec2 kSize{466, 556};
    Node& niche = ui::AddBox(parent, kSize, "Niche");
    niche.Add<Image>("shop/holidays/arch").SetTint(color);
    ui::AddRays(niche, kSize.x, ui::kCream).SetPosition(Vec2{0, 20});
    ui::AddGlow(niche, kSize.x, ui::kCream.WithAlpha(0.7f));
    ui::Bob(ui::AddIcon(niche, sprite, 420).GetNode().SetPosition(Vec2{0, 6}), 6);
    ui::AddSparkles(niche, kSize * 0.8f);
    return niche;
}

Text& AddPackPage(Node& body, const Pack& pack, const PackPage& page) {
    ui::Frame& frame =
        ui::AddFrame(body, {.title = page.title, .size = {1400, 0}, .onClose = page.onClose, .ribbon = page.ribbon});
    Node& row = ui::AddRow(frame.Content(), 36);
    Node& niche = AddNiche(row, page.picture, page.color);
    if (!page.burst.IsEmpty()) ui::Pin(AddSaleBurst(niche, page.burst, 200).node, anchor::kTopLeft, {50, -70});

    // Takes its height from the niche, so that the two halves of the row stay level if the niche
    // is resized.
    Node& contents = ui::AddCardColumn(row, {760, niche.Size().y}, "ui/well", 14);
    // A pack without rubies gets no pile at all, where AddRubyPile alone would show a 0.
    if (pack.rubyAmount > 0) ui::AddGlow(AddRubyPile(contents, pack.rubyAmount, 270).GetNode(), 380, ui::kCream);
    ui::PopInChildren(AddItemCells(contents, pack, 5, 132), 0.2f);
    if (!page.note.IsEmpty()) ui::AddLabel(contents, page.note);

    ui::Pulse(AddTakeButton(frame.Footer(), page.onTake).GetNode(), 0.03f);
    Text& countdown = ui::AddLabel(frame.Content(), {}, ui::kBody, {1200, 50});
    countdown.GetNode().SetName("Countdown");
    return countdown;
}

OfferIcon AddOfferIcon(Node& dock, std::string name, std::string_view sprite, Action onClick) {
    // Hidden until the caller activates it, so an icon never appears with an empty count-down
    // unless the caller lets it.
    Node& node = ui::AddBox(dock, {188, 168}, std::move(name)).SetActive(false);
    Node& medallion = ui::Pin(ui::AddIcon(node, "ui/medallion", 136).GetNode(), anchor::kTop, {0, -70});
    Image& picture = ui::AddIcon(medallion, sprite, 128);
    ui::Bob(picture.GetNode().SetPosition(Vec2{0, 6}), 3);
    // The plate is nearly the dock's width, so that hours, minutes and seconds have room in the longer languages.
    Node& plate = ui::Pin(ui::AddPicture(node, "ui/plate_dark", {208, 50}).GetNode(), anchor::kBottom, {0, 24});
    TextStyle style = ui::Plain(28, ui::kCream);
    style.wrap = false;
    Text& countdown = ui::AddLabel(plate, {}, style, {200, 44});
    // The whole node takes the tap, so the plate with the time works as well as the picture.
    ui::MakeTappable(node, std::move(onClick));
    return {node, picture, countdown};
}

ui::Labelled AddIconBurst(const OfferIcon& icon, const ui::Words& words) {
    const ui::Labelled burst = AddSaleBurst(*icon.node, words, 130);
    // The burst is laid out at 130 and then scaled, which makes it about 86 across, lettering
    // included.
    ui::Pin(burst.node, anchor::kTopLeft, {32, -36}).SetScale(0.66f);
    return burst;
}

}  // namespace game
