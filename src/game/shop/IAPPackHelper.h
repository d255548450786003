#pragma once

#include "game/shop/Packs.h"

namespace game {

/// Looks offers up in the pack table, which it reads afresh every time: the remote one if there is one that
/// parses, else the shipped one. If that fails too there are no rows, and an id without a row gives nothing.
class IAPPackHelper {
public:
    /// For several lookups in a row.
    static Packs ReadTable();
    static Packs ReadShippedTable();

    static Pack GetPack(std::string_view packId) { return ReadTable().GetPack(packId); }
    static float GetPackLifeTime(std::string_view packId) { return GetPack(packId).lifeTime; }
    static int GetPackRubyAmount(std::string_view packId) { return GetPack(packId).rubyAmount; }
    static int GetPackUnlimitedEnergyTime(std::string_view packId) { return GetPack(packId).unlimitedEnergyTime; }
    static std::vector<int> GetPackItemIds(std::string_view packId) { return GetPack(packId).itemIds; }
    static std::vector<int> GetPackItemAmounts(std::string_view packId) { return GetPack(packId).itemAmounts; }
};

}  // namespace game
