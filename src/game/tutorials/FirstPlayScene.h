#pragma once

#include <string>
#include <vector>

#include "game/level/customers/CustomerFactory.h"

namespace game {

/// One step of a guided level: wait, freeze the game under a hint, and act on the player's tap. Stations go by the
/// names of their nodes ("Toaster1", "Jam").
struct TutorialStep {
    /// Names the overlay.
    std::string name;
    /// Seconds of game time after the step before.
    float wait = 0;
    /// A machine whose work time is waited for as well. With instant cook the whole wait is short.
    std::string cooks;
    /// The same for a machine that an earlier step started: only the time it still needs counts.
    std::string finishes;
    /// The key of what the chef says.
    std::string text;
    /// What the hint shows: a station, "Order" for the latest customer's board, or any other node of the level.
    std::string focus;
    /// What the tap does to the focus: "add" (a holder or a topping), "fill" (a machine), "serve" (a machine or a
    /// plate) or "pudding". With an action only the focus takes the tap; without one the whole screen does.
    std::string action;
    /// Customers who come in after the tap.
    std::vector<CustomerFactory::Guest> guests;

    void Fields(auto& field) {
        field("name", name);
        field("wait", wait);
        field("cooks", cooks);
        field("finishes", finishes);
        field("text", text);
        field("focus", focus);
        field("action", action);
        field("guests", guests);
    }
};

/// What a first-play scene lays over its restaurant's kitchen. Without steps it plays as an ordinary level.
struct FirstPlayScene {
    /// A dish that is ready when the scene opens.
    struct Plated {
        std::string plate;
        int foodId = 0;

        void Fields(auto& field) {
            field("plate", plate);
            field("foodId", foodId);
        }
    };

    /// All that are in data/first_play.json. Throws when it is missing or damaged.
    static std::vector<FirstPlayScene> LoadAll();

    std::string name;
    int restaurant = 1;
    /// Customers who come in at once.
    std::vector<CustomerFactory::Guest> guests;
    std::vector<Plated> plated;
    /// The combo does not lapse before its first bonus.
    bool holdsCombo = false;
    std::vector<TutorialStep> steps;
    /// The analytics event of the last tap, and its parameter, whose value is 1. Either may be empty.
    std::string event;
    std::string parameter;

    void Fields(auto& field) {
        field("name", name);
        field("restaurant", restaurant);
        field("guests", guests);
        field("plated", plated);
        field("holdsCombo", holdsCombo);
        field("steps", steps);
        field("event", event);
        field("parameter", parameter);
    }
};

}  // namespace game
