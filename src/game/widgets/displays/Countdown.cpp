/*
 * Turns seconds into text and keeps such a text up to date on a chip. `FormatDuration` and
 * `FormatTimeLeft` both cut their input to whole seconds and treat a day or more alike; below
 * that, one writes clock digits and the other goes through `FormatUnits`. A component on the
 * chip's text node asks the caller's function for the time in each late update and writes the
 * answer.
 */
#include "game/widgets/displays/Countdown.h"

#include <array>
#include <limits>
#include <span>

namespace game::ui {
namespace {

constexpr long kMinute = 60;
constexpr long kHour = 60 * kMinute;
constexpr long kDay = 24 * kHour;
// Comes to 863,913,600 seconds, which fits even a `long` of 32 bits.
constexpr double kLongest = 9999 * kDay;
/// Languages whose unit words are so wide that a plate has room for two parts of a time, not three.
constexpr std::array<std::string_view, 4> kWideUnits = {"CN", "JP", "KR", "VN"};
constexpr size_t kWidePartsShown = 2;

/// Keeps the text on its node at the time left, rewriting it only when the second changes.
class Countdown : public Component {
public:
    explicit Countdown(std::function<double()> secondsLeft) : secondsLeft(std::move(secondsLeft)) {}

private:
    void LateUpdate() override {
        const double seconds = std::floor(secondsLeft());
        // `shown` starts empty, which equals no number, so the first update writes the text
        // whatever the time is.
        if (std::exchange(shown, seconds) != seconds) GetNode().Get<Text>()->SetText(FormatDuration(seconds));
    }

    std::function<double()> secondsLeft;
    std::optional<double> shown;
};

const char* UnitKey(TimeUnit unit) {
    switch (unit) {
        case TimeUnit::kDays: return "common.days";
        case TimeUnit::kHours: return "common.hours";
        case TimeUnit::kMinutes: return "common.minutes";
        case TimeUnit::kSeconds:
        case TimeUnit::kBare: return "common.seconds";
    }
    return "common.seconds";
}

long WholeSeconds(double seconds) {
    // The limit is applied before the cast, since casting a double too large for `long` is
    // undefined. NaN fails the comparison and becomes 0.
    return seconds > 0 ? static_cast<long>(std::min(seconds, kLongest)) : 0;
}

/// How every time of a day or more reads, whichever way the timer writes shorter times.
std::string DaysAndHours(long whole) {
    // Drops what is left below an hour: 100,000 seconds are 1 day and 13,600 seconds, which gives
    // 3 hours.
    return FormatUnits({{TimeUnit::kDays, whole / kDay}, {TimeUnit::kHours, whole % kDay / kHour}});
}

}  // namespace

size_t TimePartsShown() {
    // The largest `size_t` stands for no limit, as `FormatUnits` takes the lesser of this and the
    // number of parts it was given.
    return std::ranges::find(kWideUnits, Localization::Current().code) == kWideUnits.end()
               ? std::numeric_limits<size_t>::max()
               : kWidePartsShown;
}

std::string FormatUnits(std::initializer_list<UnitAmount> parts, std::string_view gap, bool padded) {
    std::string text;
    bool isApart = false;
    // Where words are not set apart, neither are the parts of a time.
    if (!Localization::Current().spacesWords && gap.find_first_not_of(' ') == std::string_view::npos) gap = {};
    const size_t shown = std::min(parts.size(), TimePartsShown());
    // Parts are cut from the end, so callers must list the largest unit first: where two are
    // shown, hours, minutes and seconds lose their seconds.
    for (const UnitAmount& part : std::span(parts.begin(), shown)) {
        if (!text.empty()) {
            text += gap;
            // Here `isApart` still speaks of the part before this one; it is renewed further down,
            // once this part's own words are known.
            if (isApart && !gap.ends_with(' ')) text += ' ';
        }
        const long amount = std::max(part.amount, 0L);
        // The inner braces take the width, so 7 becomes "07" when padded and "7" otherwise, while
        // 120 keeps its three digits.
        const std::string number = fmt::format("{:0{}}", amount, padded ? 2 : 1);
        const std::string unit = part.unit == TimeUnit::kBare ? number : Localization::Get(UnitKey(part.unit), number);
        isApart = unit.find(' ') != std::string::npos;
        text += unit;
    }
    return text;
}

std::string FormatDuration(double seconds) {
    const long whole = WholeSeconds(seconds);
    if (whole >= kDay) return DaysAndHours(whole);
    // 3725 seconds give 2 minutes and 5 seconds, "02:05"; the hour then goes in front, "01:02:05".
    const std::string clock = fmt::format("{:02}:{:02}", whole % kHour / kMinute, whole % kMinute);
    return whole < kHour ? clock : fmt::format("{:02}:{}", whole / kHour, clock);
}

std::string FormatTimeLeft(double seconds, TimeUnit secondsUnit) {
    const long whole = WholeSeconds(seconds);
    if (whole >= kDay) return DaysAndHours(whole);
    const UnitAmount minutes{TimeUnit::kMinutes, whole % kHour / kMinute};
    const UnitAmount rest{secondsUnit, whole % kMinute};
    if (whole >= kHour) return FormatUnits({{TimeUnit::kHours, whole / kHour}, minutes, rest});
    return FormatUnits({minutes, rest});
}

Labelled AddTimeChip(Node& parent, const Words& words, float width) {
    Node& chip = AddPicture(parent, "ui/plate_dark", {width, 62}).GetNode().SetName("TimeChip");
    Pin(AddIcon(chip, "icons/clock", 70).GetNode(), anchor::kLeft, {26, 0});
    TextStyle style = Plain(34, kCream);
    style.wrap = false;
    Text& text = AddLabel(chip, words, style);
    text.GetNode().Stretch({64, 4, 18, 4});
    return {chip, text};
}

Labelled AddCountdown(Node& parent, std::function<double()> secondsLeft, float width) {
    const Labelled chip = AddTimeChip(parent, {}, width);
    // Sits on the text's own node, because the component looks for its `Text` there and not among
    // children.
    chip.text.GetNode().Add<Countdown>(std::move(secondsLeft));
    return chip;
}

}  // namespace game::ui
