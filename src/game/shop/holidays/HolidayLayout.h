#pragma once

#include "game/shop/holidays/Holiday.h"
#include "game/widgets/Basics.h"

namespace game {

struct HolidayPage {
    /// The row for the cards.
    Node& layout;
    ui::Labelled countdown;
};

/// A frame in the holiday's colours, hung with its trinkets, with its emblem beside the room for two cards.
HolidayPage AddHolidayPage(Node& body, const Holiday& holiday, Action onClose);

}  // namespace game
