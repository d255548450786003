#pragma once

#include "game/Prelude.h"

namespace game {

/// One level in a list, drawn as a cake: its number, its wins as stars, and the key that it can still give.
class LevelBtnController final : public Component {
public:
    /// Its selection frame reaches a little beyond it, into the gap between rows and the list's margin.
    static constexpr Vec2 kSize{228, 194};

    const int chapter;
    const int index;
    const bool canInteract;

    /// `currentLevel` is the first that was never won; those after it are locked.
    LevelBtnController(int chapter, int index, int currentLevel)
        : chapter(chapter), index(index), canInteract(index <= currentLevel), isCurrent(index == currentLevel) {}

    /// Makes the level the current one and has its list describe it.
    void OnSelectLevel();
    void OnLostFocus();

    Signal<LevelBtnController&> selected;

private:
    void OnCreated() override;
    void AddStars(int state);

    const bool isCurrent;
    Ref<Node> focusFrame;
    Ref<Component> keyShake;
};

}  // namespace game
