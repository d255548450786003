#pragma once

#include "game/events/LiveEvent.h"
#include "game/events/pass/PassData.h"
#include "game/widgets/Style.h"

namespace game {

/// A track of thirty tiers, each with a free reward and a gold one, and a final chest. First wins bring the points, and
/// the gold side needs the gold pass. These are its rules and the player's place in it.
struct Pass : LiveEvent {
    enum class Side { Free, Gold };
    enum Status { kLocked = 0, kClaimable = 1, kClaimed = 2 };
    /// The chest comes after the tiers, on the gold side.
    static constexpr int kChest = PassData::kTiers;

    const PassData& (*Data)() = nullptr;
    const char* banner = nullptr;
    ui::Hue ribbon{};
    const char* mascotSkin = nullptr;
    const char* offerId = nullptr;
    int skinId = 0;
    /// Whether its claims are logged.
    bool isLogged = false;

    const char* freeStatusPrefix = nullptr;
    const char* goldStatusPrefix = nullptr;
    const char* buyPackKey = nullptr;
    const char* claimCountKey = nullptr;
    const char* topShownPrefix = nullptr;
    const char* savedTierKey = nullptr;
    const char* topReachedKey = nullptr;

    bool HasGoldPass() const;
    TrackProgress Progress() const;
    int StatusOf(Side side, int tier) const;
    bool CanClaim(Side side, int tier) const;
    bool HasClaimableTier() const;
    std::vector<Items> Rewards(Side side, int tier) const;
    /// Whether the level just won has brought tokens that are worth showing.
    bool HasEarnedTokens() const;
    /// The preferences that mark which rewards were paid.
    std::vector<std::string> ClaimMarkKeys() const;

    /// Makes the rewards of every tier reached claimable, with or without the gold pass.
    void UnlockReachedTiers() const;
    /// Opens the reward pop-up. The reward counts as claimed, and `onClaimed` runs, once that has paid.
    void Claim(Side side, int tier, Action onClaimed) const;

private:
    std::string StatusKey(Side side, int tier) const;
    void Unlock(Side side, int tier) const;
    void MarkClaimed(Side side, int tier) const;
};

extern const Pass kEventPass;
extern const Pass kChristmasNight;

}  // namespace game
