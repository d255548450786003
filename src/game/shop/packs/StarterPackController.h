#pragma once

#include "game/frame/Singleton.h"
#include "game/shop/OfferTime.h"
#include "game/shop/PackLayout.h"

namespace game {

/// The one-time offer for new players, and its icon on the menu. Its clock starts after level 1-7. It runs through a
/// first phase and, for a player who has spent nothing, a second with a bigger discount and the same contents.
class StarterPackController final : public Singleton<StarterPackController> {
public:
    /// The preferences that hold when the offer began, and when its panel last opened.
    static constexpr const char* STARTER_PACK_HASH = "starter_pack";
    static constexpr const char* STARTER_PACK_OPEN_TIMESTAMP = "starter_pack_timestamp";
    /// The preference that marks the pack as taken.
    static constexpr const char* kTakenKey = "has_buy_starter_pack";

    struct Phase {
        int percentOff;
        /// A UTC stamp.
        double deadline;
    };

    explicit StarterPackController(Node& dock);

    static bool CanDisplayPack();
    static bool ShouldOffer90PercentSale();
    static Phase CurrentPhase();
    /// The table's row, with every item at the amount of the first.
    static Pack Contents();

    /// Starts the clock and opens the panel, unless the clock has been started before.
    static bool StartOffer();
    static void OpenPackPanel();
    void OnClickOpenPanel();
    void CalculateTimeAndDisplay();
    /// Grants what the panel shows.
    static void OnClickBuyPack(const Pack& pack);

private:
    void OnStarted() override { CalculateTimeAndDisplay(); }
    void Update() override;

    OfferIcon starterPackBtn;
    Ref<Text> saleTag;
    TapGate taps;
    double deadline = 0;
};

}  // namespace game
