/*
 * Builds the orchard panel and plays its automatic harvest. Build lays out the trees, the drops,
 * the can and a bar with a box per tier, and fills the vectors that later steps index by tier.
 * OnOpened draws the current tree stage and starts the harvest, the hint about drops or the
 * tutorial. The harvest leaves the harvested count alone until harvest.Harvest() near its end, so
 * both of its routines read the same tier.
 */
#include "game/events/harvest/OrangeHarvestPanelController.h"

#include <fmt/format.h>

#include "game/config/ItemType.h"
#include "game/frame/AudioController.h"
#include "game/level/LiveEventTally.h"

namespace game {

namespace {

using Tables = OrangeHarvestDataController;

// The wins that fill the whole bar. A tier's box sits at levelCount / 16 of the length, so a
// levelCount above 16 would be clamped to the bar's end.
constexpr int kSteps = 16;
constexpr float kBarLength = 1040;
constexpr Vec2 kOrchardSize{1300, 500};
constexpr Vec2 kTreePlaces[] = {{-190, -170}, {130, -200}, {450, -170}};
constexpr Vec2 kCanPlace{-500, -110};
using Harvest = OrangeHarvestEventController;
constexpr auto& kBoxes = Harvest::kBoxes;

// The filled share of the bar: 4 wins give 0.25, 20 give 1 and -1 gives 0. The cast comes before
// the division, which in whole numbers would drop the fraction.
float ShareOf(int wins) {
    return static_cast<float>(std::clamp(wins, 0, kSteps)) / kSteps;
}

}  // namespace

void OrangeHarvestPanelController::OnOpened() {
    GrowTrees(Harvest::Harvested() + 1);
    // A ripe tier goes first, so a first loss still marked 1 is explained at a later opening with
    // nothing to harvest.
    if (harvest.IsRipe()) {
        StartRoutine(FillClaimRewardPreCountLevel());
    } else if (Prefs().GetInt(Harvest::kFirstLossKey) == 1) {
        StartRoutine(ExplainDrops());
    } else {
        StartRoutine(ShowFirstTutorial(banner));
    }
}

Routine OrangeHarvestPanelController::ExplainDrops() {
    co_await Settle();
    // The mark moves to 2 in the hint's callback. Until that runs it stays 1, and the next opening
    // without a ripe tier explains the drops again.
    ShowHint("harvest.rule3", *drops, [] { Prefs().SetInt(Harvest::kFirstLossKey, 2); });
}

Routine OrangeHarvestPanelController::FillClaimRewardPreCountLevel() {
    if (!Commit()) co_return;
    const int tier = Harvest::Harvested();
    const bool isPastLastTier = event.Points() > Tables::GetItemOrangeHarvestData(Harvest::kTiers - 1).levelCount;
    const int wins = isPastLastTier ? kSteps : std::min(event.Points(), kSteps);
    btnGO->SetActive(false);
    ui::Pulse(boxRewards[tier]->GetNode(), 0.1f, 1);
    // Sets the bar back one step so that the last win is seen filling: 5 wins start at 0.25 and
    // run to 0.3125.
    prgImg->SetValue(ShareOf(wins - 1));
    co_await RealSeconds(1);
    const float stepSeconds = ShareOf(1) / kFillPerSecond;
    prgImg->FillTo(ShareOf(wins), stepSeconds);
    co_await Seconds(stepSeconds + 1);
    co_await BTN_Claim_Reward();
}

Routine OrangeHarvestPanelController::BTN_Claim_Reward() {
    const int tier = Harvest::Harvested();
    co_await WaterTrees();
    // OnOpened drew stage tier + 1, so this is one step on: the first harvest, tier 0, goes from
    // stage 1 to 2 and the last from 3 to 4.
    GrowTrees(tier + 2);
    AudioController::PlaySfx("sfx/harvest");
    co_await RealSeconds(1.7f);
    OpenBox(tier);
    AudioController::PlaySfx("sfx/box_open");
    ui::BurstSparkles(boxRewards[tier]->GetNode().WorldPosition().XY());
    co_await RealSeconds(0.5f);
    // Before closing, which would end an event whose time ran out meanwhile.
    harvest.Harvest();
    Close();
}

Routine OrangeHarvestPanelController::WaterTrees() {
    Animate(this)
        .RealTime()
        .MoveTo(wateringCan, {-380, 130}, 0.7f)
        .RotateTo(wateringCan, -28, 0.3f)
        .Call([this] { shower->SetActive(true); })
        .MoveTo(wateringCan, {320, 130}, 1.3f, Ease::QuadInOut)
        .Call([this] { shower->SetActive(false); })
        .RotateTo(wateringCan, 0, 0.3f)
        .With()
        .MoveTo(wateringCan, kCanPlace, 0.9f, Ease::QuadInOut);
    // Covers the first three moves, 0.7 + 0.3 + 1.3 seconds, so the trees grow while the can is
    // still on its way back.
    co_await RealSeconds(2.3f);
}

void OrangeHarvestPanelController::GrowTrees(int stage) const {
    float delay = 0;
    for (const Ref<Image>& tree : trees) {
        // Pops in the image's parent, since the image's own node already sways. The three trees
        // start at 0, 0.12 and 0.24 seconds.
        ui::PopIn(*tree->SetSprite(fmt::format("events/orchard/tree{}", stage)).UseNativeSize().GetNode().Parent(),
                  delay);
        delay += 0.12f;
    }
}

void OrangeHarvestPanelController::OpenBox(int tier) const {
    boxRewards[tier]->SetSprite(std::string(kBoxes[tier]) + "_open");
}

void OrangeHarvestPanelController::BTN_Click_Tooltips(int tier) const {
    const ItemOrangeHarvestDataDefault& reward = Tables::GetItemOrangeHarvestData(tier);
    std::string lines = Localization::Get("common.reward");
    const auto addLine = [&lines](int id, const std::string& amount) {
        lines += fmt::format("\n<sprite={}> {}", ItemLook(id).Icon(), amount);
    };
    // The ruby range needs both bounds above 0; the lines below drop out at 0.
    if (reward.rubyMin > 0 && reward.rubyMax > 0)
        addLine(RewardId::kRuby, fmt::format("{}-{}", reward.rubyMin, reward.rubyMax));
    if (reward.energyTime > 0) addLine(RewardId::kUnlimitedEnergy, fmt::format("x{}", reward.energyTime));
    if (reward.itemQuantity > 0) addLine(reward.itemId, fmt::format("x{}", reward.itemQuantity));
    ui::ShowTooltip(boxRewards[tier]->GetNode(), lines, 300);
}

void OrangeHarvestPanelController::Build() {
    Node& content = AddEventFrame("events/orchard/grove", kOrchardSize, ui::Hue::Green);
    btnGO->SetActive(Harvest::Harvested() < Harvest::kTiers);
    AddOrchard();
    AddBar(ui::AddBox(content, {kOrchardSize.x, 200}));
    AddInfoLayer({"icons/trophy", "events/icons/orange", "events/icons/drop"});
}

void OrangeHarvestPanelController::AddOrchard() {
    for (const Vec2 place : kTreePlaces) {
        trees.emplace_back(ui::AddPicture(banner->AddChild("Tree").SetPosition(place), "events/orchard/tree1"));
        ui::Sway(trees.back()->GetNode(), 1.5f, 3.2f);
    }
    drops = ui::AddRow(*banner, 0).SetName("Drops").SetPosition(Vec2{kCanPlace.x, 10});
    for (int i = 0; i < LiveEventTally::kHarvestLives; ++i) {
        ui::AddIcon(*drops, i < LiveEventTally::HarvestLives() ? "events/icons/drop" : "events/icons/drop_empty", 80);
    }
    wateringCan = banner->AddChild("WateringCan").SetPosition(kCanPlace);
    shower = ui::AddPicture(*wateringCan, "events/orchard/shower").GetNode().SetActive(false);
    ui::Bob(*shower, 8, 0.25f);
    ui::AddPicture(*wateringCan, "events/orchard/can");
}

void OrangeHarvestPanelController::AddBar(Node& parent) {
    prgImg = ui::AddProgressBar(parent, {.size = {kBarLength, 56}, .hue = ui::Hue::Gold, .icon = event.icon});
    Node& bar = prgImg->SetValue(ShareOf(event.Points())).GetNode();
    for (int tier = 0; tier < Harvest::kTiers; ++tier) {
        const int wins = Tables::GetItemOrangeHarvestData(tier).levelCount;
        // 8 wins sit at 0.5 * 1040 = 520 from the bar's left end.
        const float x = ShareOf(wins) * kBarLength;
        Node& box = ui::Pin(ui::AddBox(bar, {150, 150}, "Box" + std::to_string(tier)), anchor::kLeft, {x, 22});
        boxRewards.emplace_back(ui::AddIcon(box, kBoxes[tier], 170));
        ui::MakeTappable(box, [this, tier] { BTN_Click_Tooltips(tier); });
        ui::Pin(ui::AddLabel(bar, wins, ui::kNumber).GetNode(), anchor::kLeft, {x, -72});
        // Needs this tier's icon in boxRewards, so it follows the emplace_back.
        if (tier < Harvest::Harvested()) OpenBox(tier);
    }
}

}  // namespace game
