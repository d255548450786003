/*
 * Gives all stations their tap handling and their short animations. OnCreated must run first: it
 * remembers the resting position that Hop needs and makes the tap area that SetTappable and
 * ExtendTapArea work on. A station without a size has no tap area, and both of those then do
 * nothing.
 */
#include "game/kitchen/Station.h"

#include "game/frame/AudioController.h"
#include "game/kitchen/Kitchen.h"
#include "game/kitchen/KitchenContext.h"
#include "game/widgets/Style.h"

namespace game {

namespace {

constexpr float kHalfPulseSeconds = 0.1f;

}  // namespace

// Depth grows with height: y = -2 gives 7.6 - 1 = 6.6, and y = 2 gives 8.6, which is farther away.
Vec3 OnWorktop(Vec2 point) {
    constexpr float kDepthAtCounter = 7.6f;
    constexpr float kSlope = 0.5f;
    return {point, kDepthAtCounter + point.y * kSlope};
}

Vec2 TapSize(Vec2 worldSize) {
    const Vec2 size = WorldToCanvas(worldSize);
    return {std::max(size.x, ui::kLeastTapSize), std::max(size.y, ui::kLeastTapSize)};
}

Image& AddPicture(Node& parent, const char* name, const Sprite* sprite) {
    return parent.AddChild(name).Add<Image>().SetSprite(sprite);
}

void Station::OnCreated() {
    originPosition = GetNode().Position3();
    if (data.size == Vec2{}) return;
    tapArea = GetNode().Add<TapArea>().SetBox(TapSize(data.size));
    tapArea->pressed.Connect(this, [this] { OnSelect(); });
}

void Station::SetTappable(bool tappable) {
    if (!tapArea) return;
    // Kept so that a part added later by ExtendTapArea starts in the same state as the station.
    isTappable = tappable;
    tapArea->SetEnabled(tappable);
    for (const Ref<PartTapArea>& part : tapParts) {
        if (part) part->SetEnabled(tappable);
    }
}

void Station::ExtendTapArea(Node& part) {
    if (!tapArea) return;
    PartTapArea& area = part.Add<PartTapArea>(tapArea);
    area.SetEnabled(isTappable);
    tapParts.emplace_back(area);
}

Kitchen& Station::GetKitchen() const {
    return *GetNode().GetInParents<Kitchen>();
}

void Station::ShowStock() {
    // A locked ingredient leaves the holder without a picture and deaf to taps.
    isIngredientUnlocked = IsIngredientInPlay(data.foodId);
    if (isIngredientUnlocked) AddPicture(GetNode(), "Stock", IngredientSprite(data.foodId));
    SetTappable(isIngredientUnlocked);
}

void Station::Swell(float factor) {
    Animate(this, "Swell")
        .ScaleTo(GetNode(), factor, kHalfPulseSeconds, Ease::QuintOut)
        .ScaleTo(GetNode(), 1, kHalfPulseSeconds, Ease::QuintIn);
}

void Station::Hop() {
    constexpr float kHeight = 0.32f;
    constexpr float kDepth = -2;
    // Both ends are taken from the resting position, not from where the node is now, so repeated
    // hops cannot make the station drift. The negative depth lifts it in front of the worktop.
    const Vec3 top{originPosition.x, originPosition.y + kHeight, kDepth};
    const auto move = [this](Vec3 position) { GetNode().SetPosition(position); };
    Animate(this, "Hop")
        .Value(originPosition, top, kHalfPulseSeconds, Ease::QuintOut, move)
        .Value(top, originPosition, kHalfPulseSeconds, Ease::QuintIn, move);
    AudioController::Vibrate();
}

void Station::Sparkle() const {
    constexpr int kStars = 6;
    constexpr float kSeconds = 0.5f;
    constexpr float kReach = 0.9f;
    Node& burst = GetKitchen().foreground->AddChild("Sparkle").SetPosition(GetNode().Position());
    for (int i = 0; i < kStars; ++i) {
        // The stars stand 60 degrees apart. Star 0 flies straight up to (0, 0.9), star 1 to about
        // (0.78, 0.45).
        const float angle = 2 * kPi * static_cast<float>(i) / kStars;
        Node& star = AddPicture(burst, "Star", GetSprite("kitchens/common/spark")).GetNode();
        Animate(star)
            .MoveTo(star, Vec2{std::sin(angle), std::cos(angle)} * kReach, kSeconds)
            .With()
            .ScaleTo(star, 0, kSeconds, Ease::BackIn);
    }
    // The burst hangs under the kitchen's foreground, not under the station, so it has to be
    // removed by itself once the stars have shrunk to nothing.
    After(burst, kSeconds, [&burst] { burst.Destroy(); });
}

}  // namespace game
