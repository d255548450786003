#pragma once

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

    void LoadData();
    bool SaveData() const { return WriteSave(); }
    /// Starts a new week for both restaurants.
    void ResetData();
    /// Forgets the record, so that nothing is written until the next load.
    void Unload() { isLoaded = false; }

    void SetLevelState(int chapter, int levelId, int value) override;
    void SetMachineLevel(int machineId, int level) override;

    /// Whether `progress` is the step of this week's rewards that was claimed last.
    bool HasRestaurantRewarded(int chapterId, int progress) const;
    void SetRestaurantRewarded(int chapterId, int progress) const;

private:
    void OnStarted() override;
    void OnQuit() override { SaveData(); }
    SaveContent Content() const override;
    int KeyState(int chapter, int levelId) const override;

    void ResetIfWeekEnded(const char* clock);
};

}  // namespace game
