#pragma once

#include "game/events/LiveEventController.h"
#include "game/events/pass/Pass.h"

namespace game {

/// The menu button of a pass, whose red dot says that a reward can be claimed.
class PassController : public LiveEventController {
public:
    const Pass& pass;

    /// Brings the red dots of both passes up to date.
    static void CheckNoti();

protected:
    PassController(const Pass& pass, Node& dock);

private:
    const LiveEventData& Data() const override { return pass.Data(); }
    Panel& CreatePanel() override;
    void RefreshButton() override;
    void OnIntroduced() override;
    void OnButtonTap() override;
};

class EventPassController final : public PassController {
public:
    explicit EventPassController(Node& dock) : PassController(kEventPass, dock) {}
};

class ChristmasNightController final : public PassController {
public:
    explicit ChristmasNightController(Node& dock) : PassController(kChristmasNight, dock) {}
};

}  // namespace game
