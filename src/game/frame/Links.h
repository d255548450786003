#pragma once

#include <string>
#include <vector>

// The places outside the game that it can open, each at the address set under "links" in the settings ("store",
// "privacy", "subscription" and, for mail, "feedback"). Where none is set, or the system cannot open it, a notice says
// so.
namespace game {

inline constexpr const char* kNoAddressText = "links.unset";
inline constexpr const char* kLinkFailedText = "links.failed";

void OpenStorePage();
void OpenPrivacyPage();
/// What a subscription offer's terms point to.
void OpenSubscriptionPage();
/// Starts a mail to the makers. Its subject ends in `details`, joined by "_".
void OpenFeedbackMail(const std::vector<std::string>& details);

}  // namespace game
