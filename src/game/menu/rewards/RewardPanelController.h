#pragma once

#include <string>
#include <vector>

#include "game/config/Items.h"
#include "game/widgets/Panel.h"

namespace game {

/// What a feature hands to the reward pop-up.
struct RewardOffer {
    int gold = 0;
    int ruby = 0;
    int unlimitedMinutes = 0;
    /// Inventory items, or any `RewardId`.
    std::vector<Items> items;
    /// Whether a video may double it, and the offer that the video counts for.
    bool canDouble = false;
    std::string adsName;
    /// Runs just before the rewards are granted: where a claim that grants once marks itself, so that every save that
    /// holds any of its prize holds its mark too (the save carries the marks of such claims).
    Action onClaim;
    /// Runs once the rewards are granted and saved, and the pop-up has left the panel stack.
    Action onClose;
    int multiple = 1;
};

/// The one pop-up through which every claim outside a level pays out. It shows the rewards, offers a video that
/// doubles them where that is allowed, and grants them once, however it is left. A scene has one, made at first use.
class RewardPanelController final : public Panel {
public:
    /// An offer that is still unclaimed is claimed first.
    static RewardPanelController& Init(RewardOffer offer);

    RewardPanelController() : Panel(UIType::RewardPanel, AfterClose::Hide) {}

    void OnHide() override { OnClickClaim(); }
    void OnClickClaim();
    void OnClickWatchAds();

private:
    void Present(RewardOffer newOffer);
    void Layout(bool offersVideo);
    void OnEarnReward();
    /// Says whether the entry was an inventory item. The raised energy cap is saved, and uploaded, at once.
    bool Grant(const Items& entry) const;
    static void IncreaseGold(int gold);
    static void IncreaseRuby(int ruby);
    static void IncreaseEnergy(int minutes);
    static void InCreaseItem(int itemId, int quantity);
    static void RaiseEnergyCap();

    RewardOffer offer;
    std::vector<Items> tmpItemIds;
    /// From the presenting of an offer until its one claim.
    bool canClaimReward = false;
};

}  // namespace game
