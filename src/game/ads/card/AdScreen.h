#pragma once

#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "game/Prelude.h"

// The pieces that full-screen ads are made of.
namespace game {

/// A dark page over everything, which swallows taps.
Node& AddAdScreen(Node& parent);

/// Its node is called "AdClose", and lies in the top right corner of `screen`.
Node& AddAdCloseButton(Node& screen, Action onClick);

/// The seconds left, inside a ring that runs down.
struct AdDial {
    explicit AdDial(Node& parent);
    AdDial() = default;

    void Show(float secondsLeft, float seconds) const;

    Ref<Node> node;
    Ref<Text> countDownText;
    Ref<Image> countDownCircle;
};

}  // namespace game
