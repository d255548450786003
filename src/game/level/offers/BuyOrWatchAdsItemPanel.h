#pragma once

#include "game/level/offers/ContinueItem.h"
#include "game/widgets/Panel.h"

namespace game {

/// The continue offer: use an item, buy one and use it, watch a video for a smaller one, or close and lose the level.
class BuyOrWatchAdsItemPanel : public Panel {
public:
    explicit BuyOrWatchAdsItemPanel(int itemId) : item(itemId) {}

    void OnClickBuyAndUseItem();
    void UseItem();
    void OnClickWatchAds();
    void OnClickClose();
    void OnHide() override { OnClickClose(); }

protected:
    void Build() override;
    void OnOpened() override;

private:
    Node& AddChoice(Node& row, ContinueItem::Strength strength) const;
    void OnEarnReward();
    void OnCloseAds();
    void Finish(ContinueItem::Strength strength);

    const ContinueItem item;
    bool isWatchedAds = false;
};

}  // namespace game
