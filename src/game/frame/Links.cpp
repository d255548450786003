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

/// Hands the link to the system's browser or mail program. A player whose tap opens nothing is told so.
void Open(const std::string& link) {
    if (!Platform().Device().OpenLink(link)) ui::ShowToast(Loc(kLinkFailedText));
}

/// The address set for the link, or empty after telling the player that there is none.
std::string AddressOf(const std::string& name) {
    std::string address = Platform().Settings().Link(name);
    if (address.empty()) ui::ShowToast(Loc(kNoAddressText));
    return address;
}

}  // namespace

void OpenStorePage() {
    if (const std::string page = AddressOf("store"); !page.empty()) Open(page);
}

void OpenPrivacyPage() {
    if (const std::string page = AddressOf("privacy"); !page.empty()) Open(page);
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
