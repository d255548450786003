/*
 * Turns seconds left into the texts of the count-downs, and holds back taps that follow too
 * closely.
 */
#include "game/shop/OfferTime.h"

#include "game/Prelude.h"
#include "game/widgets/displays/Countdown.h"

namespace game {
namespace {

struct Span {
    explicit Span(double total) {
        constexpr double kLongest = 1e9;
        // The upper bound keeps the cast within an int, and fractions are dropped: 7199.9 becomes
        // 7199, which is 1 hour, 59 minutes and 59 seconds.
        const int whole = static_cast<int>(std::clamp(total, 0.0, kLongest));
        hours = whole / 3600;
        minutes = whole / 60 % 60;
        seconds = whole % 60;
    }

    int hours;
    int minutes;
    int seconds;
};

}  // namespace

std::string SaleTimeText(double seconds) {
    return ui::FormatTimeLeft(seconds);
}

std::string StarterSaleTimeText(double seconds) {
    return ui::FormatTimeLeft(seconds, ui::TimeUnit::kBare);
}

std::string HolidayTimeText(double seconds) {
    const Span left(seconds);
    return left.hours > 0 ? " " + ClockText(seconds) : fmt::format(" {:02}:{:02}", left.minutes, left.seconds);
}

std::string ClockText(double seconds) {
    const Span left(seconds);
    return fmt::format("{:02}:{:02}:{:02}", left.hours, left.minutes, left.seconds);
}

bool TapGate::Accept() {
    constexpr double kGapSeconds = 0.5;
    // The first tap passes, as no stamp is set. A refused tap leaves the stamp alone, so rapid
    // tapping doesn't prolong the wait.
    if (clickTimeStamp && Time::Now() - *clickTimeStamp < kGapSeconds) return false;
    clickTimeStamp = Time::Now();
    return true;
}

}  // namespace game
