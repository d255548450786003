/*
 * Builds the node tree of a full-screen ad: a black backdrop, the media, a corner shared by
 * count-down and close button, and an install button. OnCreated stores the nodes that
 * FullScreenAdView's other methods later fill, show or hide. The canvas hangs from the persistent
 * root, so that a change of scene does not remove it.
 */
#include "engine/core/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "services/ads/FullScreenAdView.h"

namespace ORV {
namespace {

using namespace engine;

constexpr int kAdLayer = 60;
// Nine to sixteen: 1080 * 9 / 16 is 607.5, rounded up.
constexpr Vec2 kPortraitSize{608, 1080};
constexpr Vec2 kCornerSize{116, 116};
constexpr Vec2 kCornerMargin{-32, -32};
constexpr Color kInk = Color::Hex(0x4a2511);

/// A child that fills its parent but for a margin.
Image& AddInset(Node& parent, const char* name, const char* sprite, float margin) {
    // The margin counts on both sides: 24 within the corner's 116 leaves an icon of 68.
    return parent.AddChild(name).Stretch(Insets::All(margin)).Add<Image>(sprite);
}

Node& AddCorner(Node& screen, const char* name, bool active) {
    return screen.AddChild(name, active).SetSize(kCornerSize).Dock(anchor::kTopRight, kCornerMargin);
}

}  // namespace

Node& FullScreenAdView::AddCanvas(std::string name) {
    return Scenes().PersistentRoot().AddCanvas(std::move(name), kAdLayer);
}

void FullScreenAdView::OnCreated() {
    Node& screen = GetNode().AddChild("Screen").FillScreen();
    screen.Add<Image>(Color::Hex(0x000000));
    screen.Add<TapArea>();

    // Every other type is laid out as portrait. The constructor has already set adsData, so it can
    // be read here.
    const bool isLandscape =
        adsData.type == ORVAdsType::AdFullLandscape || adsData.type == ORVAdsType::VideoAdLandscape;
    media = screen.AddChild("AdPicture").SetSize(isLandscape ? kCanvasSize : kPortraitSize);
    // The whole picture acts as a link, just as the install button does.
    media->Add<Button>().AddListener(this, [this] { OnClickAds(); });

    countDown = AddCorner(screen, "AdCountDown", true);
    AddInset(*countDown, "Disc", "ui/disc", 0).SetTint(kInk.WithAlpha(0.8f));
    countDownCircle = AddInset(*countDown, "Circle", "ui/ring", 6).SetFill(Image::Fill::Clockwise);
    countDownText = countDown->AddChild("Seconds").Add<Text>("", TextStyle{.size = 48});

    // Lies exactly where the count-down is and starts hidden; CountDown swaps the two.
    closeBtn = AddCorner(screen, "AdClose", false);
    closeBtn->Add<Image>("ui/round_red");
    AddInset(*closeBtn, "Icon", "icons/close", 24);
    closeBtn->Add<Button>().AddListener(this, [this] { OnClickClose(); });

    // Starts hidden, and this class never shows it; derived views can reach it to do so.
    installBtn = screen.AddChild("AdInstall", false).SetSize({420, 124}).Dock(anchor::kBottom, {0, 48});
    installBtn->Add<Image>("ui/button_green");
    installBtn->AddChild("Label")
        .Stretch({32, 8, 32, 20})
        .Add<Text>(Loc("ad.install"), TextStyle{.size = 52, .outlineColor = kInk});
    installBtn->Add<Button>().AddListener(this, [this] { OnClickAds(); });
}

}  // namespace ORV
