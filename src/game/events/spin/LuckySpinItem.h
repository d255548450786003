#pragma once

#include <span>

#include "game/Prelude.h"
#include "game/config/Items.h"

namespace game {

/// One slot of the prize wheel.
struct LuckySpinItem {
    /// The wheel's slots, anticlockwise from the top.
    static std::span<const LuckySpinItem> Slots();
    /// The slot that a draw from 0 to 100 falls on. A draw above the sum of the weights takes the last.
    static const LuckySpinItem& Pick(std::span<const LuckySpinItem> slots, float draw);

    /// `onClaim` runs just before the prize is granted, and `onClose` once the pop-up has gone.
    void OnOpenRewardPanel(int multiple, Action onClaim = {}, Action onClose = {}) const;

    /// In percent.
    float probability = 0;
    /// The clockwise turn that brings the slot under the pointer.
    float rotationZ = 0;
    Items prize;
};

}  // namespace game
