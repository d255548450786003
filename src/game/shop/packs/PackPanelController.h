#pragma once

#include "engine/text/Text.h"
#include "game/shop/packs/SaleSchedule.h"
#include "game/widgets/Panel.h"

namespace game {

/// The panel of one sale pack.
class PackPanelController final : public Panel {
public:
    explicit PackPanelController(SalePack sale) : Panel(UIType::SalePackPanel), sale(sale) {}

    /// The sprite of what the pack comes in.
    static std::string Picture(const SalePack& pack);

    void OnClickBuy();

private:
    void Build() override;
    void Update() override;

    SalePack sale;
    Pack pack;
    double deadline = 0;
    Ref<Text> countDownText;
};

}  // namespace game
