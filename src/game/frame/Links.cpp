#include "game/frame/Links.h"

#include <fmt/ranges.h>

#include "game/Prelude.h"
#include "game/widgets/guides/Guides.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/net/Url.h"
#include "platform/outside/Device.h"

namespace game {
namespace {

/// Beneath the panels that hold links, at the foot of the screen, so that a notice about a link covers none of their
/// labels.
constexpr Vec2 kNoticePlace{0, -470};

void ShowNotice(const char* key) {
    ui::ShowToast(Loc(key), ui::kToastSeconds, kNoticePlace);
}

/// Hands the link to the system's browser or mail program. A player whose tap opens nothing is told so.
void Open(const std::string& link) {
    if (!Platform().Device().OpenLink(link)) ShowNotice(kLinkFailedText);
}

/// The address set for the link, or empty after telling the player that there is none.
std::string AddressOf(const std::string& name) {
    std::string address = Platform().Settings().Link(name);
    if (address.empty()) ShowNotice(kNoAddressText);
    return address;
}

/// The privacy page that ships with the game, in the player's language.
std::string ShippedPrivacyPage() {
    const std::string page = fmt::format("{}.html", Localization::Current().code);
    return platform::FileUrl(Platform().AssetFolder() / kPrivacyFolder / page);
}

}  // namespace

void OpenStorePage() {
    if (const std::string page = AddressOf("store"); !page.empty()) Open(page);
}

void OpenPrivacyPage() {
    const std::string page = Platform().Settings().Link("privacy");
    Open(page.empty() ? ShippedPrivacyPage() : page);
}

void OpenSubscriptionPage() {
    if (const std::string page = AddressOf("subscription"); !page.empty()) Open(page);
}

void OpenFeedbackMail(const std::vector<std::string>& details) {
    const std::string address = AddressOf("feedback");
    if (address.empty()) return;
    Open(fmt::format("mailto:{}?subject=Brinehall%20Feedback_id_{}&body=Your%20feedback%20here:", address,
                     platform::EscapeUrl(fmt::to_string(fmt::join(details, "_")))));
}

}  // namespace game
