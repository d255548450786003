/*
 * Fills the level list of an event restaurant and ties its key box to a reward. Init shows the
 * levels up to the end of the current block, or of the next one once the current box has paid. A
 * full box calls back into OnClickOpenLevelBox, whose reward marks the block as paid and then runs
 * Init again. Play waits a second and looks at the chosen level once more before the level starts.
 */
#include "game/menu/levels/EventLevelList.h"

#include "game/config/LevelDataController.h"
#include "game/data/EventDataController.h"
#include "game/menu/Ledger.h"
#include "game/menu/levels/EventLevelSelectorController.h"
#include "game/menu/levels/EventRestaurants.h"
#include "game/menu/levels/EventRewardIntroController.h"
#include "game/menu/levels/KeyBox.h"
#include "game/menu/levels/LevelBlocks.h"
#include "game/widgets/Widgets.h"

namespace game {

namespace {

constexpr int kBlockLevels = 5;
constexpr float kStartDelay = 1;

// Levels count from 1 and blocks from 0: levels 1 to 5 give block 0, and level 6 gives (6 - 1) / 5
// = 1.
int BlockOf(int level) {
    return (level - 1) / kBlockLevels;
}

class EventLevelBoxController final : public KeyBox {
public:
    EventLevelBoxController(EventLevelList& levelSelector, int chapter, int keys, int levels)
        : levelSelector(levelSelector), chapter(chapter) {
        totalKeys = keys;
        totalLevels = levels;
    }

    void OnClickBox() override {
        KeyBox::OnClickBox();
        EventRestaurants::LogAction(chapter, "completed");
    }

private:
    void ExplainMissingKeys() override {
        // The last level counted by the box names its block: with totalLevels 10, BlockOf gives 9
        // / 5 = 1. A block without a reward opens no panel.
        if (const auto reward = EventLevelSelectorController::BlockReward(BlockOf(totalLevels))) {
            EventRewardIntroController::Spawn(chapter, *reward);
        }
    }

    void OnBoxOpened() override { levelSelector.OnClickOpenLevelBox(); }

    EventLevelList& levelSelector;
    int chapter;
};

}  // namespace

void EventLevelList::Init(int newChapter) {
    const LevelBlocks blocks(newChapter);
    const bool isOpened = EventDataController::Instance().HasRestaurantRewarded(newChapter, BlockOf(blocks.highest));
    const int shownUpTo = isOpened ? blocks.nextEnd : blocks.end;
    // With the box already opened, this holds only if nextEnd lies no further than the keys held.
    // No keys are left to collect then, and the flag passed to ShowLevels is false.
    const bool hasAllKeys = blocks.keys == shownUpTo;
    Node& boxPlace = ShowLevels(newChapter, shownUpTo, !(hasAllKeys && isOpened));
    if (boxPlace.IsActive()) boxPlace.Add<EventLevelBoxController>(*this, chapter, blocks.keys, shownUpTo);
    const auto& passed = LevelDataController::Instance().lastestPassedLevel;
    // A full box still to be opened takes the view before the level just won.
    if (hasAllKeys && !isOpened) {
        FocusBoxKey();
    } else if (passed && passed->chapter == chapter) {
        FocusLevel(passed->id);
    }
    SelectLevel(blocks.FocusLevel(shownUpTo));
    // `passed` refers into LevelDataController, so the result is cleared only after it has been
    // read.
    LevelDataController::Instance().ClearResult();
}

void EventLevelList::OnClickOpenLevelBox() {
    const int block = BlockOf(LevelBlocks(chapter).highest);
    // The block counts as opened only once it has paid, so that a game quit before the claim finds the box again.
    const auto markOpened = [chapter = chapter, block] {
        EventDataController::Instance().SetRestaurantRewarded(chapter, block);
    };
    // The panel may outlive the list, hence the Ref that is checked before Init.
    const auto showOpened = [list = Ref<EventLevelList>(this), chapter = chapter] {
        if (list) list->Init(chapter);
    };
    auto reward = EventLevelSelectorController::BlockReward(block);
    if (!reward) {
        markOpened();
        return showOpened();
    }
    reward->onClaim = markOpened;
    // The amounts are copied because the offer itself is moved into the panel below. Init reads
    // the paid mark, so the next block shows only if onClaim has run before this.
    reward->onClose = [ruby = reward->ruby, minutes = reward->unlimitedMinutes, showOpened] {
        if (ruby > 0) LogEarned("ruby", "open_level_box", ruby);
        LogEarned("unlimit energy", "open_level_box", minutes);
        showOpened();
    };
    RewardPanelController::Init(*std::move(reward));
}

void EventLevelList::LoadLevel(int id) {
    LevelDataController& levels = LevelDataController::Instance();
    levels.currentLevel = levels.GetEventLevelData(chapter, id);
}

void EventLevelList::ShowDetailLevel(int id) {
    Bounce(Detail().playBtn->SetActive(EventDataController::Instance().GetLevelState(chapter, id) == 0));
}

void EventLevelList::OnClickPlay() {
    // IsScrolling is asked first, so a tap during a scroll doesn't set isClick and block the next
    // one.
    if (IsScrolling() || std::exchange(isClick, true)) return;
    Bounce(*Detail().playBtn);
    ui::BurstSparkles(Detail().playBtn->WorldPosition().XY());
    EventRestaurants::LogAction(chapter, "play");
    After(this, kStartDelay, [this] {
        // Released before the checks below, so that a start given up there leaves Play usable.
        isClick = false;
        // Meanwhile the player may have closed the list, moved to a level that is won, or opened the other event's
        // list, whose level would then be played in this kitchen.
        const auto& chosen = LevelDataController::Instance().currentLevel;
        if (!Detail().playBtn->IsActiveInHierarchy() || !chosen || chosen->chapter != chapter) return;
        StartLevel(EventDataController::Instance().GetGamePlayScene(chapter), "event_selector");
    });
}

}  // namespace game
