#pragma once

#include <string>

#include "engine/text/Localization.h"

namespace game {

/// How an item, or a reward that is not an inventory item, is shown. An unknown id looks like a gift.
class ItemLook {
public:
    explicit ItemLook(int id);

    std::string Icon() const;
    /// As the icon, except that gold and rubies come in a pile that grows with the amount.
    std::string Picture(int amount) const;
    engine::Loc Name() const { return Describe("name"); }
    engine::Loc Description() const { return Describe("info"); }
    /// "500" for a currency, "x3" for an item, "30m" for unlimited energy, and nothing for a skin.
    std::string AmountText(int amount) const;

private:
    engine::Loc Describe(std::string_view aspect) const;

    int id;
    /// Names both the icon and the texts. Empty for an unknown id.
    std::string stem;
};

}  // namespace game
