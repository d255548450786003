#pragma once

#include <optional>

#include "game/menu/rewards/RewardPanelController.h"

namespace game {

class EventLevelList;

/// The panel with the levels of an event restaurant. Each is played until it is won once, and the key box after every
/// five pays a reward.
class EventLevelSelectorController final : public Panel {
public:
    explicit EventLevelSelectorController(int eventResId)
        : Panel(UIType::EventDetailPanel, AfterClose::Hide), eventResId(eventResId) {}

    /// Opens the panel, or fills it afresh.
    void Init();

    /// What the box after a block holds, counting blocks from 0.
    static std::optional<RewardOffer> BlockReward(int block);

private:
    void Build() override;

    int eventResId;
    Ref<EventLevelList> list;
};

}  // namespace game
