/*
 * Runs an upgrade tab from its layout to the purchase. Layout fills the list and the detail card,
 * and a selection sets `current`, from which the card is redrawn. A click on the price either
 * takes the gold and calls ApplyUpgrade or hands that call to the ruby panel. ApplyUpgrade changes
 * and saves the data at once, but the buttons and the card follow only after `settleSeconds`, and
 * `isUpgrading` turns further clicks away until then.
 */
#include "game/menu/upgrades/UpgradeTab.h"

#include "engine/ui/LayoutGroup.h"
#include "game/analytics/FirebaseTrackings.h"
#include "game/data/DataController.h"
#include "game/frame/AudioController.h"
#include "game/frame/MessageManager.h"
#include "game/menu/Ledger.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/levels/LevelDetail.h"
#include "game/menu/upgrades/UpgradeWithRubyPanel.h"

namespace game {

namespace {

constexpr float kListWidth = 780;
constexpr float kStatWidth = 610;

}  // namespace

// The selection writes into the card and scrolls the list, so both must exist first.
void UpgradeTab::OnCreated() {
    Layout();
    SelectFirstChoice();
}

void UpgradeTab::Layout() {
    const Vec2 size = GetNode().Size();
    Node& well = ui::AddBox(GetNode(), {kListWidth, size.y}, "Well").Dock(anchor::kLeft);
    ui::AddBackground(well, "ui/well");
    scrollRect = ui::AddScrollList(well, "UpgradeList", {kListWidth - 24, size.y - 16});
    Node& grid = scrollRect->Content().AddChild("Upgrades");
    grid.Add<Grid>(3, LayoutOptions{.spacing = 12, .align = anchor::kTopLeft});
    for (const int id : kind.Ids()) {
        auto& button =
            ui::AddBox(grid, UpgradeBtn::kSize, fmt::format("{}{}", kind.nodeName, id)).Add<UpgradeBtn>(kind, id);
        button.selected.Connect(this, [this](UpgradeBtn& tapped) { OnSelect(tapped); });
        buttons.emplace_back(button);
    }
    // SelectFirstChoice asks for a button's offset straight after this, so the column is refreshed
    // here, once it holds all the buttons.
    scrollRect->Content().Get<Column>()->Refresh();

    Node& card = ui::AddBox(GetNode(), {size.x - kListWidth - 24, size.y}, "Detail").Dock(anchor::kRight);
    ui::AddBackground(card, "ui/card");
    Node& heading = ui::AddRow(card, 20, {kStatWidth, 170}).Dock(anchor::kTop, {0, -22});
    Node& stand = ui::AddBox(heading, {220, 160});
    ui::AddGlow(stand, 260);
    picture = ui::AddPicture(stand, "", {210, 150});
    nameText = ui::AddLabel(heading, {}, ui::kHeading, {360, 150});
    stats = ui::AddColumn(card, 8).Dock(anchor::kTop, {0, -198});
    upgradeBtn = ui::AddPriceButton(card, "Upgrade", "icons/gold", 0, [this] { OnClickUpgrade(); }, {380, 124});
    // The price button and the top level note share the foot of the card. Both start hidden, and
    // UpdateDetailPanelView shows exactly one of them.
    ui::Pin(upgradeBtn->GetNode(), anchor::kBottom, {0, 92}).SetActive(false);
    ui::Pin(ui::AddIcon(upgradeBtn->GetNode(), "icons/upgrade", 76).GetNode(), anchor::kTopRight, {-14, -14});
    topLevelNote = ui::AddTag(card, Loc("upgrade.top_level"), ui::Hue::Gold).node;
    ui::Pin(*topLevelNote, anchor::kBottom, {0, 110}).SetScale(1.3f).SetActive(false);
}

// Prefers the recommended item if it is unlocked, even when gold does not cover it, then the first
// affordable one in list order, then the first of all. The last step needs a list that is not
// empty, as at(0) throws otherwise.
void UpgradeTab::SelectFirstChoice() {
    const auto first = [this](const auto& suits) -> UpgradeBtn* {
        const auto found =
            std::find_if(buttons.begin(), buttons.end(), [&](const auto& each) { return suits(each->id); });
        return found == buttons.end() ? nullptr : found->Get();
    };
    UpgradeBtn* choice = first([this](int id) { return id == kind.RecommendedId() && kind.IsUnlocked(id); });
    if (!choice) choice = first([this](int id) { return kind.IsAffordable(id); });
    if (!choice) choice = buttons.at(0);
    choice->OnSelect();
    BringIntoView(*choice);
}

void UpgradeTab::BringIntoView(const UpgradeBtn& button) {
    scrollRect->SetOffset(scrollRect->OffsetOf(button.GetNode()));
}

// Runs inside the button's OnSelect, before that button turns gold. Tapping the current button
// again thus clears its frame and gets it back.
void UpgradeTab::OnSelect(UpgradeBtn& button) {
    if (current) current->OnLostFocus();
    current = button;
    UpdateDetailPanelView();
}

// Needs `current` to be set. The stat rows are destroyed and rebuilt each time, so `rewardExp`
// refers to a row of the latest drawing.
void UpgradeTab::UpdateDetailPanelView() {
    const int id = current->id;
    nameText->SetText(kind.Name(id));
    picture->SetSprite(kind.Picture(id));
    stats->DestroyChildren();
    AddStats(id);
    topLevelNote->SetActive(kind.IsAtTop(id));
    upgradeBtn->GetNode().SetActive(!kind.IsAtTop(id));
    // At the top level there is no next upgrade, so neither its experience nor its price is asked
    // for.
    if (kind.IsAtTop(id)) return;
    rewardExp = ui::AddStatRow(*stats, "icons/experience", Loc("upgrade.experience"),
                               fmt::format("+{}", kind.Experience(id)), kStatWidth)
                    .node;
    Bounce(upgradeBtn->SetLabel(kind.Price(id)).GetNode());
}

void UpgradeTab::AddStat(std::string_view icon, const std::string& nameKey, const std::string& now,
                         const std::string& next) {
    // For a value of "5" that becomes "4", the row reads 5, an arrow and a green 4. At the top
    // level, or when both texts are equal, it reads just 5.
    const bool changes = !kind.IsAtTop(current->id) && next != now;
    const std::string value =
        changes ? fmt::format("{} <sprite=icons/arrow_right> <color=#2f7d12>{}</color>", now, next) : now;
    Text& text = ui::AddStatRow(*stats, icon, Loc(nameKey), value, kStatWidth).text;
    // Plain ink, as an outline would swallow the point of a cooking time.
    TextStyle style = ui::Aligned(ui::Plain(44), anchor::kRight);
    style.wrap = false;
    text.SetStyle(style);
}

// Ignores clicks while an earlier upgrade is settling, so a double tap buys one level. With 80
// gold and a price of 100 nothing is taken here: the ruby panel opens and calls ApplyUpgrade once
// it has been paid. With exactly 100 gold the purchase goes through directly.
void UpgradeTab::OnClickUpgrade() {
    if (isUpgrading || !current || kind.IsAtTop(current->id)) return;
    ui::BurstSparkles(upgradeBtn->GetNode().WorldPosition().XY());
    Bounce(upgradeBtn->GetNode());
    DataController& data = DataController::Instance();
    const int price = kind.Price(current->id);
    if (data.Gold() < price) {
        return UpgradeWithRubyPanel::Init(
            price, this, [this] { ApplyUpgrade(); }, kind.source);
    }
    // The gold goes before ApplyUpgrade, whose save then covers both the payment and the new
    // level.
    data.SetGold(data.Gold() - price);
    LogSpent("gold", kind.source, price);
    ApplyUpgrade();
    FirebaseTrackings::LogEventSpend(price, "gold", kind.source);
}

// Takes no payment itself: the caller must have settled it. At the top level it does nothing.
void UpgradeTab::ApplyUpgrade() {
    const int id = current->id;
    if (kind.IsAtTop(id)) return;
    isUpgrading = true;
    DataController& data = DataController::Instance();
    // Experience and price belong to the next upgrade, so they are read before SetLevel moves on
    // to the one after. The message below pairs the new level with the price of reaching it.
    const int xp = kind.Experience(id);
    const int price = kind.Price(id);
    kind.SetLevel(id, kind.Level(id) + 1);
    MainMenuController::IncreaseExp(rewardExp->WorldPosition(), xp);
    data.SetExperience(data.Experience() + xp);
    MessageManager::SendMessage({kind.message, {kind.Level(id), price}});
    data.SaveData(true);

    AudioController::PlaySfx("sfx/upgrade");
    // The player may select something else during the delay, so the upgraded button is captured
    // for the sparkles, while the card is redrawn for whatever is current by then. All buttons are
    // set up again because the recommendation may have moved to another one.
    After(this, settleSeconds, [this, upgraded = current] {
        ui::BurstSparkles(upgraded->GetNode().WorldPosition().XY());
        for (const auto& button : buttons) button->Init();
        UpdateDetailPanelView();
        ui::Punch(picture->GetNode());
        isUpgrading = false;
    });
}

// Leads in two steps: first to the recommended item's button, then, once that is selected, to the
// upgrade button. It counts gold only, through IsAffordable.
const Node* UpgradeTab::NextUsefulButton() {
    const int id = kind.RecommendedId();
    for (const auto& button : buttons) {
        if (button->id != id || !kind.IsAffordable(id)) continue;
        if (button == current) return &upgradeBtn->GetNode();
        // A glide that is under way is left to finish, so repeated calls do not restart it.
        if (!scrollRect->IsMoving()) scrollRect->GlideTo(scrollRect->OffsetOf(button->GetNode()));
        return &button->GetNode();
    }
    return nullptr;
}

}  // namespace game
