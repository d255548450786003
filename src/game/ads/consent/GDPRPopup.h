#pragma once

#include "game/widgets/Panel.h"

namespace game {

/// Asks a player in the time zones of Europe whether ads may use the device's data, and stores the answer.
class GDPRPopup final : public Panel {
public:
    /// The preference with the answer: -1 or absent for none yet, 1 for allowed, 0 for refused.
    static constexpr const char* GDPR = "gdpr";

    static bool CanDisplayGDPRPopup();
    static bool IsUserAllowAdsConsent();
    static void OnclickPrivacy();

private:
    void Build() override;
    void Answer(bool allow);
};

}  // namespace game
