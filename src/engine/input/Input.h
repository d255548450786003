#pragma once

#include <string_view>
#include <vector>

#include "engine/input/TapArea.h"
#include "engine/scene/Stage.h"
#include "platform/media/InputEvent.h"

namespace engine {

/// Takes the player's input and, once a frame, hands each pointer to the topmost tap area under it.
class Input {
public:
    void Push(platform::InputEvent event) { queue.push_back(std::move(event)); }
    void Dispatch();
    /// Lets go of every pointer without a click.
    void CancelPointers();

    /// The area that a tap on this point of the world would land on, or null.
    TapArea* HitTest(Vec2 worldPoint);

    /// True during the frame in which the back key came up.
    bool BackReleased() const { return backReleased; }
    /// True during the frame in which a pointer went down, anywhere.
    bool AnyPressed() const { return anyPressed; }
    /// When off, further fingers are ignored while one is down.
    void SetMultiTouch(bool enable) { multiTouch = enable; }

    /// For as long as `owner` lives, the back key calls `action` and is hidden from everything else.
    void CaptureBack(Owner owner, Action action) { backCaptor = {std::move(owner), std::move(action)}; }

    /// Every press, with the area it landed on or null, before that area hears of it.
    Signal<const Pointer&, TapArea*> pointerPressed;
    Signal<std::string_view> textTyped;
    Signal<> backspacePressed;
    Signal<> enterPressed;

private:
    struct Touch {
        Pointer pointer;
        Ref<TapArea> pressed;
        Ref<TapArea> dragged;
    };

    void Handle(const platform::InputEvent& event);
    void Press(int id, Vec2 position);
    void Move(Touch& touch, Vec2 position);
    void Release(const Touch& touch, bool mayClick);
    Touch* FindTouch(int id);

    std::vector<platform::InputEvent> queue;
    std::vector<Touch> touches;
    Stage<TapArea> stage;
    std::pair<Owner, Action> backCaptor;
    bool backReleased = false;
    bool anyPressed = false;
    bool multiTouch = true;
};

}  // namespace engine
