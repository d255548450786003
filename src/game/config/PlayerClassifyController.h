#pragma once

#include "game/config/EventData.h"
#include "game/config/PlayerClassifyData.h"
#include "game/config/VersionApp.h"
#include "game/frame/Singleton.h"

namespace game {

/// Sorts the player into the classes that the game tunes itself by: an ad class, a spend label for the analytics and a
/// difficulty tier. It also holds the calendars that several menus consult.
class PlayerClassifyController final : public Singleton<PlayerClassifyController> {
public:
    PlayerClassifyData playerClassifyData;
    NewUpdateData newUpdateData;
    LuckySpinData luckySpinData;
    EventData eventData;
    // Levels won and lost in this run.
    int winCount = 0;
    int loseCount = 0;

    /// Reads the records, and has the ad pacing take the settings of the player's class.
    void LoadData();

    /// The ad class: 0 to 2 by keys for a player who has spent nothing, 3 and 4 by spend.
    int GetPlayerClassifyLevel() const;
    const AdsSettings& GetAdsSettings() const;
    const AdsFullCondition& GetAdsFullCondition() const;

    /// Works the spend label out again and puts it in the save, which is not written.
    void UpdatePlayerClassifyLevel() const;

    void SaveGameResult(bool gameResult, bool isUseItem);
    /// -1 easier, 0 normal, 1 harder. Always 0 in the first restaurant.
    int GetPlayerTier() const;

private:
    int KeyClass() const;
};

}  // namespace game
