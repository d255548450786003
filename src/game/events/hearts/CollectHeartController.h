#pragma once

#include "game/events/LiveEventController.h"
#include "game/events/hearts/CollectHeartDataController.h"

namespace game {

/// The menu button of Collect Heart, in which the hearts of won heart levels climb a single track of rewards.
class CollectHeartController final : public LiveEventController {
public:
    /// The first tier that was not reached when the panel last closed.
    static constexpr const char* kSavedTierKey = "ch_level_reward";
    /// 1 once the event is over for the player, as when the last tier was paid.
    static constexpr const char* kDoneKey = "ch_done_event";

    explicit CollectHeartController(Node& dock);

    bool GetActiveEvent() const override { return CollectHeartDataController::GetActiveEvent(); }
    static TrackProgress Progress();
    /// Ends the event for the player.
    static void SetDone();
    /// Opens the panel, which pays, if tiers were reached since it was last shown, or pays a chest left unclaimed. Says
    /// whether it did.
    bool OpenIfRewardIsDue();
    /// Whether a win's hearts are yet to be flown to the button. True once for each win.
    bool TakeEarnedTokens() const;

private:
    const LiveEventData& Data() const override { return CollectHeartDataController::Data(); }
    Panel& CreatePanel() override;
    void RefreshButton() override;
    void OnStarted() override;
    Routine PlayanimCH();
    bool CheckNoti() const;
    bool CheckOpenAndReceiveReward() const;

    Ref<ui::ProgressBar> prgImg;
};

}  // namespace game
