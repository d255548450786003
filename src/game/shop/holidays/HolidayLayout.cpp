/*
 * Builds the fixed look of a holiday's panel from the colours and theme in its row. The frame is
 * made first, because the garland and the row with the emblem and cards go into its content, while
 * the lining and the corner heaps hang on the frame's own node. Picture paths are put together
 * from the theme, so its emblem and both trinkets must exist under those names. The caller gets
 * back an empty row for the cards and the count-down chip to fill.
 */
#include "game/shop/holidays/HolidayLayout.h"

#include "game/shop/PackLayout.h"

namespace game {
namespace {

constexpr Vec2 kFrameSize{1680, 900};
constexpr Insets kLiningMargins{34, 34, 34, 46};

/// The holiday's two trinkets take turns.
Node& AddTrinket(Node& parent, const Holiday& holiday, int turn, float size) {
    // Turns 0, 1 and 2 give trinket1, trinket2 and trinket1 again. The turn must not be negative,
    // as -1 would ask for trinket0.
    return ui::AddIcon(parent, fmt::format("{}_trinket{}", holiday.Emblem(), turn % 2 + 1), size).GetNode();
}

void AddGarland(Node& content, const Holiday& holiday) {
    constexpr int kLoops = 7;
    constexpr int kMiddle = kLoops / 2;
    constexpr float kLoopWidth = 220;
    Node& garland = ui::AddBox(content, {kLoops * kLoopWidth, 96}, "Garland");
    for (int i = 0; i < kLoops; ++i) {
        // Counts from the middle loop, so seven loops put the knots from -660 to 660. An odd
        // number of loops keeps the garland centred.
        const Vec2 knot{static_cast<float>(i - kMiddle) * kLoopWidth, 62};
        ui::AddPicture(garland, "shop/holidays/cord").GetNode().SetPosition(knot);
        Node& trinket = AddTrinket(garland, holiday, i, 88).SetPivot(anchor::kTop).SetPosition(knot - Vec2{0, 20});
        // The last value grows with the index, so that the trinkets do not sway in step.
        ui::Sway(trinket, 9, 2 + 0.17f * static_cast<float>(i));
    }
}

/// Heaps three trinkets on each lower corner of the frame.
void AddCornerHeaps(Node& frame, const Holiday& holiday) {
    struct Place {
        Vec2 offset;
        float size = 0;
        float degrees = 0;
    };
    constexpr Place kHeap[] = {{{6, 128}, 88, 22}, {{118, 22}, 88, -16}, {{28, 44}, 124, 12}};
    for (const float side : {1.f, -1.f}) {
        // Halving the turn gives each heap both kinds in a different mix: the left one draws
        // trinkets 1, 1, 2 and the right one 1, 2, 2.
        int turn = side > 0 ? 0 : 1;
        for (const Place& place : kHeap) {
            // The sign of the side mirrors both the tilt and the horizontal offset, so one table
            // serves both corners.
            Node& trinket = AddTrinket(frame, holiday, turn++ / 2, place.size).SetRotation(place.degrees * side);
            ui::Pin(trinket, side > 0 ? anchor::kBottomLeft : anchor::kBottomRight, place.offset * Vec2{side, 1});
        }
    }
}

}  // namespace

HolidayPage AddHolidayPage(Node& body, const Holiday& holiday, Action onClose) {
    const Holiday::Look& look = holiday.look;
    ui::Frame& frame = ui::AddFrame(body, {.title = Loc(fmt::format("holiday.{}", look.theme)),
                                           .size = kFrameSize,
                                           .onClose = std::move(onClose),
                                           .ribbon = look.ribbon,
                                           .spacing = 6,
                                           .sprite = "shop/holidays/frame"});
    Node& node = frame.GetNode().SetPosition(Vec2{0, -16});
    node.Get<Image>()->SetTint(Color::Hex(look.frame));
    ui::AddBackground(node, "shop/holidays/lining", kLiningMargins).SetTint(Color::Hex(look.lining));
    AddGarland(frame.Content(), holiday);
    AddCornerHeaps(node, holiday);

    Node& row = ui::AddRow(frame.Content(), 30);
    Node& stage = ui::AddColumn(row, -14);
    AddNiche(stage, holiday.Emblem(), Color::Hex(look.niche));
    const ui::Labelled countdown = ui::AddTimeChip(stage, {}, 300);
    return {ui::AddRow(row, 24, {1004, 0}), countdown};
}

}  // namespace game
