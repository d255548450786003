#pragma once

#include <string>
#include <variant>

#include "engine/text/Text.h"

namespace game::ui {

/// What a widget is given to say: a localised text, a ready text or a number.
class Words {
public:
    Words() = default;
    Words(engine::Loc text) : value(std::move(text)) {}
    Words(std::string text) : value(std::move(text)) {}
    Words(const char* text) : value(std::string(text)) {}
    Words(int number) : value(std::to_string(number)) {}

    bool IsEmpty() const { return value == decltype(value){}; }
    void ShowIn(engine::Text& label) const {
        std::visit([&](const auto& text) { label.SetText(text); }, value);
    }

private:
    std::variant<std::string, engine::Loc> value;
};

}  // namespace game::ui
