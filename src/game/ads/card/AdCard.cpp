#include "game/ads/card/AdCard.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "game/frame/AudioController.h"

namespace game {
namespace {

struct Rotation {
    int shown = 0;
};

}  // namespace

void AdCard::Present(platform::AdFormat format, Closed closed) {
    Node& node = Scenes().PersistentRoot().AddChild("AdCard");
    node.Add<AdCard>(format == platform::AdFormat::Rewarded, App().Shared<Rotation>().shown++, std::move(closed));
}

void AdCard::OnCreated() {
    Build();
    ShowCountDown();
    App().GetInput().CaptureBack(this, [this] { Close(); });
}

void AdCard::LateUpdate() {
    if (!closed) return;
    // Whoever asked for the ad may still set the time scale afterwards; that is the one to go back to.
    if (Time::Scale() != 0) gameTimeScale = Time::Scale();
    Time::SetScale(0);

    if (HasEnded()) return;
    elapsed += Time::RealDelta();
    if (!HasEnded()) return ShowCountDown();
    AudioController::PlaySfx(isRewarded ? "sfx/sparkle" : "sfx/tick");
    ShowEnd();
}

void AdCard::Close() {
    if (!closed || (!isRewarded && !HasEnded())) return;
    if (gameTimeScale) Time::SetScale(*gameTimeScale);
    GetNode().Destroy();
    std::exchange(closed, {})(HasEnded());
}

}  // namespace game
