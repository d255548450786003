#pragma once

#include "game/widgets/Basics.h"

namespace game::ui {

// These stay, pinned to the centre of `parent` and outside any row or column.

/// Slowly turning rays of light, behind the parent's other children.
Node& AddRays(Node& parent, float size, Color color = kGold);
Node& AddGlow(Node& parent, float size, Color color = kGold);
/// Glints that come and go all over an area.
Node& AddSparkles(Node& parent, Vec2 area, int count = 5);

/// The main picture of a panel, bobbing among rays and glints. It takes a square of `size` in a row or column.
Image& AddShowcase(Node& parent, std::string_view sprite, float size = 220);

// These play once, over everything, and clear themselves away. Places are in the world.

/// Marks what passes over the screen in a moment and then goes by itself, such as glints, a rising "+20" or the cheer
/// over a serving: what it hides is hidden no longer than that.
class PassingEffect : public Component {};
/// Marks `node` and all that it holds as passing.
Node& MarkPassing(Node& node);

/// Rains down over the whole screen.
void ThrowConfetti(int count = 90);
void BurstSparkles(Vec2 place, float radius = 130);
/// A text such as "+20" that rises and fades.
void FloatText(Vec2 place, const Words& words, Color color = {});

/// Where what flies to the counters goes: beneath a lesson, so that no coin stopped by its frozen clock hides its
/// words.
Node& FlightsCanvas();

struct Flight {
    std::string sprite;
    Vec2 from;
    Vec2 to;
    int count = 8;
    float size = 76;
    /// Played as each lands.
    std::string clip = "sfx/coin";
};

/// Icons scatter from one place and fly to another. `onLanded` is called after the last, if `owner` is still there.
void FlyIn(const Flight& flight, Owner owner = {}, Action onLanded = {});

}  // namespace game::ui
