#pragma once

#include "game/Prelude.h"

namespace game {

/// A gain of gold, such as "+ 20", that pops up, rises and is gone after a second.
class ComboTextController : public Component {
public:
    /// `spawnPos` is in the world; `parent` is on a canvas.
    static void Spawn(Vec2 spawnPos, Node& parent, const std::string& comboValue);

private:
    void Init(const std::string& comboValue);
};

}  // namespace game
