#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "game/config/Tuning.h"
#include "platform/json/Json.h"

namespace game {

/// Reads a tuning record: `ReadTuning<Packs>(FirebaseServiceController::GetIAPPacksData())`. A remote value that does
/// not parse is logged and the shipped text is used instead; so is one for which the record's own `Check()`, if it has
/// one, or `check` throws. Gives nothing when the shipped text fails too.
template <class T>
std::optional<T> TryReadTuning(const Tuning& tuning, std::type_identity_t<std::function<void(const T&)>> check = {}) {
    std::optional<T> result;
    tuning.Parse([&](std::string_view text) {
        T record = platform::FromJsonText<T>(text);
        if constexpr (requires { record.Check(); }) record.Check();
        if (check) check(record);
        result = std::move(record);
    });
    return result;
}

/// The same, with a new record in place of nothing.
template <class T>
T ReadTuning(const Tuning& tuning, std::type_identity_t<std::function<void(const T&)>> check = {}) {
    return TryReadTuning<T>(tuning, std::move(check)).value_or(T{});
}

}  // namespace game
