#pragma once

#include <vector>

#include "game/widgets/Panel.h"

namespace game {

/// Freezes a level. The player can add boosters for the rest of it, or quit: through a confirmation and, when an
/// Orange Harvest life is at stake, a second warning.
class PausePanelController : public Panel {
public:
    PausePanelController() : Panel(UIType::PauseGamePanel, AfterClose::Hide) {}

    void Init() { Open(); }
    /// Opens, with an interstitial over it when one is due.
    void ShowAdsPause();

    void AddItem(int itemId) { activeItems.push_back(itemId); }
    void RemoveItem(int itemId) { std::erase(activeItems, itemId); }
    void OnClickOpenBuyItemPanel(int itemId);

    void OnClickContinue();
    void OnHide() override { OnClickContinue(); }
    void OnClickExit() { ShowPage(*quitPanel); }
    void OnClickQuitPopup1();
    void OnClickQuit();

protected:
    void Build() override;
    void OnOpened() override;

private:
    Node& AddPausePage();
    Node& AddQuitPage(const char* icon, const char* messageKey, Action onQuit);
    void ShowPage(Node& page);
    void StartBooster(int itemId);
    void Quit();

    Ref<Node> pausePanel;
    Ref<Node> quitPanel;
    Ref<Node> orangeExitPanel;
    /// The boosters chosen on this visit.
    std::vector<int> activeItems;
    /// Something else, such as a continue offer, had frozen the game, and it is for that to set it going again.
    bool wasFrozen = false;
};

}  // namespace game
