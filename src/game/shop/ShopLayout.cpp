/*
 * Builds the shop's frame and the pages that ShowTab asks for. Build makes the tabs, the ruby
 * counter and an empty shelf, and each Add method puts one scrolling list on that shelf and
 * returns its node. IsInGame decides which tiles are left out inside a level. Build must come
 * first, since the pages need the shelf.
 */
#include "game/config/ItemType.h"
#include "game/config/PlayerClassifyController.h"
#include "game/data/DataController.h"
#include "game/events/spin/LuckySpinShop.h"
#include "game/shop/IAPPackHelper.h"
#include "game/shop/ShopController.h"
#include "game/shop/tiles/GoldPassTile.h"
#include "game/shop/tiles/ShopItemBtnController.h"
#include "game/shop/tiles/ShopPackController.h"
#include "game/shop/tiles/ShopRemoveAds.h"
#include "game/shop/tiles/ShopRubyBtnController.h"
#include "game/shop/tiles/ShopVideoController.h"
#include "game/shop/tiles/Tile.h"

namespace game {
namespace {

constexpr Vec2 kShelfSize{1612, 640};
constexpr float kTileGap = 14;
// With three columns the short ruby list makes two rows: four places and the last two tiles.
constexpr int kTileColumns = 3;

/// The short ruby list has bundles in a row, from this one up, by the player's class.
constexpr std::array kFirstBundles{1, 1, 2, 3, 4};
/// Its tiles before the last two, so that all of it is in view. The bundles take the places that are left.
constexpr int kShortListPlaces = 4;

void AddAwning(Node& frame) {
    // Nine pictures of 200 come to 1800, a little more than the frame's 1612 + 128 = 1740, so the
    // awning overhangs both sides.
    constexpr int kStripePairs = 9;
    Node& awning = ui::Pin(ui::AddRow(frame, 0), anchor::kTop, {0, -58});
    // The awning is added after the frame's own parts, so it is moved to the front of the child
    // order.
    awning.SetSiblingIndex(0);
    for (int i = 0; i < kStripePairs; ++i) ui::AddPicture(awning, "shop/packs/awning", {200, 124});
}

Node& AddTilePage(ScrollView& list) {
    return ui::AddGrid(list.Content(), kTileColumns, kTileGap);
}

}  // namespace

void ShopController::Build() {
    ui::Frame& frame = ui::AddFrame(Body(), {.title = Loc("shop.title"),
                                             .size = {kShelfSize.x + 128, 0},
                                             .onClose = [this] { OnHide(); },
                                             .ribbon = ui::Hue::Teal,
                                             .spacing = 4});
    AddAwning(frame.GetNode().SetPosition(Vec2{0, -16}));
    Node& header = ui::AddRow(frame.Content(), 150, {0, 124}, anchor::kBottom);
    // The bar reports tabs from 0 and ShowTab counts from 1, hence the + 1. The order of the
    // entries has to match the tab constants.
    tabs = ui::AddTabs(
        header,
        {{"PackagesTab", Loc("shop.packages"), "icons/gift"},
         {"BoostersTab", Loc("shop.boosters"), "icons/instant_cook"},
         {"RubiesTab", Loc("common.rubies"), "icons/ruby"}},
        [this](int index) { ShowTab(index + 1); }, 370);
    DataController& data = DataController::Instance();
    rubyCounter = ui::AddCounter(header, "Rubies", "icons/ruby");
    // The first value is set outright. Later changes of the data count up or down to the new one.
    rubyCounter->SetValue(data.Ruby());
    data.onDataChange.Connect(this, [this, &data] { rubyCounter->CountTo(data.Ruby()); });
    shelf = ui::AddBox(frame.Content(), kShelfSize, "Shelf");
}

Node& ShopController::AddPackagePanel() {
    ScrollView& list = ui::AddScrollList(*shelf, "Packages", kShelfSize, ScrollView::Direction::Horizontal, kTileGap);
    // The cards that are left close up in the middle when one goes, as the no-ads card does once it is bought.
    list.SetCentresShortContent(true);
    // The cards' titles share one size.
    ui::EvenLabelSizes(list.Content());
    if (!IsInGame()) AddGoldPassTiles(list.Content());
    // Packages are numbered from 1, and the last number is included.
    for (int number = 1; number <= ShopPackController::kPackages; ++number) {
        ShopPackController::AddTo(list.Content(), number);
    }
    ShopRemoveAds::AddTo(list.Content());
    return list.GetNode();
}

Node& ShopController::AddItemPanel() {
    ScrollView& list = ui::AddScrollList(*shelf, "Boosters", kShelfSize);
    Node& grid = AddTilePage(list);
    for (const int id : {ItemType::Double_Coin, ItemType::Anti_OverCook, ItemType::Instant_Cook, ItemType::AutoServe}) {
        ShopItemBtnController::AddTo(grid, id, !IsInGame());
    }
    for (const int id : {ItemType::IceCream, ItemType::Pudding}) ShopItemBtnController::AddTo(grid, id, false);
    return list.GetNode();
}

Node& ShopController::AddRubyPanel(bool isFull) {
    ScrollView& list = ui::AddScrollList(*shelf, "RubyList", kShelfSize);
    Node& grid = AddTilePage(list);
    if (!IsInGame()) ShopVideoController::AddTo(grid);
    if (!IsInGame()) LuckySpinShop::AddTo(grid);
    // The class level is the index into kFirstBundles: level 3 starts at bundle 3. Levels outside
    // 0 to 4 make at() throw.
    const int first = isFull ? 1 : kFirstBundles.at(PlayerClassifyController::Instance().GetPlayerClassifyLevel());
    // Counts what is already in the grid, so it must come after the video and spin tiles. If both
    // added one, 4 - 2 = 2 places are left and level 3 shows bundles 3 and 4. Inside a level the
    // grid is still empty, so four bundles follow.
    const int placesLeft = kShortListPlaces - static_cast<int>(grid.Children().size());
    const int count = isFull ? ShopRubyBtnController::kBundles : placesLeft;
    for (int number = first; number < first + count; ++number) ShopRubyBtnController::AddTo(grid, number);
    ShopRubyBtnController::AddRemoveAdsBundle(grid);
    if (!isFull) {
        const Tile more = AddTile(grid, "More");
        ui::AddIcon(more.picture, "icons/cart", 170);
        // The click ends in OnShowMore, which destroys this very list, the button with it, and
        // builds the full one in its place.
        ui::AddButton(more.column, "ShowMore", Loc("shop.more"), [this] { OnShowMore(); },
                      {.hue = ui::Hue::Teal, .size = kTileButtonSize});
    }
    return list.GetNode();
}

}  // namespace game
