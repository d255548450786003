#pragma once

#include "game/frame/UIController.h"
#include "game/widgets/Basics.h"
#include "game/widgets/Popup.h"

namespace game {

/// The base of every pop-up panel. It appears, takes its place on the panel stack, lets only one way out be taken,
/// removes its own entry, disappears and is destroyed, all on real time. Make one with `OpenPanel` or `AddPanel`, and
/// fill `Body()` in `Build`.
class Panel : public UIView {
public:
    enum class AfterClose { Destroy, Hide };

    /// A panel of the kind `none` stays off the stack.
    explicit Panel(UIType type = UIType::none, AfterClose afterClose = AfterClose::Destroy)
        : type(type), afterClose(afterClose) {}

    void OnShow() override { Open(); }
    void OnShow(Node& parent) override;
    void OnHide() override { Close(); }
    bool IsBusy() const override { return committed; }

    /// Does nothing while the panel is open.
    void Open();
    /// Leaves the stack now, and calls `then` once the panel has disappeared and its routines have stopped. Returns
    /// false, and does nothing, when the panel is not open.
    bool Close(Action then = {});
    /// Leaves the stack and is gone this frame, with no closing animation. False, and nothing, when it is not open.
    bool CloseAtOnce();
    /// Disappears but keeps its entry on the stack, so that the back key still finds it and closes it then. Until it
    /// is closed, it counts as open. False, and nothing, when it is not open or has stepped aside already.
    bool StepAside();
    bool IsOpen() const { return open; }

    /// Guards a way out: true for the first call only, after which the panel ignores taps and the back key.
    [[nodiscard]] bool Commit();
    /// Takes that back, for a way out that came to nothing, such as a video that was skipped.
    void Uncommit();

    Node& Body() const { return GetPopup().Body(); }
    ui::Popup& GetPopup() const { return *Ref<ui::Popup>(GetNode().Get<ui::Popup>()); }

    /// Each time the panel has disappeared.
    Signal<> closed;

protected:
    /// Adds the panel's nodes, before it first opens.
    virtual void Build() {}
    /// At every opening, once the panel is active and on the stack.
    virtual void OnOpened() {}
    /// At every closing, once the panel has left the stack and before it disappears.
    virtual void OnClosing() {}

    /// Played on opening and on closing; either may be emptied.
    std::string popUpClip = "sfx/popup";
    std::string closeClip = "sfx/close";

private:
    /// What follows the closing animation, or stands in for it.
    void Finish(const Action& then);

    UIType type;
    AfterClose afterClose;
    bool built = false;
    bool open = false;
    bool committed = false;
    bool aside = false;
};

/// True from the moment a modal page begins to appear until it has disappeared.
bool IsAnyPopupShowing();

/// Waits for a frame in which no modal page shows, and ends at once when none does. What opens by itself waits so, in
/// the order it asked, so that the menu shows one pop-up at a time and each that closes lets the next come.
Routine UntilNoPopupShows();

/// Calls `open` once no modal page shows, for a pop-up that opens by itself; `owner`'s routine does the waiting. After
/// a page that showed, or a press while it waited, the screen first rests a moment with neither.
void OpenInTurn(Component& owner, Action open);

/// Adds a panel that stays hidden until it is opened. Scripts know it by `name`.
template <std::derived_from<Panel> T, class... Args>
T& AddPanel(Node& parent, std::string name, Args&&... args) {
    return ui::AddPopup(parent, std::move(name)).GetNode().Add<T>(std::forward<Args>(args)...);
}

/// Adds a panel to the scene in front, and opens it.
template <std::derived_from<Panel> T, class... Args>
T& OpenPanel(std::string name, Args&&... args) {
    T& panel = AddPanel<T>(ui::FrontScene(), std::move(name), std::forward<Args>(args)...);
    panel.Open();
    return panel;
}

}  // namespace game
