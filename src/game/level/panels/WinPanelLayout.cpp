/*
 * Builds the win panel's widgets in a hidden state and keeps references to those that the reveal
 * animates later. The mascot stands directly on the body, while stars, cards, event tokens and
 * buttons sit in a page that is switched off at the end. The level's state is still the one from
 * before this win, since only Continue raises it, so the win being shown is counted as State() +
 * 1.
 */
#include "game/level/GameController.h"
#include "game/level/panels/HarvestGauge.h"
#include "game/level/panels/Mascot.h"
#include "game/level/panels/WinPanelController.h"

namespace game {
namespace {

// True for exactly one win of the level: with key 2 and state 1, this is the second win and 2 == 1
// + 1 holds. Once the state is raised the test fails, so it must be asked before Continue.
bool CanGetKey(const LevelData& level) {
    return level.key == level.State() + 1;
}

/// A named card, so that a new player knows what each number is.
Text& AddCard(Node& row, const char* name, const Loc& caption, std::string_view icon, std::string_view sprite) {
    Node& card = ui::AddCardColumn(row, {232, 0}, sprite, 4).SetName(name);
    ui::AddLabel(card, caption, ui::Plain(32), {200, 44});
    ui::Bob(ui::AddIcon(card, icon, 140).GetNode(), 4);
    // The amount starts empty. The reveal counts gold and experience up into it, while the key
    // card gets its number at once.
    return ui::AddLabel(card, "", ui::Outlined(60), {190, 72});
}

/// A star for each time the level has been won, this time included.
void AddStars(Node& column, int won) {
    Node& row = ui::AddRow(column, 6);
    for (int i = 0; i < LevelData::kDifficulties; ++i) {
        Node& star = ui::AddIcon(row, i < won ? "icons/star" : "icons/star_empty", i == 1 ? 150 : 120).GetNode();
        // Sparkles mark only the star just won. With won at 2, stars 0 and 1 are filled and star 1
        // sparkles.
        if (i == won - 1) ui::AddSparkles(star, {150, 150}, 3);
    }
}

void AddToken(Node& row, const char* name, std::string_view icon) {
    Node& token = ui::AddAmount(row, icon, "+" + std::to_string(LiveEventTally::kTokensPerWin), 80).node.SetName(name);
    // Only the token's first child sways, not the whole token.
    ui::Sway(*token.Children().front(), 12, 1.4f);
}

}  // namespace

void WinPanelController::Build() {
    const LevelData& level = CurrentGame().levelData;
    // AddRewards() uses the same test for the key card, so the mascot's three-card or two-card
    // animation matches the row.
    const bool withKey = CanGetKey(level);
    Mascot::AddBesideFrame(Body()).Perform(withKey ? "start_3card" : "start_2card",
                                           withKey ? "idle_3card" : "idle_2card");

    Node& page = Body().AddChild("Result").SetPosition(Mascot::kFramePlace);
    ui::Frame& frame = ui::AddFrame(page, {.title = Loc("win.title"), .size = {900, 0}, .spacing = 16});
    AddStars(frame.Content(), level.State() + 1);
    cards = ui::AddRow(frame.Content(), 22);
    AddRewards(*cards);
    AddEventTokens(frame.Content());
    // Read now, before the level's end counts this win.
    if (LiveEventTally::IsHarvestAtStake(level))
        HarvestGauge::AddTo(frame.Content(), LiveEventTally::HarvestLives()).ShowWin();

    // The button names what the video adds, not the total: for 50 gold it shows +50, and the count
    // then climbs to 100.
    const std::string extra = "<sprite=icons/gold>+" + std::to_string(goldCollected);
    videoRewardBtn =
        ui::AddVideoButton(frame.Footer(), "DoubleGold", extra, [this] { OnClickShowRewardedVideo(); }, {360, 112});
    continueBtn = ui::AddButton(frame.Footer(), "Continue", Loc("common.continue"), [this] { OnClickContinue(); });
    // Both buttons are hidden on their own as well as with the page, so they stay away when the
    // frame pops in and wait for ShowButtons().
    videoRewardBtn->GetNode().SetActive(false);
    continueBtn->GetNode().SetActive(false);
    endPanelFrame = page.SetActive(false);
}

void WinPanelController::AddRewards(Node& row) {
    goldText = AddCard(row, "Gold", Loc("common.gold"), "icons/gold_3", "ui/card");
    expText = AddCard(row, "Experience", Loc("common.experience"), "icons/experience", "ui/card");
    if (CanGetKey(CurrentGame().levelData)) {
        AddCard(row, "Key", Loc("common.keys"), "icons/key", "ui/card_gold").SetText(1);
    }
}

void WinPanelController::AddEventTokens(Node& column) {
    const LevelData& level = CurrentGame().levelData;
    Node& row = ui::AddRow(column, 50);
    if (LiveEventTally::ShowsEventPassToken(level)) AddToken(row, "EventPassToken", "events/icons/ticket");
    if (LiveEventTally::ShowsChristmasNightToken(level)) AddToken(row, "ChristmasNightToken", "events/icons/bell");
    // With no token to show, the row is hidden.
    row.SetActive(!row.Children().empty());
}

}  // namespace game
