#pragma once

#include <span>
#include <string>

#include "game/config/EventData.h"
#include "game/frame/UIType.h"
#include "game/widgets/Style.h"

namespace game {

/// One of the sixteen seasonal offers. They all behave alike, so a holiday is no more than a row of names and colours.
struct Holiday {
    static constexpr int kCards = 4;

    struct Look {
        /// Names the title, the emblem and the two trinkets.
        const char* theme;
        ui::Hue ribbon;
        std::uint32_t frame;
        std::uint32_t lining;
        std::uint32_t niche;
    };

    /// As the preferences and the analytics spell it.
    const char* name;
    const char* code;
    EventSetting EventData::*setting;
    UIType panelType;
    Look look;

    /// In the order in which the pop-up chain tries them.
    static std::span<const Holiday> All();

    const EventSetting& Setting() const;
    /// The ends of its window, as local stamps.
    double WindowStart() const;
    double WindowEnd() const;

    /// The preference that is 1 once the panel has opened by itself.
    std::string ShownKey() const { return std::string("HasShow") + name; }
    /// The preference that holds the local stamp at which the count-down ends. It names the opening's event too.
    std::string DeadlineKey() const { return std::string(code) + "_pack"; }
    /// Sets the deadline two days from now.
    void StartDeadline() const;
    /// Moves a deadline that has passed on by two days, once, and returns the deadline.
    double StepDeadline() const;

    /// The product id of card 1 to 4, which is also the preference that marks it taken.
    std::string CardId(int card) const;
    bool IsTaken(int card) const;
    /// At most two: cards 3 and 4 take the places of cards 1 and 2.
    std::vector<int> CardsOnOffer() const;

    std::string Emblem() const { return std::string("shop/holidays/") + look.theme; }
};

}  // namespace game
