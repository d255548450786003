#pragma once

#include "engine/input/TapArea.h"
#include "game/Prelude.h"

namespace game {

/// Where a station shows something beyond its own tap area, such as the toast that pops up out of a toaster or a
/// drink in a slot, the pictures there take the station's taps too. This area covers the pictures under its node as
/// they are drawn now, and hands every press, release and click to the station's own area.
class PartTapArea : public TapArea {
public:
    explicit PartTapArea(Ref<TapArea> owner) : owner(std::move(owner)) {}

    /// What the pictures under the node cover, in its pixels; empty while there are none.
    Rect Drawn() const;

protected:
    void OnEnabled() override { LateUpdate(); }
    void LateUpdate() override;
    void OnPress(const Pointer&) override;
    void OnRelease(const Pointer&) override;
    void OnClick(const Pointer&) override;

private:
    Ref<TapArea> owner;
};

}  // namespace game
