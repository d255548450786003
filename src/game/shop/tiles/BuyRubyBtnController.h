#pragma once

#include "game/Prelude.h"

namespace game {

/// The ruby bundle of a level's small ruby shop. Taking it closes that panel.
class BuyRubyBtnController final : public Component {
public:
    BuyRubyBtnController(std::string idPack, int rubyAmount) : idPack(std::move(idPack)), rubyAmount(rubyAmount) {}

    /// `number` is that of the shop's bundle with the same contents.
    static void AddTo(Node& row, int number);

    void OnClick();

private:
    std::string idPack;
    int rubyAmount;
};

}  // namespace game
