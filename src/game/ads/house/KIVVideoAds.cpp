/*
 * Plays a campaign's video with game time stopped, and holds back the close and install buttons
 * until a count-down ends. The counter that drives the dial also decides in Close whether the
 * reward is paid.
 */
#include "game/ads/house/KIVVideoAds.h"

#include "engine/input/Input.h"
#include "game/widgets/Widgets.h"
#include "services/ads/VideoImage.h"

namespace game {

void KIVVideoAds::OnStarted() {
    Time::SetScale(0);
    Node& screen = AddAdScreen(GetNode());
    AddMedia(screen, adsData.type == AdsElement::kLandscapeVideo).Add<ORV::VideoImage>().Play(File());
    closeBtn = AddAdCloseButton(screen, [this] { Close(); }).SetActive(false);
    dial = AdDial(screen);
    ui::Pin(*dial.node, closeBtn->Anchor(), closeBtn->Position());
    installBtn = ui::AddButton(screen, "AdInstall", Loc("ad.install"), [this] { OnClickAds(); }).GetNode();
    installBtn->Dock(anchor::kBottom, {0, 48}).SetActive(false);
    // The back key works during the count-down too, but closing that early skips the reward.
    App().GetInput().CaptureBack(this, [this] { Close(); });
    StartRoutine(CountDown());
}

Routine KIVVideoAds::CountDown() {
    // The dial shows 7, 6 and so on down to 1. The wait is in real seconds because the time scale
    // is 0.
    for (; eslapseTime < waitTime; ++eslapseTime) {
        dial.Show(waitTime - eslapseTime, waitTime);
        co_await RealSeconds(1);
    }
    dial.node->SetActive(false);
    closeBtn->SetActive(true);
    installBtn->SetActive(true);
}

void KIVVideoAds::Close() {
    if (GetNode().IsBeingDestroyed()) return;
    GetNode().Destroy();
    if (eslapseTime >= waitTime && onCloseAndReward) onCloseAndReward();
    if (onClose) onClose();
    Time::SetScale(1);
}

}  // namespace game
