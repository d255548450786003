/*
 * Loads the schedule once, edits it in memory, and writes it back only at a flush that follows an
 * edit.
 */
#include "platform/desktop/NotificationFile.h"

#include "platform/Hash.h"
#include "platform/desktop/Completions.h"
#include "platform/files/JsonFile.h"
#include "platform/outside/Device.h"

namespace platform {

// `this->file` is the member, already set; the parameter has been moved from.
NotificationFile::NotificationFile(std::filesystem::path file, Device& device, Completions& completions)
    : file(std::move(file)), device(device), completions(completions), contents(LoadJsonFile<Contents>(this->file)) {}

void NotificationFile::Cancel(int id) {
    // Schedule can add one id twice, so every match goes; an unknown id still marks a change.
    std::erase_if(Edit().scheduled, [id](const Notification& notification) { return notification.id == id; });
}

void NotificationFile::RequestMessagingToken(std::function<void(std::string)> done) {
    // Uses `this`, which must still exist when the posted call runs.
    completions.Post([this, done] { done(Sha256Hex("messaging " + device.Info().uniqueId)); });
}

void NotificationFile::Flush() {
    if (std::exchange(changed, false)) SaveJsonFile(file, contents);
}

NotificationFile::Contents& NotificationFile::Edit() {
    changed = true;
    return contents;
}

}  // namespace platform
