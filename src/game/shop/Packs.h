#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/config/Items.h"

namespace game {

/// The id of the product that ends in `suffix`.
inline std::string ProductId(std::string_view suffix) {
    return "com.wendro.game.brinehall." + std::string(suffix);
}

/// One row of the pack table: what an offer gives, and how long it is on sale. An offer reads its row once, and both
/// shows and grants that copy.
struct Pack {
    std::string id;
    float lifeTime = 0;  ///< Seconds.
    int rubyAmount = 0;
    int unlimitedEnergyTime = 0;  ///< Minutes.
    std::vector<int> itemIds;
    std::vector<int> itemAmounts;

    /// The items that have an amount above 0.
    std::vector<ItemsPack> ItemList() const;
    /// Those amounts added up.
    int ItemCount() const;

    void Fields(auto& field) {
        field("id", id);
        field("lifeTime", lifeTime);
        field("rubyAmount", rubyAmount);
        field("unlimitedEnergyTime", unlimitedEnergyTime);
        field("itemIds", itemIds);
        field("itemAmounts", itemAmounts);
    }
};

/// The pack table.
struct Packs {
    std::vector<Pack> packs;

    /// The first row with exactly this id, or null.
    const Pack* GetPackById(std::string_view packId) const;
    /// The same, with an empty row in place of null.
    Pack GetPack(std::string_view packId) const;

    void Fields(auto& field) { field("packs", packs); }
};

}  // namespace game
