#pragma once

#include <filesystem>

#include "platform/outside/Notifications.h"

namespace platform {

class Completions;
class Device;

/// Keeps the schedule of notifications in a JSON file. Nothing on the desktop shows them, so none opens the game.
class NotificationFile final : public Notifications {
public:
    NotificationFile(std::filesystem::path file, Device& device, Completions& completions);
    ~NotificationFile() override { Flush(); }

    void SetChannels(std::vector<NotificationChannel> channels) override { Edit().channels = std::move(channels); }
    void Schedule(Notification notification) override { Edit().scheduled.push_back(std::move(notification)); }
    void Cancel(int id) override;
    void CancelAll() override { Edit().scheduled.clear(); }
    const std::vector<Notification>& Scheduled() const override { return contents.scheduled; }
    std::optional<Notification> OpenedFrom() const override { return std::nullopt; }
    void RequestMessagingToken(std::function<void(std::string)> done) override;

    /// Writes the schedule if it has changed.
    void Flush();

private:
    struct Contents {
        std::vector<NotificationChannel> channels;
        std::vector<Notification> scheduled;

        void Fields(auto& field) {
            field("channels", channels);
            field("scheduled", scheduled);
        }
    };

    Contents& Edit();

    std::filesystem::path file;
    Device& device;
    Completions& completions;
    Contents contents;
    bool changed = false;
};

}  // namespace platform
