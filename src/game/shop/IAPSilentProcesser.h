#pragma once

#include <string>

namespace game {

/// Hands over a pack that the player owns without having taken an offer for it. The caller saves.
class IAPSilentProcesser {
public:
    /// Grants the row of the shipped table. The pre-order pack is only marked here: its gift panel pays it.
    static void ProcessPurchase(const std::string& packId);
    static void ProcessPreOrderPack();
};

}  // namespace game
