#pragma once

#include "game/shop/OfferTime.h"
#include "game/shop/PackLayout.h"
#include "game/shop/holidays/Holiday.h"

namespace game {

/// One holiday on the menu. The pop-up chain opens its panel once; from then on its icon counts down to the deadline
/// and opens the panel again, for as long as the window lasts and cards are left.
class HolidayPackController final : public Component {
public:
    HolidayPackController(const Holiday& holiday, Node& dock);

    /// The chain's step: opens the first holiday that is due for its first showing, and says whether there was one.
    static bool IntroduceFirstDue();

    /// Whether the window is open now.
    bool CanDisplayPack() const;
    void OpenPackPanel();
    void OnClickOpenPanel();
    /// Decides whether the icon shows.
    void CheckBuyPack();

private:
    void OnStarted() override { CheckBuyPack(); }
    void Update() override;
    bool IsDueForIntroduction() const;
    void CalculateTimeAndDisplay();

    const Holiday& holiday;
    OfferIcon vdPackBtn;
    TapGate taps;
    /// The deadline as last read.
    double packTimeStamp = 0;
};

}  // namespace game
