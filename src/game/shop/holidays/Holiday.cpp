/*
 * Describes the holiday sales in a fixed table and works out their state. Each row points to its
 * event's settings, which give the window, and carries a short code from which the card ids are
 * made. The player's progress lives in the preferences: one deadline for each holiday and one mark
 * for each card taken. CardsOnOffer turns those marks into the cards to show.
 */
#include "game/shop/holidays/Holiday.h"

#include "game/config/PlayerClassifyController.h"
#include "game/data/DataController.h"
#include "game/frame/ToolHelper.h"
#include "game/shop/Packs.h"

namespace game {
namespace {

using ui::Hue;

// Two days, or 172800 seconds.
constexpr double kDeadlineStep = 48 * 3600;

// clang-format off
constexpr Holiday kHolidays[] = {
    {"WomenDay", "wd", &EventData::womenday, UIType::WomenDayPackPanel,
     {"women", Hue::Violet, 0xf58fc0, 0xffeaf5, 0xffc2de}},
    {"EasterDay", "ed", &EventData::easterday, UIType::EasterDayPackPanel,
     {"easter", Hue::Teal, 0xffe27a, 0xf1fbdc, 0x9fe0f5}},
    {"EarthDay", "etd", &EventData::earthday, UIType::EarthDayPackPanel,
     {"earth", Hue::Blue, 0x6cc54a, 0xe6f8dc, 0xb5ec8a}},
    {"FatherDay", "fd", &EventData::fatherday, UIType::FatherDayPackPanel,
     {"father", Hue::Blue, 0x4d68b8, 0xe2edfb, 0xffcf7a}},
    {"MotherDay", "md", &EventData::motherday, UIType::MotherDayPackPanel,
     {"mother", Hue::Red, 0xc9a4f5, 0xfff0ee, 0x9fe6cf}},
    {"LunarDay", "ln", &EventData::lunarday, UIType::LunarDayPackPanel,
     {"lunar", Hue::Gold, 0xe5372e, 0xffe9b8, 0x8f1a22}},
    {"UsDay", "usd", &EventData::usday, UIType::UsDayPackPanel,
     {"us", Hue::Red, 0x3f7fe8, 0xf4f7ff, 0x263a8c}},
    {"LammasDay", "lmd", &EventData::lammasday, UIType::LammasDayPackPanel,
     {"lammas", Hue::Green, 0xe8b04a, 0xfff4cf, 0x7fc8f0}},
    {"CheeseBurgerDay", "cbd", &EventData::cheeseburgerday, UIType::CheeseburgerDayPackPanel,
     {"cheeseburger", Hue::Red, 0xffc22e, 0xffefd6, 0xf05a42}},
    {"InternationalChefsDay", "icd", &EventData::internationalchefday, UIType::InternationalChefsDayPackPanel,
     {"chefs", Hue::Red, 0x3fc7b8, 0xe6f9f5, 0xff9a6b}},
    {"HalloweenDay", "hld", &EventData::halloweenday, UIType::HalloweenDayPackPanel,
     {"halloween", Hue::Violet, 0xff8a1e, 0x6a4a9c, 0x35215e}},
    {"SingleDay", "sd", &EventData::singleday, UIType::SingleDayPackPanel,
     {"single", Hue::Teal, 0x9466f0, 0xf1e8ff, 0xffd966}},
    {"ThanksGivingDay", "tgd", &EventData::thanksgivingday, UIType::ThanksGivingDayPackPanel,
     {"thanksgiving", Hue::Gold, 0xc2612c, 0xffe3bf, 0x8fa84a}},
    {"BlackFriDay", "bfd", &EventData::blackfriday, UIType::BlackFriDayPackPanel,
     {"black_friday", Hue::Red, 0xffd24a, 0x3a3547, 0xf0a62a}},
    {"ValentineDay", "vd", &EventData::valentine, UIType::ValentineDayPackPanel,
     {"valentine", Hue::Red, 0xf5497a, 0xffdfe6, 0xd9b0ff}},
    {"NoelDay", "nd", &EventData::noelday, UIType::NoelDayPackPanel,
     {"noel", Hue::Red, 0x2fa35c, 0xe8f6ff, 0x3560b8}},
};
// clang-format on

double StampOf(const std::string& date) {
    return DataController::ConvertToUnixTime(ToolHelper::ToDateTime(date));
}

}  // namespace

std::span<const Holiday> Holiday::All() {
    // The table is static, so the span and references to its rows stay valid for the whole run.
    return kHolidays;
}

const EventSetting& Holiday::Setting() const {
    // The member pointer in the row picks this holiday's entry out of the event data. It is looked
    // up on every call, so nothing here holds on to an older setting.
    return PlayerClassifyController::Instance().eventData.*setting;
}

double Holiday::WindowStart() const {
    return StampOf(Setting().timeStart);
}

double Holiday::WindowEnd() const {
    return StampOf(Setting().timeEnd);
}

void Holiday::StartDeadline() const {
    // Overwrites any deadline that is already running, and counts the two days from now.
    Prefs().SetFloat(DeadlineKey(), static_cast<float>(DataController::LocalStamp() + kDeadlineStep));
}

double Holiday::StepDeadline() const {
    const double stored = Prefs().GetFloat(DeadlineKey());
    if (DataController::LocalStamp() >= stored) {
        // The step is counted from the old deadline, not from now, which keeps the rhythm: one
        // that ran out 10 hours ago becomes one 38 hours ahead. A call adds one step at most.
        Prefs().SetFloat(DeadlineKey(), static_cast<float>(stored + kDeadlineStep));
    }
    return Prefs().GetFloat(DeadlineKey());
}

std::string Holiday::CardId(int card) const {
    // Code wd and card 3 give the product id that ends in wd3. The codes must differ between
    // holidays, or two of them would share their cards.
    return ProductId(code + std::to_string(card));
}

bool Holiday::IsTaken(int card) const {
    // The product id doubles as the preference key, so changing a code would lose track of the
    // cards already taken.
    return Prefs().GetInt(CardId(card)) != 0;
}

std::vector<int> Holiday::CardsOnOffer() const {
    constexpr int kPlaces = 2;
    std::vector<int> cards;
    for (int place = 1; place <= kPlaces; ++place) {
        // Each place has a first card and a successor two numbers on: place 1 holds card 1, then
        // card 3, and place 2 holds card 2, then card 4. With card 1 taken the result is 3, 2.
        const int card = IsTaken(place) ? place + kPlaces : place;
        // Once the successor is taken too, the place stays empty: with 1 and 3 gone only place 2
        // is left, and with all four gone the list is empty.
        if (!IsTaken(card)) cards.push_back(card);
    }
    return cards;
}

}  // namespace game
