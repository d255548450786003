#pragma once

#include "game/frame/Singleton.h"
#include "game/shop/PackLayout.h"
#include "game/shop/packs/SaleSchedule.h"

namespace game {

/// The sale packs on the menu: the icon of the pack on offer, chosen once a visit, and the rules by which that pack or
/// the starter pack opens by itself.
class PacksLogicController final : public Singleton<PacksLogicController> {
public:
    explicit PacksLogicController(Node& dock);

    SalePack GetActiveSalePrefab() const;
    void OnClickOpenPackPanel();

    /// The player has won or lost enough in this run to see offers twice as often.
    static bool CheckWinLoseOpenCondition();
    /// The gate after a level: the starter pack and the sale pack must both be due.
    static bool CanOpenPackPanel();
    /// Opens at most one offer, the starter pack first.
    void CheckAndOpenPackPanel();

private:
    void OnStarted() override;
    void Update() override;
    Routine PlayIconEffect();

    OfferIcon saleIcon;
    int activePackIndex = 0;
    /// The UTC stamp at which the window on offer ends, and the window's length.
    double deadline = 0;
    double lifeTime = 0;
};

}  // namespace game
