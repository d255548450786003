/*
 * Builds one achievement row and handles its claim button. AddTo creates the card and the
 * component, then calls Build before SetUpData, which fills the widgets that Build made. A claim
 * is paid through AchivementController, after which the row reads its data again, finds its new
 * place in the list and emits its signal.
 */
#include "game/achievements/ItemAchivement.h"

#include "game/menu/MainMenuController.h"

namespace game {
namespace {

constexpr int kTiers = AchivementDataDefault::kTiers;
// Indexed by the number of paid tiers, 0 to 3, hence one medal more than there are tiers.
constexpr const char* kMedals[kTiers + 1] = {"medals/none", "medals/bronze", "medals/silver", "medals/gold"};

}  // namespace

ItemAchivement& ItemAchivement::AddTo(Node& list, AchivementID id) {
    Node& card = ui::AddCardRow(list, {kWidth, 176}, "ui/card").SetName(std::to_string(static_cast<int>(id)));
    auto& row = card.Add<ItemAchivement>(id);
    row.Build();
    row.SetUpData();
    return row;
}

void ItemAchivement::Build() {
    constexpr float kTextWidth = 640;
    constexpr float kStar = 46;
    constexpr Vec2 kButton{250, 100};
    imgMedal = ui::AddIcon(GetNode(), kMedals[0], 136);
    Node& words = ui::AddColumn(GetNode(), 2);
    Node& heading = ui::AddRow(words, 0);
    // The name and the stars share the text width: 640 - 3 * 46 leaves 502 for the name.
    txtName = ui::AddLabel(heading, "", ui::Aligned(ui::Plain(40), anchor::kLeft), {kTextWidth - kTiers * kStar, 50});
    for (int star = 0; star < kTiers; ++star) imgStars.emplace_back(ui::AddIcon(heading, "icons/star_empty", kStar));
    txtDes = ui::AddLabel(words, "", ui::Aligned(ui::kNote, anchor::kLeft), {kTextWidth, 42});
    progressBar = ui::AddProgressBar(words, {.size = {kTextWidth, 46}});
    const ui::Labelled rubies = ui::AddAmount(ui::AddBox(GetNode(), {140, 100}), "icons/ruby", "");
    Reward = rubies.node;
    txtRuby = rubies.text;
    Node& slot = ui::AddBox(GetNode(), kButton);
    BtnClaim = ui::AddButton(slot, "Claim", Loc("common.claim"), [this] { OnBtnClaimClick(); }, {.size = kButton});
    tick = ui::AddIcon(slot, "icons/tick", 100).GetNode();
}

void ItemAchivement::SetUpData() {
    const AchivementData& entry = AchivementController::GetAchivementData(id);
    const AchivementDataDefault& definition = *AchivementController::GetAchivementDataDefault(id);
    const int done = std::clamp(entry.idDone, 0, kTiers);
    const bool isFinished = done == kTiers;
    // A finished row has no next tier, so it keeps showing the last one: idDone 3 gives done 3 for
    // the medal but tier 2 for the target and reward.
    const int tier = std::min(done, kTiers - 1);
    const int target = definition.Target[tier];
    txtName->SetText(Loc("achi_Name_" + entry.id));
    txtDes->SetText(Loc("achi_Des_" + entry.id, target));
    txtRuby->SetText(definition.Reward[tier]);
    imgMedal->SetSprite(kMedals[done]);
    for (int star = 0; star < kTiers; ++star)
        imgStars[star]->SetSprite(star < done ? "icons/star" : "icons/star_empty");
    Reward->SetActive(!isFinished);
    tick->SetActive(isFinished);
    BtnClaim->GetNode().SetActive(!isFinished);
    BtnClaim->SetInteractable(AchivementController::IsClaimable(id));
    // A tier that is reached but not yet claimed shows a full bar too.
    if (isFinished || entry.CurrentValue >= target) {
        progressBar->SetValue(1).Label().SetText(Loc("achi_complete"));
    } else {
        progressBar->SetProgress(entry.CurrentValue, target);
    }
}

// A row that is neither finished nor claimable stays where it is.
void ItemAchivement::ReSortItemAchivement() {
    if (AchivementController::GetAchivementData(id).idDone >= kTiers) {
        GetNode().BringToFront();
    } else if (AchivementController::IsClaimable(id)) {
        GetNode().SetSiblingIndex(0);
    }
}

void ItemAchivement::OnBtnClaimClick() {
    // Claim makes this check as well, but IncreaseGem runs before it and would otherwise go ahead
    // without a payment.
    if (!AchivementController::IsClaimable(id)) return;
    // Read before Claim raises idDone. Afterwards it would point at the next tier's reward, and
    // after the third tier at index 3.
    const int tier = AchivementController::GetAchivementData(id).idDone;
    MainMenuController::IncreaseGem(Reward->WorldPosition(),
                                    AchivementController::GetAchivementDataDefault(id)->Reward[tier]);
    AchivementController::Claim(id);
    SetUpData();
    ReSortItemAchivement();
    ui::Punch(imgMedal->GetNode(), 1.3f);
    claimed.Emit();
}

}  // namespace game
