#pragma once

#include <string>
#include <vector>

// The places outside the game that it can open, each at the address set under "links" in the settings ("store",
// "privacy", "subscription" and, for mail, "feedback"). Where none is set, a notice says so, but for the privacy page,
// which the game ships in each language; where the system cannot open a link, the notice says that.
namespace game {

inline constexpr const char* kNoAddressText = "links.unset";
inline constexpr const char* kLinkFailedText = "links.failed";
/// Where the shipped privacy pages are, among the assets: one a language, named by its code, "EN.html".
inline constexpr const char* kPrivacyFolder = "text/privacy";

void OpenStorePage();
void OpenPrivacyPage();
/// What a subscription offer's terms point to.
void OpenSubscriptionPage();
/// Starts a mail to the makers. Its subject ends in `details`, joined by "_".
void OpenFeedbackMail(const std::vector<std::string>& details);

}  // namespace game
