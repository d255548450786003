/*
 * Makes decorations of two kinds: lights and glints that stay under a parent, and effects on
 * shared canvases that remove themselves. Glint bursts, floating texts and flying icons start
 * their closing tween with `Live`, which also marks them as passing, and end it with `Vanish`;
 * confetti leaves its removal to the emitter. Random sizes, places and waits come from the
 * cosmetic generator.
 */
#include "game/widgets/effects/Effects.h"

#include "engine/animation/ParticleEmitter.h"
#include "game/frame/AudioController.h"
#include "game/widgets/effects/Motion.h"

namespace game::ui {
namespace {

float Chance(float from, float to) {
    return Random::Cosmetic().Range(from, to);
}

// A direction of length 1, counted in whole turns: 0 points right and 0.25 straight up.
Vec2 Heading(float turns) {
    return {std::cos(turns * 2 * kPi), std::sin(turns * 2 * kPi)};
}

Node& AddLight(Node& parent, std::string_view sprite, float size, Color color) {
    Image& image = AddIcon(parent, sprite, size);
    image.SetTint(color);
    // Goes beneath its siblings, including any light added earlier.
    image.GetNode().SetName("Light").SetSiblingIndex(0);
    return Pin(image.GetNode(), anchor::kCentre);
}

/// The tween that is the rest of a passing effect's life. Each ends with `Vanish`.
Tween& Live(Node& node) {
    MarkPassing(node);
    return Animate(node).RealTime();
}

// Must be the last step of a tween, since the node is gone afterwards.
Action Vanish(Node& node) {
    return [&node] { node.Destroy(); };
}

}  // namespace

Node& MarkPassing(Node& node) {
    // Marking a node twice adds just one component.
    if (!node.Get<PassingEffect>()) node.Add<PassingEffect>();
    return node;
}

Node& AddRays(Node& parent, float size, Color color) {
    Node& rays = AddLight(parent, "ui/rays", size, color);
    Spin(rays);
    return rays;
}

Node& AddGlow(Node& parent, float size, Color color) {
    return AddLight(parent, "ui/glow", size, color);
}

Node& AddSparkles(Node& parent, Vec2 area, int count) {
    Node& field = Pin(AddBox(parent, area, "Sparkles"), anchor::kCentre);
    // Beneath the rest of what `parent` holds, so that no glint hides a word or a number.
    field.SetSiblingIndex(0);
    for (int i = 0; i < count; ++i) {
        Node& glint = AddIcon(field, "ui/sparkle", Chance(36, 62)).GetNode().SetScale(0);
        // Draws a new place on each round of the loop, while the glint is at scale 0, so the jump
        // is not seen. The wait before it is drawn once per glint, which keeps the glints out of
        // step.
        const auto move = [&glint, area] { glint.SetPosition(area * Vec2{Chance(-0.5f, 0.5f), Chance(-0.5f, 0.5f)}); };
        Animate(glint)
            .RealTime()
            .Loop()
            .Wait(Chance(0.1f, 1.2f))
            .Call(move)
            .ScaleTo(glint, 1, 0.3f)
            .ScaleTo(glint, 0, 0.5f);
    }
    return field;
}

Image& AddShowcase(Node& parent, std::string_view sprite, float size) {
    Node& box = AddBox(parent, {size, size}, "Showcase");
    AddRays(box, size * 1.7f);
    AddGlow(box, size * 1.5f);
    Image& picture = AddIcon(box, sprite, size * 0.92f);
    Bob(picture.GetNode(), 6);
    // Over the light and beneath the picture, which may carry a number.
    constexpr size_t kAboveTheLight = 2;
    // The glow slid under the rays, so those two hold places 0 and 1; the sparkles put themselves
    // at 0 and are moved to 2 here, just before the picture.
    AddSparkles(box, {size * 1.2f, size}, 4).SetSiblingIndex(kAboveTheLight);
    return picture;
}

void ThrowConfetti(int count) {
    // It starts in a deep band above the screen, so that it arrives bit by bit.
    constexpr float kDepth = 560;
    const Vec2 screen = App().GetScreen().VisibleSize();
    const ParticleStyle confetti{
        .sprites = {"ui/confetti_strip", "ui/confetti_dot", "ui/confetti_curl", "ui/confetti_star"},
        .colors = {kCoral, kTeal, kGold, kGreen, kRuby, kCream, Color::Hex(0xa584f5)},
        .life = {2.8f, 3.4f},
        .area = {screen.x, kDepth},
        .direction = {240, 300},
        .speed = {300, 800},
        .gravity = {0, -320},
        .drag = 0.6f,
        .rotation = {0, 360},
        .spin = {-240, 240},
        .flutter = {0.8f, 2.2f},
        .fadeOut = 0.15f,
        .clock = Clock::Real};
    // The node lies 0.6 of the depth, 336, above the top edge. Half the depth is 280, so a band
    // centred on the node begins 56 above the screen.
    Node& band = EffectsCanvas().AddChild("Confetti").SetPosition(Vec2{0, screen.y / 2 + kDepth * 0.6f});
    band.Add<ParticleEmitter>(confetti).Burst(count).DestroyWhenDone();
}

void BurstSparkles(Vec2 place, float radius) {
    constexpr int kCount = 10;
    constexpr float kSeconds = 0.55f;
    for (int i = 0; i < kCount; ++i) {
        Image& image = AddIcon(EffectsCanvas(), "ui/sparkle", Chance(44, 80));
        if (i % 2 == 0) image.SetTint(kGold);
        Node& glint = image.GetNode().SetWorldPosition(place);
        // The ten glints leave a tenth of a turn apart and travel 78 to 130 at the default radius.
        // `Position` is read after the world position is set, so the end is in the canvas's own
        // measure.
        const Vec2 end = glint.Position() + Heading(static_cast<float>(i) / kCount) * radius * Chance(0.6f, 1);
        Tween& life = Live(glint).MoveTo(glint, end, kSeconds, Ease::CubicOut);
        // Shrinks over the same time as the move, so nothing is left to see when the node is
        // destroyed.
        life.With().ScaleTo(glint, 0, kSeconds, Ease::QuadIn).Call(Vanish(glint));
    }
}

void FloatText(Vec2 place, const Words& words, Color color) {
    constexpr float kSeconds = 1.1f;
    Node& node = AddLabel(EffectsCanvas(), words, Outlined(52, color)).GetNode().SetWorldPosition(place);
    PopIn(node);
    Tween& life = Live(node).MoveTo(node, node.Position() + Vec2{0, 120}, kSeconds);
    // The ease holds the fade back to keep the words readable: halfway through, 0.5 to the fifth
    // power is only about 3% faded.
    life.With().FadeTo(node, 0, kSeconds, Ease::QuintIn).Call(Vanish(node));
}

Node& FlightsCanvas() {
    constexpr const char* kName = "FlightsCanvas";
    // The canvas is made at first use and found by name after that, so flights in the same front
    // scene share it. It takes no taps, which leaves the buttons below usable.
    Node* canvas = FrontScene().FindChild(kName);
    return canvas ? *canvas : FrontScene().AddCanvas(kName, layer::kFlights).SetTakesTaps(false);
}

void FlyIn(const Flight& flight, Owner owner, Action onLanded) {
    constexpr float kScatterSeconds = 0.3f;
    constexpr float kFlySeconds = 0.5f;
    constexpr float kInterval = 0.05f;
    float wait = 0;
    for (int i = 0; i < flight.count; ++i) {
        // Grows before it is used: the first icon waits 0.05 seconds and the last of eight 0.4.
        wait += kInterval;
        Node& icon = AddIcon(FlightsCanvas(), flight.sprite, flight.size).GetNode().SetWorldPosition(flight.from);
        PopIn(icon);
        const Vec2 scattered = icon.Position() + Heading(Chance(0, 1)) * Chance(40, 130);
        Tween& life = Live(icon).MoveTo(icon, scattered, kScatterSeconds, Ease::CubicOut).Wait(wait);
        // `flight.to` is in the world, while the icon moves in canvas measure.
        life.MoveTo(icon, WorldToCanvas(flight.to), kFlySeconds, Ease::BackIn);
        // The clip's name is copied, because `flight` is a reference that may be gone by the time
        // the icon lands.
        life.Call([clip = flight.clip] { AudioController::PlaySfx(clip); }).Call(Vanish(icon));
    }
    // Uses the last icon's wait: for eight icons, 0.3 + 0.4 + 0.5 = 1.2 seconds. Without an owner
    // the icons still fly, but `onLanded` is not called.
    if (owner) AfterReal(std::move(owner), kScatterSeconds + wait + kFlySeconds, std::move(onLanded));
}

}  // namespace game::ui
