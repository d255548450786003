#pragma once

#include <string>

namespace game {

// TODO(unbuilt): the small message pop-up.
class ItemMessagePanel {
public:
    static void Show(const std::string& /*message*/) {}
};

}  // namespace game
