#pragma once

#include "game/shop/Packs.h"
#include "game/shop/tiles/Tile.h"

namespace game {

/// A bundle of rubies in the shop. It can be taken any number of times.
class ShopRubyBtnController final : public Component {
public:
    static constexpr int kBundles = 7;

    ShopRubyBtnController(std::string idPack, int rubyAmount) : idPack(std::move(idPack)), rubyAmount(rubyAmount) {}

    /// `number` counts from 1.
    static std::string BundleId(int number);
    static void AddTo(Node& grid, int number);
    /// The bundle that is offered as a way to end the ads, for as long as there are any.
    static void AddRemoveAdsBundle(Node& grid);

    void OnClickBuyRuby();

private:
    static void Fill(const Tile& tile, const std::string& idPack, const ui::Words& title);

    std::string idPack;
    int rubyAmount;
};

}  // namespace game
