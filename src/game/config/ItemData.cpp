/*
 * Turns an item's unlock text into a test against the save and a message for the player.
 */
#include "game/config/ItemData.h"

#include "engine/text/Localization.h"
#include "game/data/DataController.h"

namespace game {

ItemData::UnlockCondition ItemData::GetUnlockCondition() const {
    const auto [chapter, level] = ParsePair(unlock);
    return {chapter, level};
}

bool ItemData::IsUnlock() const {
    const auto [chapter, level] = GetUnlockCondition();
    // "3_1" is open at once, whatever the chapter; "2_5" needs level 4 of chapter 2 won.
    return level == 1 || DataController::Instance().GetLevelState(chapter, level - 1) > 0;
}

std::string ItemData::GetItemUnlockMessage() const {
    const auto [chapter, level] = GetUnlockCondition();
    return Localization::Get("item_panel_message", level, Localization::Get(fmt::format("res_name_{}", chapter)));
}

}  // namespace game
