#pragma once

#include <string>

#include "engine/text/TextStyle.h"
#include "game/Prelude.h"

namespace game::ui {

constexpr Color kInk = Color::Hex(0x4a2511);
constexpr Color kSoftInk = Color::Hex(0x8a5a33);
constexpr Color kCream = Color::Hex(0xfff6e3);
constexpr Color kCoral = Color::Hex(0xf4715a);
constexpr Color kTeal = Color::Hex(0x4fd0c0);
constexpr Color kGold = Color::Hex(0xffc93c);
constexpr Color kGreen = Color::Hex(0x6cc52d);
constexpr Color kRuby = Color::Hex(0xf0305f);
/// What lies over the screen behind a panel or around a tutorial's hole.
constexpr Color kShade = Color::Hex(0x2a1408, 0.68f);

/// The canvas layers. Panels take those from `kPanels` up to `kFlights`, in the order they open.
namespace layer {
constexpr int kHud = 10;
constexpr int kProps = 15;
constexpr int kPanels = 20;
constexpr int kTutorials = 30;
/// Rewards on their way to the counters: in front of every panel, and beneath a lesson, whose words they would hide.
constexpr int kFlights = kTutorials - 1;
constexpr int kEffects = 40;
}  // namespace layer

/// No tap area is smaller than this on either side.
constexpr float kLeastTapSize = 96;
/// No text shrinks below this to fit its box: it takes another line instead, or sticks out and is reported.
constexpr float kLeastTextSize = 28;

/// White with an ink outline: for titles, numbers, and whatever lies on a picture or a colour.
constexpr TextStyle Outlined(float size, Color color = {}) {
    return {.size = size, .color = color, .outlineColor = kInk, .minSize = kLeastTextSize, .lineHeight = 1.1f};
}
/// Plain ink, for cream.
constexpr TextStyle Plain(float size, Color color = kInk) {
    return {.size = size, .color = color, .minSize = kLeastTextSize};
}
constexpr TextStyle Aligned(TextStyle style, Vec2 align) {
    style.align = align;
    return style;
}

constexpr TextStyle kTitle = Outlined(62);
constexpr TextStyle kHeading = Plain(48);
constexpr TextStyle kBody = Plain(40);
constexpr TextStyle kNote = Plain(32);
constexpr TextStyle kNumber = Outlined(46);
constexpr TextStyle kCaption = Outlined(32);

/// Green means go, gold a video or a premium, red close or danger, and teal anything else. Only buttons come in grey
/// and cream.
enum class Hue { Green, Gold, Red, Teal, Blue, Violet, Grey, Cream };

/// One of a family of interface sprites: "button" and green give "ui/button_green".
inline std::string SpriteOf(std::string_view family, Hue hue) {
    constexpr const char* kNames[] = {"green", "gold", "red", "teal", "blue", "violet", "grey", "cream"};
    return "ui/" + std::string(family) + "_" + kNames[static_cast<int>(hue)];
}

}  // namespace game::ui
