#pragma once

#include "engine/text/Text.h"
#include "game/Prelude.h"

namespace game {

/// How many of an item the player has, on the corner of its picture. With none it shows a green plus, for an item
/// that can be bought there.
class StockBadge : public Component {
public:
    StockBadge(int itemId, bool canBuy) : itemId(itemId), canBuy(canBuy) {}

    /// `parent` has a size.
    static StockBadge& AddTo(Node& parent, int itemId, bool canBuy);

protected:
    void OnEnabled() override { Update(); }
    void Update() override;

private:
    const int itemId;
    const bool canBuy;
    int shown = -1;
    Ref<Text> itemCount;
};

}  // namespace game
