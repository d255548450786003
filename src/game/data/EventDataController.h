#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/GameStore.h"
#include "game/frame/Singleton.h"

namespace game {

/// The store of the two event restaurants. It is wiped every week, saves at each change and has no cloud copy.
class EventDataController final : public Singleton<EventDataController, GameStore> {
public:
    // The preferences that hold when each restaurant's week began, as float UTC stamps. The menu starts them.
    static constexpr const char* EVENT_TIME_STAMP = "event_time_stamp";
    static constexpr const char* EVENT_TIME_STAMP_2 = "event_time_stamp_2";
    static constexpr float kWeekSeconds = 604800;

    EventDataController();

    /// Reads the record, after the main save, and starts a new week for both restaurants where either's ended or the
    /// record is missing or damaged.
    void LoadData();
    bool SaveData() const { return WriteSave(); }
    /// Forgets the record, so that nothing is written until the next load.
    void Unload() { isLoaded = false; }

    void SetLevelState(int chapter, int levelId, int value) override;
    void SetMachineLevel(int machineId, int level) override;

    /// Whether `progress` is the step of this week's rewards that was claimed last.
    bool HasRestaurantRewarded(int chapterId, int progress) const;
    void SetRestaurantRewarded(int chapterId, int progress) const;
    /// The preferences that mark those claims, which the main save carries.
    static std::vector<std::string> ClaimMarkKeys();

private:
    void OnQuit() override { SaveData(); }
    SaveContent Content() const override;
    int KeyState(int chapter, int levelId) const override;

    /// Clears both restaurants' claims in the main save, and the record, which is written by the next `SaveData`.
    void ResetData();
    /// When the week that `clock` counts began, if it is no longer the week that it holds.
    static std::optional<float> WeekBegun(const char* clock);
};

}  // namespace game
