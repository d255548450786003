#pragma once

#include "game/shop/OfferTime.h"
#include "game/widgets/Widgets.h"

namespace game {

/// The prize wheel: one free spin each local day, one more for each video, and the offer of a spin that pays tenfold.
class LuckySpinPanel final : public Panel {
public:
    static constexpr const char* kOfferId = "lucky_spin_x10";
    /// The preference that holds the day on which the free spin returns, which marks the day's spin as paid.
    static constexpr const char* kFreeSpinKey = "TimeLineResetFreeSpin";

    static bool HasFreeSpin() { return TimeToFreeSpin() <= 0; }

    LuckySpinPanel() : Panel(UIType::LuckySpinPanel) {}

    void OnHide() override;
    void OnSpinFree();
    void OnSpinAds();
    void OnSpinIAP();

private:
    static double TimeToFreeSpin();

    void Build() override;
    void AddWheel(Node& parent);
    void SwitchAdsAndFreeButton();
    void CounterTimeToSpinFree();
    /// `onClaim` marks the spin as used, as its prize is paid.
    void OnSpin(int multiple, Action onClaim = {});
    void TurnWheelTo(float degrees);

    Ref<Node> wheelObject;
    Ref<Node> pointer;
    Ref<Node> buttons;
    Ref<Node> freeButton;
    Ref<Node> adsButton;
    Ref<Text> timeToFreeSpinText;
    TapGate adsGate;
    /// How many of the pegs between the slots have passed the pointer.
    int pegsPassed = 0;
    bool hasEarnedSpin = false;
};

}  // namespace game
