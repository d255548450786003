#pragma once

#include <optional>
#include <string>

#include "game/Prelude.h"

namespace game {

struct MenuGuide {
    std::string name;
    std::string textKey;
    /// Logged at the tap.
    std::string analyticsEvent;
};

/// Shades all but `focus`, in the world, and has the player tap it, which runs `onTap`. The back key is off until then.
/// The hand points at `handPoint`, or else at the middle of the focus.
void ShowMenuGuide(const MenuGuide& guide, const Rect& focus, std::optional<Vec2> handPoint, Owner owner, Action onTap);
/// The same for what `target` covers.
void ShowMenuGuide(const MenuGuide& guide, const Node& target, Owner owner, Action onTap);

}  // namespace game
