#pragma once

#include "game/events/EventWidgets.h"
#include "game/menu/PopupChain.h"
#include "game/shop/OfferTime.h"

namespace game {

class LuckySpinPanel;

/// The menu's way to the prize wheel, which shows while the spin's window is open and once it has been introduced.
class LuckySpinController final : public Component {
public:
    static constexpr const char* LP_FIRST_TUTORIAL = "lp_FirstTutorial";
    static constexpr const char* kIcon = "events/spin/icon";

    static bool IsWindowOpen();

    explicit LuckySpinController(Node& dock);

    ChainResult Introduce();
    void OnClickOpenPanel();
    void OpenAndSpinIAP();

private:
    LuckySpinPanel& OpenPanel();
    void SetNoti() const;

    DockButton luckySpinBtn;
    TapGate gate;
};

}  // namespace game
