/*
 * Resets the tutorial events when the saved flag is not yet set, and later loads them and
 * registers those not completed.
 */
#include "game/tutorials/EventManager.h"

namespace game {

void EventManager::OnStarted() {
    constexpr auto kWasReset = "FirstTimeInitGameEvent";
    if (Prefs().GetInt(kWasReset) != 0) return;
    for (const auto& event : registerEvents) event->Reset();
    Prefs().SetInt(kWasReset, 1);
}

void EventManager::InitiateGameEvent() {
    if (std::exchange(hasInit, true)) return;
    for (const auto& event : registerEvents) {
        // Comes before Register, so an event that was already listening is not registered twice.
        event->UnRegister();
        event->LoadFromJson();
        if (!event->isCompleted) event->Register();
    }
}

void EventManager::SaveToJson() const {
    for (const auto& event : registerEvents) event->SaveToJson();
}

}  // namespace game
