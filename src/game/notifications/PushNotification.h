#pragma once

#include "game/frame/Singleton.h"

namespace game {

enum class PushNotificationType;

/// Hands the game's local notifications to the device, and reports the one that the game was opened from.
class PushNotification final : public Singleton<PushNotification> {
public:
    static constexpr const char* ChannelId = "game_channel0";
    static constexpr const char* ReminderChannelId = "reminder_channel1";
    static constexpr const char* NewsChannelId = "news_channel2";

    /// The first call of a run, once the save is loaded, replaces the whole schedule; later calls do nothing.
    static void SetUpNotification();
    static void CancelNotification(int notificationId);

    static std::string GetNotificationTitle(PushNotificationType kind);
    static std::string GetNotificationDescription(PushNotificationType kind);
    static std::string GetHandleNotificationTitle(const std::string& typeText);
    static std::string GetHandleNotificationDescription(const std::string& typeText);

private:
    void OnStarted() override;

    bool hasInit = false;
};

}  // namespace game
