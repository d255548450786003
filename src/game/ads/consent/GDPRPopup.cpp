/*
 * Decides from the stored answer and the device's clock whether to ask for consent, and builds the
 * dialog that asks. Both static checks read the same preference that Answer writes, and share the
 * same test of the time zone.
 */
#include "game/ads/consent/GDPRPopup.h"

#include "game/frame/Links.h"
#include "game/widgets/Widgets.h"
#include "platform/Services.h"
#include "platform/WallClock.h"

namespace game {
namespace {

constexpr int kUnanswered = -1;
constexpr int kAllowed = 1;

bool IsInEuropeanZone() {
    const std::chrono::seconds offset = Platform().Clock().LocalOffset();
    // Both ends count: an offset of 3 hours is inside, one of -5 hours is not.
    return offset >= std::chrono::hours(0) && offset <= std::chrono::hours(3);
}

}  // namespace

bool GDPRPopup::CanDisplayGDPRPopup() {
    return Prefs().GetInt(GDPR, kUnanswered) == kUnanswered && IsInEuropeanZone();
}

bool GDPRPopup::IsUserAllowAdsConsent() {
    // A player inside the zone who has not answered yet counts as not allowing.
    return Prefs().GetInt(GDPR, kUnanswered) == kAllowed || !IsInEuropeanZone();
}

void GDPRPopup::OnclickPrivacy() {
    OpenPrivacyPage();
}

void GDPRPopup::Build() {
    ui::Frame& frame = ui::AddDialog(Body(), {.title = Loc("consent.title"),
                                              .icon = "icons/lock",
                                              .message = Loc("consent.text"),
                                              .ribbon = ui::Hue::Teal})
                           .frame;
    ui::AddButton(frame.Content(), "Privacy", Loc("consent.policy"), OnclickPrivacy,
                  {ui::Hue::Blue, "icons/info", {500, 100}});
    ui::AddButton(frame.Footer(), "Refuse", Loc("consent.refuse"), [this] { Answer(false); }, {ui::Hue::Red});
    ui::AddButton(frame.Footer(), "Allow", Loc("consent.allow"), [this] { Answer(true); });
}

void GDPRPopup::Answer(bool allow) {
    // The answer is stored only if Close() returns true.
    if (Close()) Prefs().SetInt(GDPR, allow ? kAllowed : 0);
}

}  // namespace game
