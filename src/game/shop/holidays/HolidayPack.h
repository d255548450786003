#pragma once

#include "game/shop/Packs.h"
#include "game/shop/holidays/Holiday.h"

namespace game {

/// One card of a holiday's panel. It can be taken once, ever, and taking it closes the panel.
class HolidayPack final : public Component {
public:
    /// `card` is 1 to 4, and also the number of its row in the pack table.
    HolidayPack(const Holiday& holiday, int card);

    static void AddTo(Node& layout, const Holiday& holiday, int card);

    void OnClickBuy();

private:
    const Holiday& holiday;
    int packNum;
    Pack pack;
    Ref<Node> blur;
};

}  // namespace game
