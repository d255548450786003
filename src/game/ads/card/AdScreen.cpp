/*
 * Assembles the page, close button and count-down dial that an ad card is made of. A
 * default-constructed AdDial holds no nodes, so one built on a parent must be assigned before Show
 * is called.
 */
#include "game/ads/card/AdScreen.h"

#include "game/widgets/Widgets.h"

namespace game {
namespace {

constexpr int kAdLayer = 60;

}  // namespace

Node& AddAdScreen(Node& parent) {
    Node& screen = parent.AddCanvas("Canvas", kAdLayer).AddChild("Screen").FillScreen();
    screen.Add<Image>(Color::Hex(0x10243a));
    screen.Add<TapArea>();
    return screen;
}

Node& AddAdCloseButton(Node& screen, Action onClick) {
    return ui::Pin(ui::AddCloseButton(screen, std::move(onClick)).GetNode().SetName("AdClose"), anchor::kTopRight,
                   {-90, -84});
}

AdDial::AdDial(Node& parent) : node(ui::AddBox(parent, {108, 108}, "AdCountDown")) {
    ui::AddPicture(*node, "ads/card/dial");
    countDownCircle = ui::AddPicture(*node, "ads/card/dial-ring").SetFill(Image::Fill::CounterClockwise);
    countDownText = ui::AddLabel(*node, "", ui::Plain(48));
}

void AdDial::Show(float secondsLeft, float seconds) const {
    // Rounds up, so 0 never shows while time remains: 3.8 of 5 seconds left reads 4, with 0.76 of
    // the ring filled.
    countDownText->SetText(static_cast<int>(std::ceil(secondsLeft)));
    countDownCircle->SetFillAmount(secondsLeft / seconds);
}

}  // namespace game
