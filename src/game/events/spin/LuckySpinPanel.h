#pragma once

#include <optional>
#include <string>
#include <vector>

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
    /// Whether a spin that a video earned or the tenfold offer bought has yet to pay its prize.
    static bool HasOwedSpin();
    /// The preferences that mark the day's free spin as paid and count the spins owed.
    static std::vector<std::string> ClaimMarkKeys();

    LuckySpinPanel() : Panel(UIType::LuckySpinPanel) {}

    void OnHide() override;
    void OnSpinFree();
    void OnSpinAds();
    void OnSpinIAP();

protected:
    /// Spins what is owed, as a game that ended while the wheel turned left it.
    void OnOpened() override { SpinOwed(); }

private:
    static double TimeToFreeSpin();
    /// The preference that counts the spins owed of a multiple.
    static std::string OwedKey(int multiple);
    /// The multiple of the next spin owed, the tenfold first.
    static std::optional<int> NextOwed();
    /// Counts a spin as owed. It stays so until its prize is paid, in the same save.
    static void Owe(int multiple);

    void Build() override;
    void AddWheel(Node& parent);
    void SwitchAdsAndFreeButton();
    void CounterTimeToSpinFree();
    /// `onClaim` marks the spin as used, as its prize is paid; the wheel then turns for what else is owed.
    void OnSpin(int multiple, Action onClaim);
    /// Turns the wheel for an owed spin, the tenfold first, unless it turns already.
    void SpinOwed();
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
