#pragma once

#include <string>
#include <vector>

// The places outside the game that it can open. Each address can be changed under "links" in the settings.
namespace game {

void OpenStorePage();
void OpenPrivacyPage();
/// Starts a mail to the makers. Its subject ends in `details`, joined by "_".
void OpenFeedbackMail(const std::vector<std::string>& details);

}  // namespace game
