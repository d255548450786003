/*
 * Declares the menu buttons of the two passes and the preference keys under which their progress
 * is saved. The shared base takes its rules from a Pass and hands its record to the live event
 * code; each final class only picks its Pass and its panel. The key constants are used in turn by
 * the definitions of kEventPass and kChristmasNight.
 */
#pragma once

#include "game/events/LiveEventController.h"
#include "game/events/pass/Pass.h"

namespace game {

/// The menu button of a pass, whose red dot says that a reward can be claimed.
class PassController : public LiveEventController {
public:
    // Public because the panel takes its own reference to the pass from the button that opened it.
    const Pass& pass;

    /// Brings the red dots of both passes up to date.
    static void CheckNoti();

protected:
    PassController(const Pass& pass, Node& dock);

private:
    // Asks the pass at every call and stores no copy of the record.
    const LiveEventData& Data() const override { return pass.Data(); }
    void RefreshButton() override;
    void OnIntroduced() override;
};

/// The Event Pass, whose taps and claims are logged.
class EventPassController final : public PassController {
public:
    // These strings name saved values, so changing one cuts players off from the progress stored
    // under it.
    static constexpr const char* EP_HASH = "ep_hash";
    static constexpr const char* EP_DONE_EVENT = "ep_done_event";
    static constexpr const char* EP_COUNT_LEVEL_PLAY = "ep_CountLevelPlay";
    static constexpr const char* EP_CLAIM_REWARD = "ep_claimReward";
    static constexpr const char* EP_FIRST_TUTORIAL = "ep_FirstTutorial";
    static constexpr const char* EP_BUY_PACK = "ep_BuyPack";
    // A prefix, as are the two status keys below: a tier number is added to it, as in
    // "ep_PassRw_29".
    static constexpr const char* EP_PASS_RW = "ep_PassRw_";
    static constexpr const char* LEVEL_REWARD = "level_reward";
    static constexpr const char* FREE_ITEM_STATUS = "free_item_status_";
    static constexpr const char* VIP_ITEM_STATUS = "vip_item_status_";

    explicit EventPassController(Node& dock) : PassController(kEventPass, dock) {}

private:
    Panel& CreatePanel() override;
    void OnButtonTap() override;
};

/// The pass of the Christmas season.
class ChristmasNightController final : public PassController {
public:
    static constexpr const char* CN_HASH = "cn_hash";
    static constexpr const char* CN_DONE_EVENT = "cn_done_event";
    static constexpr const char* CN_COUNT_LEVEL_PLAY = "cn_CountLevelPlay";
    static constexpr const char* CN_CLAIM_REWARD = "cn_claimReward";
    static constexpr const char* CN_FIRST_TUTORIAL = "cn_FirstTutorial";
    static constexpr const char* CN_BUY_PACK = "cn_BuyPack";
    static constexpr const char* CN_PASS_RW = "cn_PassRw_";
    // The prefix keeps this apart from the Event Pass's "level_reward".
    static constexpr const char* CN_LEVEL_REWARD = "cn_level_reward";
    static constexpr const char* CN_FREE_ITEM_STATUS = "cn_free_item_status_";
    static constexpr const char* CN_VIP_ITEM_STATUS = "cn_vip_item_status_";

    explicit ChristmasNightController(Node& dock) : PassController(kChristmasNight, dock) {}

private:
    Panel& CreatePanel() override;
};

}  // namespace game
