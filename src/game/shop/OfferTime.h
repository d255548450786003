#pragma once

#include <optional>
#include <string>

// The count-downs of the offers. Each stops at zero. Those in unit words count days from a day up, as every timer in
// them does; the clocks do not wrap their hours into days.
namespace game {

/// "2d 5h", "2h 0m 59s", or "12m 5s" under an hour, in the current language's units.
std::string SaleTimeText(double seconds);
/// The starter pack's count-down, which writes nothing after the seconds: "2h 0m 59", or "12m 5" under an hour.
std::string StarterSaleTimeText(double seconds);
/// " 48:00:00", or " 59:59" under an hour.
std::string HolidayTimeText(double seconds);
/// "00:29:59".
std::string ClockText(double seconds);

/// Lets a tap through unless the last one let through was under half a second of game time ago.
class TapGate {
public:
    bool Accept();

private:
    std::optional<double> clickTimeStamp;
};

}  // namespace game
