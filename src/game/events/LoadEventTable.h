#pragma once

#include <utility>

#include "game/events/LiveEventData.h"
#include "platform/json/Json.h"

namespace game {

template <class Record>
void LiveEventDataController<Record>::Load(const Tuning& tuning) {
    Record& loaded = App().Shared<Record>() = {};
    // The shipped table does not stand in for a refused remote one: it may describe another event altogether.
    bool wasOffered = false;
    tuning.Parse([&](std::string_view text) {
        if (std::exchange(wasOffered, true)) return;
        auto record = platform::FromJsonText<Record>(text);
        record.Check();
        loaded = std::move(record);
    });
}

}  // namespace game
