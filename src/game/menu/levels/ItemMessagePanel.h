#pragma once

#include <string>

#include "game/widgets/Panel.h"

namespace game {

/// The small pop-up that says why a booster, a machine or an ingredient is still locked.
class ItemMessagePanel final : public Panel {
public:
    static void Show(const std::string& message) { OpenPanel<ItemMessagePanel>("ItemMessagePanel", message); }

    explicit ItemMessagePanel(std::string message) : Panel(UIType::ItemMessagePanel), message(std::move(message)) {}

private:
    void Build() override;

    std::string message;
};

}  // namespace game
