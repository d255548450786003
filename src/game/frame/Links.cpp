#include "game/frame/Links.h"

#include <fmt/ranges.h>

#include "game/Prelude.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/net/Url.h"
#include "platform/outside/Device.h"

namespace game {

void OpenStorePage() {
    Platform().Device().OpenLink(Platform().Settings().Link("store", "market://details?id=com.wendro.game.brinehall"));
}

void OpenPrivacyPage() {
    Platform().Device().OpenLink(Platform().Settings().Link("privacy", "https://brinehall.invalid/privacy"));
}

void OpenFeedbackMail(const std::vector<std::string>& details) {
    Platform().Device().OpenLink(
        fmt::format("mailto:{}?subject=Brinehall%20Feedback_id_{}&body=Your%20feedback%20here:",
                    Platform().Settings().Link("feedback", "feedback@brinehall.invalid"),
                    platform::EscapeUrl(fmt::to_string(fmt::join(details, "_")))));
}

}  // namespace game
