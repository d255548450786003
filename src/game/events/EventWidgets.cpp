#include "game/events/EventWidgets.h"

#include <cmath>
#include <optional>

#include "game/data/DataController.h"
#include "game/frame/UIController.h"
#include "game/menu/MainMenuController.h"
#include "game/menu/MenuGuide.h"
#include "game/menu/MenuHud.h"
#include "game/tutorials/TutorialOverlay.h"

namespace game {

namespace {

/// Long enough for the dock to make room for a new button and to scroll to it.
constexpr float kDockSettleSeconds = 0.2f;
/// Nearly the dock's width, so that a count-down in days, hours and minutes has room in the longer languages.
constexpr float kClockWidth = 208;

class Ticker final : public Component {
public:
    explicit Ticker(Action refresh) : refresh(std::move(refresh)) {}

private:
    void OnEnabled() override { second.reset(); }
    void LateUpdate() override {
        const double now = std::floor(DataController::LocalStamp());
        if (std::exchange(second, now) != now) refresh();
    }

    Action refresh;
    std::optional<double> second;
};

void KeepCurrent(Text& label, std::function<std::string()> text) {
    EachSecond(label.GetNode(), [&label, text = std::move(text)] {
        // The count-downs lead with a blank, where they follow other words; on a plate of their own it would only
        // push them off its middle, and out of it in the longer languages.
        std::string words = text();
        words.erase(0, words.find_first_not_of(' '));
        label.SetText(words);
    });
}

}  // namespace

void EachSecond(Node& node, Action refresh) {
    node.Add<Ticker>(std::move(refresh));
}

Node& AddLiveClock(Node& parent, std::function<std::string()> text, float width) {
    const ui::Labelled chip = ui::AddTimeChip(parent, {}, width);
    KeepCurrent(chip.text, std::move(text));
    return chip.node;
}

DockButton DockButton::AddTo(Node& dock, std::string name, std::string_view icon, const ui::Words& caption,
                             Action onClick) {
    Node& column = ui::AddColumn(dock, 6).SetName(name + "Slot").SetActive(false);
    Node& face = ui::AddIconButton(column, std::move(name), icon, caption, std::move(onClick)).GetNode();
    return {column, face, ui::AddBadge(face)};
}

void DockButton::AddClock(std::function<std::string()> text) const {
    Node& chip = ui::Pin(ui::AddPicture(*face, "ui/plate_dark", {kClockWidth, 42}).GetNode(), anchor::kBottom, {0, 14});
    TextStyle style = ui::Plain(28, ui::kCream);
    style.wrap = false;
    Text& label = ui::AddLabel(chip, {}, style);
    label.GetNode().Stretch({4, 0, 4, 0});
    KeepCurrent(label, std::move(text));
}

void IntroduceButton(const DockButton& button, std::string textKey, Action onTap) {
    const Ref<ScrollView> dock = MainMenuController::instance->hud->eventDock;
    dock->SetScrollable(false);
    button.node->SetActive(true).BringToFront();

    UIController::SetCanBack(false);
    Node& blocker = ui::FrontScene().AddCanvas("IntroductionBlocker", ui::layer::kTutorials);
    blocker.AddChild("Shade").FillScreen().Add<TapArea>();
    After(blocker, kDockSettleSeconds,
          [&blocker, dock, face = button.face, textKey = std::move(textKey), onTap = std::move(onTap)] {
              blocker.Destroy();
              ShowMenuGuide({face->Name() + "Tutorial", textKey}, *face, *face, [dock, onTap] {
                  dock->SetScrollable(true);
                  onTap();
              });
          });
}

void ShowHint(std::string textKey, Node& focus, Action then) {
    UIController::SetCanBack(false);
    auto& hint = TutorialOverlay::Show(ui::FrontScene(), "EventHint", {std::move(textKey), focus.WorldRect()});
    hint.tapped.Connect(hint, [] { UIController::SetCanBack(true); });
    hint.tapped.Connect(focus, std::move(then));
}

}  // namespace game
