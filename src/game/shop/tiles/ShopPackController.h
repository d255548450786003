#pragma once

#include "game/Prelude.h"
#include "game/shop/Packs.h"

namespace game {

/// A package of rubies and items in a shop. It can be taken any number of times.
class ShopPackController final : public Component {
public:
    static constexpr int kPackages = 4;

    explicit ShopPackController(Pack pack) : pack(std::move(pack)) {}

    /// `number` counts from 1.
    static void AddTo(Node& row, int number);

    void OnClickBuy();

private:
    Pack pack;
};

}  // namespace game
