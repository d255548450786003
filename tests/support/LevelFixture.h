#pragma once

#include "game/level/GameController.h"
#include "game/level/customers/CustomerFactory.h"
#include "support/GameFixture.h"

namespace support {

/// A level in the first restaurant's kitchen, with rules that the test sets in `level` before it calls `Start`.
class LevelFixture : public GameFixture {
protected:
    static constexpr int kCoffee = 1000;
    static constexpr int kToast = 1100;

    /// Level 1-6, where customers do give up: three of them, each after a coffee, and 100 gold to earn.
    LevelFixture();

    void Start(const std::string& scene = "Restaurant1");
    /// Fails the test if that takes more than two minutes.
    void RunUntil(const std::function<bool()>& holds);
    void RunUntilShown(std::string_view nodeName);
    void PressBack();

    /// Seats a customer who is not part of a wave, and waits for the order.
    game::CustomerController& Seat(int seat, std::vector<int> foods, float patience = 1);
    /// Hands a dish over as a plate would.
    static void Serve(int foodId);

    static game::GameController& Game() { return game::CurrentGame(); }
    static game::CustomerFactory& Customers() { return *game::CustomerFactory::instance; }

    game::LevelData level;
};

}  // namespace support
