/*
 * Puts the key box at the end of an ordinary level list and plays the arrival of a newly won key.
 * OnCreated sets the totals, then Collect flies the key from its level to the box, and clears the
 * last result when done. Taps on the box are ignored until then.
 */
#include "game/menu/levels/KeyBoxBtnController.h"

#include "game/config/LevelDataController.h"
#include "game/data/DataController.h"
#include "game/frame/AudioController.h"
#include "game/menu/hooks/TutorialHooks.h"
#include "game/menu/levels/KeyPanelController.h"
#include "game/menu/levels/LevelBlocks.h"
#include "game/widgets/Widgets.h"

namespace game {

namespace {

constexpr int kMysteryBoxTutorial = 6000;
constexpr float kBeat = 0.25f;
constexpr float kShowSeconds = 1;

}  // namespace

void KeyBoxBtnController::OnCreated() {
    const LevelBlocks blocks(chapter);
    // A full block counts as opened once no fresh result is waiting. With 10 keys, an end of 10
    // and a nextEnd of 15, say, a fresh win shows 10 of 10, and a later visit 10 of 15.
    const bool isOpened = blocks.keys == blocks.end && !LevelDataController::Instance().lastestPassedLevel;
    totalKeys = blocks.keys;
    totalLevels = isOpened ? blocks.nextEnd : blocks.end;
    if (DataController::Instance().ExtraJobData.IsExtraJob(chapter, blocks.highest)) {
        Prefs().SetInt(fmt::format("extra_key{}{}", chapter, blocks.highest), 1);
    }
    // Comes after the totals, because the base draws the rays and the count from them.
    KeyBox::OnCreated();
    StartRoutine(Collect());
}

Routine KeyBoxBtnController::Collect() {
    isCollectingKey = true;
    const auto& passed = LevelDataController::Instance().lastestPassedLevel;
    const bool bringsKey = passed && passed->chapter == chapter && passed->IsJustGrantKey();
    const Ref<LevelBtnController> slot = bringsKey ? levelSelector.GetLevelBtn(passed->id) : nullptr;
    // The totals already include the new key, so the count starts one lower until the key lands.
    if (slot) ShowCount(totalKeys - 1);
    co_await Seconds(kBeat);
    if (slot) {
        co_await FlyKeyIn(slot->GetNode().WorldPosition());
        if (IsComplete()) {
            ShowTutorialIfNew();
        } else {
            levelSelector.FocusCurrentLevel();
        }
    }
    isCollectingKey = false;
    // Cleared last, since `passed` refers to this result and the next box made reads it to tell
    // whether a full block was opened.
    LevelDataController::Instance().ClearResult();
}

Routine KeyBoxBtnController::FlyKeyIn(Vec3 from) {
    // The key belongs to the list, so that it scrolls with it and goes with it.
    const Ref<Node> flyingKey = ui::AddIcon(GetNode(), "icons/key", 130).GetNode().SetWorldPosition(from.XY());
    ui::PopIn(*flyingKey);
    ui::BurstSparkles(from.XY());
    AudioController::PlaySfx("sfx/sparkle");
    co_await Seconds(kShowSeconds);
    levelSelector.FocusBoxKey();
    // Both keys hang from this node, so the fixed key's position serves as the target.
    co_await Finished(Animate(*flyingKey).MoveTo(flyingKey, key->Position(), kBeat, Ease::Linear));
    flyingKey->Destroy();
    AudioController::PlaySfx("sfx/key");
    ui::Punch(*key, 1.8f);
    co_await Seconds(kShowSeconds);
    ShowCount(totalKeys);
    co_await Seconds(kBeat);
}

void KeyBoxBtnController::ShowTutorialIfNew() {
    DataController& data = DataController::Instance();
    // Older versions kept this in the preferences.
    const bool isKnown = data.HasCompletedTutorial(kMysteryBoxTutorial) || Prefs().GetInt("key_box") == 1;
    data.CompleteTutorial(kMysteryBoxTutorial);
    if (!isKnown) TutorialHooks::ShowMysteryBox(GetNode());
}

void KeyBoxBtnController::OnClickBox() {
    if (!isCollectingKey) KeyBox::OnClickBox();
}

void KeyBoxBtnController::ExplainMissingKeys() {
    KeyPanelController::Spawn(levelSelector, totalKeys, totalLevels);
}

}  // namespace game
