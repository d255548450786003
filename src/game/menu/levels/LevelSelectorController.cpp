/*
 * Runs the level list of an ordinary restaurant, from choosing which blocks to show to loading the
 * kitchen scene. Init sets the chapter and fills the list, so it has to come before anything that
 * selects or scrolls. Each selection passes through the base class, which calls LoadLevel and then
 * ShowDetailLevel, and the latter reads the record just loaded. Play reports the start and loads
 * the scene after a short delay. An opened key box comes back through OnClickOpenLevelBox, which
 * shows the next block or hands out the restaurant's reward.
 */
#include "game/menu/levels/LevelSelectorController.h"

#include "game/ads/AdsController.h"
#include "game/analytics/FirebaseTrackings.h"
#include "game/analytics/ORVController.h"
#include "game/config/LevelDataController.h"
#include "game/data/DataController.h"
#include "game/menu/Ledger.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/levels/FreeBoosterLevelSelectController.h"
#include "game/menu/levels/KeyBoxBtnController.h"
#include "game/menu/levels/LevelBlocks.h"
#include "game/menu/levels/LevelSelectHelper.h"
#include "game/widgets/Widgets.h"

namespace game {

namespace {

constexpr const char* kSource = "level_selector";
// Must stay shorter than the lock below, so that the load has been tried before Play accepts
// another tap.
constexpr float kLoadDelay = 0.1f;
constexpr float kPlayLockSeconds = 0.6f;
constexpr int kSamplePuddings = 3;

using LevelId = std::pair<int, int>;

/// The level that introduces the pudding.
constexpr LevelId kPuddingLevel{2, 25};
/// A restaurant's nth level here is first played in its scene "Restaurant<chapter>_<n>".
constexpr LevelId kFirstPlays[] = {
    {1, 1},  {1, 2},  {2, 1},  {2, 5},  kPuddingLevel, {3, 1},  {3, 8},  {3, 30}, {4, 1},   {4, 5},  {5, 1},
    {5, 8},  {6, 1},  {7, 1},  {7, 5},  {7, 15},       {8, 1},  {8, 3},  {8, 10}, {8, 18},  {9, 1},  {9, 5},
    {9, 11}, {10, 1}, {10, 3}, {10, 9}, {11, 1},       {11, 3}, {12, 1}, {12, 5}, {12, 18}, {13, 1}, {14, 1},
};
constexpr std::pair<LevelId, Milestone> kReportedStarts[] = {
    {{1, 7}, Milestone::StartLevel1_7}, {{1, 10}, Milestone::StartLevel1_10}, {{2, 7}, Milestone::StartLevel2_7}};

LevelId IdOf(const LevelData& level) {
    return {level.chapter, level.id};
}

// Needs a loaded level, which every selection provides.
const LevelData& CurrentLevel() {
    return LevelDataController::Instance().currentLevel.value();
}

// The claim is checked as well as the wins, because a level that was started and lost still has a
// state of 0 and would bring the gift again.
bool BringsPuddings(const LevelData& level) {
    return IdOf(level) == kPuddingLevel && level.State() == 0 &&
           !DataController::Instance().HasClaimFree(ItemType::Pudding);
}

}  // namespace

void LevelSelectorController::OnCreated() {
    // The base class creates the card that Detail() returns, so it goes first.
    LevelSelector::OnCreated();
    LevelDetail& card = Detail();
    playBtnWithAds = FreeBoosterLevelSelectController::AddTo(*card.buttons, *this);
    helperBtn =
        ui::AddRoundButton(*card.buttons, "Tip", "icons/question", LevelSelectHelper::OpenHelperPanel).GetNode();
    extraJob = ui::Pin(ui::AddTag(card.GetNode(), Loc("levels.extra_job"), ui::Hue::Gold).node, anchor::kTop);

    // Lies on the same card as the goals and the Play row; ShowDetailLevel shows either this or
    // them.
    notify = ui::AddColumn(card.GetNode(), 24, {560, 0}).SetPosition(Vec2{0, -44});
    ui::AddShowcase(*notify, "icons/crown", 190);
    ui::AddLabel(*notify, Loc("levels.finished"));
    ui::AddButton(*notify, "FindExtraJob", Loc("levels.find_extra_job"), [this] { OnFindExtraJob(); },
                  {.hue = ui::Hue::Teal, .size = {520, 112}});
    // Filling the last booster slot withdraws the free booster and emptying one can bring it back,
    // so the choice of Play button is made again on each change.
    for (const auto& booster : card.boosters) booster->changed.Connect(this, [this] { SetPlayBtnWithAds(); });
}

void LevelSelectorController::Init(int newChapter) {
    GetNode().SetActive(true);
    // A failed video blocks the offer only until the list is next initialised.
    playBtnWithAds->hasVideoFailed = false;

    const auto& passed = LevelDataController::Instance().lastestPassedLevel;
    const LevelBlocks blocks(newChapter);
    // The block that was completed just now waits for its box to be opened.
    const bool advances = blocks.keys == blocks.end && !(passed && passed->IsJustGrantKey());
    // With blocks ending at 10 and 20, 9 keys show 10 levels. The tenth key, just granted, still
    // shows 10 so that the box can be opened, and a later visit shows 20.
    const int shownUpTo = advances ? blocks.nextEnd : blocks.end;
    const bool isRewarded = DataController::Instance().HasRestaurantRewarded(newChapter);
    chapter = newChapter;
    // After advancing to 20 levels the 10 keys no longer match, so the box appears. They match
    // again at a completed last block, where the box stays only until the reward has been taken.
    ShowBlocks(shownUpTo, blocks.keys != shownUpTo || !isRewarded);
    focusLevelIndex = blocks.FocusLevel(shownUpTo);

    // The scroll comes before the selection. Selecting leaves the list where it is heading if the
    // level will be whole in view there, and otherwise moves it on to that level.
    if (blocks.keys == shownUpTo && !isRewarded) {
        FocusBoxKey();
    } else if (passed && passed->chapter == chapter) {
        FocusLevel(passed->id);
    }
    SelectLevel(GetFocusLevelIndex());
    for (const auto& booster : Detail().boosters) booster->ShowTutorialIfDue();
}

void LevelSelectorController::ShowBlocks(int count, bool hasBox) {
    Node& place = ShowLevels(chapter, count, hasBox);
    // ShowLevels has destroyed the previous box with the rest of the list, so the pointer is
    // replaced each time, with null when there is no box.
    keyBox = hasBox ? &place.Add<KeyBoxBtnController>(*this, chapter) : nullptr;
}

int LevelSelectorController::GetFocusLevelIndex() const {
    // Level 1-6 teaches that a key can take a second win.
    const bool awaitsReplay =
        chapter == 1 && focusLevelIndex == 7 && DataController::Instance().GetLevelState(1, 6) <= 1;
    // With the focus on level 7 and one win on 1-6, this gives 6; a second win there gives 7.
    return awaitsReplay ? 6 : focusLevelIndex;
}

const Node* LevelSelectorController::NextUsefulButton() const {
    // A box ready to open comes before the finished notice, and that before the Play row.
    if (keyBox && keyBox->IsComplete()) return &keyBox->GetNode();
    return notify->IsActive() ? notify->FindChild("FindExtraJob") : Detail().buttons.Get();
}

void LevelSelectorController::FocusCurrentLevel() {
    FocusLevel(DataController::Instance().GetFocusKeyLevel(chapter));
}

void LevelSelectorController::OnClickOpenLevelBox() {
    const LevelBlocks blocks(chapter);
    // Checked before visibility, so the restaurant's reward is handed out even if the player has
    // left the tab.
    if (blocks.IsInLastBlock()) {
        MainMenuController::instance->canOpenFreeCoinPanel = false;
        return MainMenuController::instance->UnlockResAndCollectReward();
    }
    // The player left the tab while the box opened; it shows the next block when they come back.
    if (!GetNode().IsActiveInHierarchy()) return;
    ShowBlocks(blocks.nextEnd, true);
    focusLevelIndex = DataController::Instance().GetNextLevel(chapter);
    FocusLevel(focusLevelIndex);
    SelectLevel(GetFocusLevelIndex());
}

void LevelSelectorController::OnFindExtraJob() {
    DataController& data = DataController::Instance();
    const int job = data.ExtraJobData.GetExtraJobId(chapter);
    // A job beyond the highest level cannot be reached yet: with highest level 12 and a job at 15,
    // the player is led to the level whose key is in focus instead.
    const int target = data.GetHighestLevel(chapter) < job ? data.GetFocusKeyLevel(chapter) : job;
    if (GetLevelBtn(target)) {
        FocusLevel(target);
        SelectLevel(target);
    } else if (keyBox) {
        FocusBoxKey();
        keyBox->OnClickBox();
    }
}

void LevelSelectorController::LoadLevel(int id) {
    LevelDataController::Instance().LoadLevel(chapter, id);
}

void LevelSelectorController::ShowDetailLevel(int id) {
    const bool isMastered = CurrentLevel().State() >= LevelData::kDifficulties;
    const bool isExtraJob = isMastered && DataController::Instance().ExtraJobData.IsExtraJob(chapter, id);
    // A level with all its wins can be played again only as an extra job.
    const bool canPlay = !isMastered || isExtraJob;
    extraJob->SetActive(isExtraJob);
    notify->SetActive(!canPlay);
    Detail().detailLevel->SetActive(canPlay);
    Detail().buttons->SetActive(canPlay);
    helperBtn->SetActive(LevelSelectHelper::HasAdvice());
    // Settles which of the two Play buttons is active, which the bounce and the ad event below
    // depend on.
    SetPlayBtnWithAds();
    Node& withAds = playBtnWithAds->GetNode();
    Bounce(withAds.IsActive() ? withAds : *Detail().playBtn);
    if (withAds.IsActive()) FirebaseTrackings::LogEventAds("ads_show", "freebooster");
}

bool LevelSelectorController::OffersFreeBooster() const {
    const LevelData& level = CurrentLevel();
    return !playBtnWithAds->hasVideoFailed && level.State() < LevelData::kDifficulties &&
           DataController::Instance().freeBoostLevelData.IsFreeBoostLevel(level.chapter, level.id) &&
           LevelDataController::Instance().items.size() < ItemBtnController::kBoosters.size() &&
           AdsController::IsRewardVideoAdsReady() && AdsController::CanShowAds("freeBooster");
}

// Keeps exactly one of the two Play buttons active.
void LevelSelectorController::SetPlayBtnWithAds() {
    const bool isOffered = OffersFreeBooster();
    playBtnWithAds->GetNode().SetActive(isOffered);
    Detail().playBtn->SetActive(!isOffered);
}

void LevelSelectorController::OnClickPlay() {
    // The exchange returns the old value, so the first tap passes and sets the lock in one step. A
    // timer releases it whatever the outcome, so Play works again after the energy offer.
    if (std::exchange(isClick, true)) return;
    ui::BurstSparkles(Detail().buttons->WorldRect().Centre());
    ReportStart(CurrentLevel());
    After(this, kLoadDelay, DelayLoadLevel);
    After(this, kPlayLockSeconds, [this] { isClick = false; });
}

void LevelSelectorController::ReportStart(const LevelData& level) {
    constexpr const char* kFurthestKey = "current_level";
    // Chapter 2, level 5 gives 105, above any level of chapter 1 up to 100. Replaying an earlier
    // level gives a lower code and leaves the stored one alone.
    if (const int code = (level.chapter - 1) * 100 + level.id; code > Prefs().GetInt(kFurthestKey)) {
        Prefs().SetInt(kFurthestKey, code);
        ORVController::SetProperty(kFurthestKey, fmt::format("{}_{}", level.chapter, level.id));
    }
    for (const auto& [id, milestone] : kReportedStarts) {
        // Depends on the level being unwon, so each new try before the first win reports again.
        if (id == IdOf(level) && level.State() == 0) ORVController::AdjustLog_Level(milestone);
    }
}

std::string LevelSelectorController::SceneOf(const LevelData& level) {
    // The pudding level uses its special scene only while it brings the gift; a retry after the
    // claim gets the usual one.
    const bool isFirstPlay = IdOf(level) == kPuddingLevel ? BringsPuddings(level) : level.State() == 0;
    int number = 0;
    for (const LevelId& id : kFirstPlays) {
        // Counts the chapter's entries up to the match: 2-5 is the second for chapter 2 and gives
        // "Restaurant2_2". The order of the table within a chapter therefore decides the scene
        // names.
        number += id.first == level.chapter;
        if (isFirstPlay && id == IdOf(level)) return fmt::format("Restaurant{}_{}", level.chapter, number);
    }
    return DataController::Instance().GetGamePlayScene(level.chapter);
}

void LevelSelectorController::DelayLoadLevel() {
    // Chosen before the claim below, which would otherwise turn the first-play scene into the
    // usual one.
    const std::string scene = SceneOf(CurrentLevel());
    // Without energy StartLevel only offers to buy some, so the gift waits for a start that can go
    // ahead.
    if (BringsPuddings(CurrentLevel()) && HasEnergy()) {
        DataController& data = DataController::Instance();
        data.AddItem(ItemType::Pudding, kSamplePuddings);
        LogEarned(data.GetItemName(ItemType::Pudding), kSource, kSamplePuddings);
        data.ClaimFree(ItemType::Pudding);
    }
    // Comes after the gift so that the save made on starting includes the puddings and the claim.
    StartLevel(scene, kSource);
}

}  // namespace game
