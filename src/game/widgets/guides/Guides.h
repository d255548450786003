#pragma once

#include "game/widgets/Basics.h"

namespace game::ui {

/// The side of a bubble that its tail sticks out of.
enum class Tail { None, Down, Up, Left, Right };

/// A speech bubble: a column that is as tall as its text. A width of 0 follows the text too. The tail is its child
/// "Tail", which can be slid along its side.
Labelled AddBubble(Node& parent, const Words& words, float width = 620, Tail tail = Tail::Down);

/// A gloved hand that taps, over and over, where its node is.
Node& AddHand(Node& parent);
/// Puts its fingertip on a place of the world. Near the lower edge it reaches down from above, so as to stay in view.
Node& PointHand(Node& hand, Vec2 place);
/// A golden arrow that bounces down at where its node is.
Node& AddPointer(Node& parent);

/// Where a tooltip stands: above its target unless that is high on the screen, or always below it.
enum class TipPlace { Auto, Below };

/// The names of the nodes of a tooltip and of a notice, of which one of each shows at a time.
inline constexpr const char* kTooltipName = "Tooltip";
inline constexpr const char* kToastName = "Toast";

/// A bubble that points at `target` and goes at the next press or after a few seconds. More can be added to its node,
/// which is named `kTooltipName`.
Labelled ShowTooltip(const Node& target, const Words& words, float width = 480, TipPlace place = TipPlace::Auto);
/// How long a notice stays: long enough to read a few words.
inline constexpr float kToastSeconds = 1.8f;
/// Where a notice stands on the canvas: a little above the middle, unless it is asked to stand elsewhere.
inline constexpr Vec2 kToastPlace{0, 240};
/// A short notice, named `kToastName`, which replaces the one before it and fades by itself.
void ShowToast(const Words& words, float seconds = kToastSeconds, Vec2 place = kToastPlace);

}  // namespace game::ui
