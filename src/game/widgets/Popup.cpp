/*
 * Builds modal pages and moves them in and out with a real-time tween on the body's scale and the
 * page's alpha. A page is built inactive; `Appear` activates it, and `Disappear` deactivates it
 * when its tween ends. The `leaving` flag is set as soon as that tween starts, so
 * `IsAnyPopupStaying` stops counting a page that is still fading.
 */
#include "game/widgets/Popup.h"

#include "engine/render/HeldBackdrop.h"
#include "engine/render/Image.h"

namespace game::ui {
namespace {

constexpr float kAppearSeconds = 0.28f;
constexpr float kFadeInSeconds = 0.12f;
constexpr float kSmallScale = 0.72f;
constexpr const char* kTween = "popup";

}  // namespace

void Popup::Appear() {
    leaving = false;
    RiseAboveOthers();
    // The page is made transparent and its body small before it is activated, so it never shows at
    // full size first.
    Node& page = GetNode().SetAlpha(0);
    body->SetScale(kSmallScale).SetTakesTaps(true);
    Tween& tween = Animate(this, kTween).RealTime();
    tween.ScaleTo(body, 1, kAppearSeconds, Ease::BackOut).With().FadeTo(page, 1, kFadeInSeconds);
    page.SetActive(true);
}

void Popup::Disappear(Action then) {
    leaving = true;
    body->SetTakesTaps(false);
    Tween& tween = Animate(this, kTween).RealTime();
    tween.ScaleTo(body, kSmallScale, kDisappearSeconds, Ease::BackIn);
    tween.With().FadeTo(GetNode(), 0, kDisappearSeconds, Ease::CubicIn);
    tween.Call([this, then = std::move(then)] {
        GetNode().SetActive(false);
        if (then) then();
    });
}

void Popup::Vanish() {
    leaving = false;
    // The last step of a running `Disappear` would otherwise still come and call its `then`.
    KillTweens(this, kTween);
    body->SetTakesTaps(false);
    GetNode().SetActive(false);
}

void Popup::RiseAboveOthers() {
    int level = layer::kPanels;
    for (const Ref<Popup>& other : FindAll<Popup>()) {
        if (other != this) level = std::max(level, other->GetNode().Layer().value_or(0) + 1);
    }
    // With one other page on layer 20 this one takes 21. The cap is 28, one below the flights, and
    // pages beyond it share that layer.
    GetNode().SetLayer(std::min(level, layer::kFlights - 1));
}

bool IsAnyPopupStaying() {
    return std::ranges::any_of(FindAll<Popup>(), [](const Ref<Popup>& page) { return !page->IsLeaving(); });
}

Popup& AddPopup(Node& parent, std::string name) {
    Node& page = parent.AddCanvas(std::move(name), layer::kPanels).SetActive(false);
    Popup& popup = page.Add<Popup>();
    Node& shade = page.AddChild("Shade").FillDisplay();
    shade.Add<Image>(kShade);
    shade.Add<HeldBackdrop>();
    popup.shade = shade.Add<TapArea>();
    popup.body = page.AddChild("Body").SetSize(kCanvasSize);
    return popup;
}

}  // namespace game::ui
