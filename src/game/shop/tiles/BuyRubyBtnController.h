#pragma once

#include "game/Prelude.h"

namespace game {

/// The ruby bundle of the small ruby shop. Taking it closes that panel.
class BuyRubyBtnController final : public Component {
public:
    BuyRubyBtnController(std::string idPack, int rubyAmount, bool isInGame)
        : idPack(std::move(idPack)), rubyAmount(rubyAmount), isInGame(isInGame) {}

    /// `number` is that of the shop's bundle with the same contents.
    static void AddTo(Node& row, int number);

    void OnClick();

private:
    /// The shop that a sale is reported from: in a level the small ruby shop, outside one the menu's full shop.
    const char* ShopLabel() const { return isInGame ? "shop_mini_ingame" : "shop_full_inhome"; }

    std::string idPack;
    int rubyAmount;
    /// Whether the button sits in a level.
    bool isInGame;
};

}  // namespace game
