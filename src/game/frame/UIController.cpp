/*
 * Tracks open panels so that the back key can close the topmost. Slots find a panel by its type,
 * while the stack records the order of opening. A stack entry holds either a panel, put there by
 * Register, or just a type, put there by PushUitoStack and looked up in its slot when needed.
 */
#include "game/frame/UIController.h"

#include "game/widgets/Popup.h"

namespace game {
namespace {

// Decides what Register stacks while CanBack() is false: these five types stay off, and all others
// go on.
bool HasNamedSlot(UIType type) {
    using enum UIType;
    return type != PauseGamePanel && type != WinGamePanel && type != LoseGamePanel && type != ForceQuit &&
           type != UpdatePanel;
}

// A type not listed falls to the default and closes in a menu but not in a level. BuyRubyPanel is
// the reverse: it closes in a level only.
bool BackKeyCloses(UIType type, UIController::Place place) {
    switch (type) {
        case UIType::ItemMessagePanel:
        case UIType::DamageNoticePanel: return true;

        case UIType::EventWinPanel:
        case UIType::EventLosePanel:
        case UIType::PauseGamePanel:
        case UIType::WinGamePanel:
        case UIType::LoseGamePanel:
        case UIType::WatchOrBuyItemPanel:
        case UIType::BuyItemPanel:
        case UIType::UseItemPanel:
        case UIType::BuyRubyPanel: return place == UIController::Place::Level;

        case UIType::none:
        case UIType::LoginPanel:
        case UIType::LoginRewardPanel:
        case UIType::EventRewardPanel:
        case UIType::QuitGamePanel:
        case UIType::FreeItemPanel:
        case UIType::UpdatePanel:
        case UIType::EventPassChristmasPanel:
        case UIType::CollectHeartPanel: return false;

        default: return place == UIController::Place::Menu;
    }
}

}  // namespace

void UIController::Register(UIType type, UIView& panel) {
    // Removes an earlier entry first, so a panel registered twice is stacked once, at the top.
    Unregister(panel);
    Instance().slots[type] = panel;
    if (CanBack() || HasNamedSlot(type)) Stack().push_back({type, Ref<UIView>(panel)});
}

void UIController::Unregister(const UIView& panel) {
    std::erase_if(Stack(), [&](const Entry& entry) { return entry.panel && entry.panel->Get() == &panel; });
}

void UIController::PushUitoStack(UIType uiType) {
    if (CanBack()) Stack().push_back({uiType});
}

// Takes off whatever is on top, without checking its type, so calls must pair with the pushes.
void UIController::PopUiOutStack() {
    if (CanBack() && !Stack().empty()) Stack().pop_back();
}

void UIController::GoBack(Place place, const Action& whenNoneIsOpen) {
    if (!CanBack()) return;
    // Some pages keep off the stack, such as a gift that only claiming closes: the back key opens nothing over one.
    if (Stack().empty()) {
        if (!ui::IsAnyPopupStaying()) whenNoneIsOpen();
        return;
    }
    const Entry top = Stack().back();
    UIView* panel = top.panel ? top.panel->Get() : Slot(top.type);
    // Only the top entry is tried. If its panel is busy or not to be closed here, the key does
    // nothing, and panels beneath stay as they are.
    if (panel && !panel->IsBusy() && BackKeyCloses(top.type, place)) panel->OnHide();
}

std::vector<UIController::Entry>& UIController::Stack() {
    std::vector<Entry>& stack = Instance().uiStack;
    // Each access first drops entries whose panel has been destroyed, so the top is never a dead
    // one. Entries with only a type have no panel to check and stay until popped.
    std::erase_if(stack, [](const Entry& entry) { return entry.panel && !*entry.panel; });
    return stack;
}

}  // namespace game
