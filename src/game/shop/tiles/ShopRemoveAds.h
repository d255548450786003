#pragma once

#include "game/Prelude.h"

namespace game {

/// Keeps a tile that offers an end to the ads in the shop only while there are ads. Any offer may end them.
class ShopRemoveAds final : public Component {
public:
    /// The tile that offers nothing else.
    static void AddTo(Node& row);
    static void ShowWhileAdsLast(Node& tile);

    static void OnBtnBuyClick();

private:
    void Update() override;
};

}  // namespace game
