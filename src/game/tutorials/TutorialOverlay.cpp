#include "game/tutorials/TutorialOverlay.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/scene/Stage.h"
#include "game/frame/AudioController.h"
#include "game/level/customers/CustomerFactory.h"
#include "game/level/customers/SeatController.h"
#include "game/level/panels/Mascot.h"
#include "game/widgets/Widgets.h"

namespace game {
namespace {

constexpr Vec2 kHoleMargin{36, 36};
constexpr float kMouthHeight = 310;
/// How far right the chef's paw reaches when he stands on the left.
constexpr float kChefReach = -460;
/// What the pointing hand needs above a focus.
constexpr float kHandRoom = 120;
constexpr double kDoubleTapSeconds = 0.5;
constexpr float kBubbleWidth = 720;
constexpr float kLeastBubbleWidth = 440;
/// From the middle of the screen to the middle of a bubble, towards the chef.
constexpr float kBubbleOffset = 110;
/// About half the height of a bubble of two or three lines.
constexpr float kBubbleReach = 120;
/// Between a bubble and what it keeps clear of.
constexpr float kClearGap = 24;
/// From the chef's mouth to the top of his hat.
constexpr float kChefHeadroom = 220;
/// From the top of a focus to the middle of a bubble above it.
constexpr float kBubbleDrop = 120;
/// Behind the counter, he shows at least this much above it, from his mouth up.
constexpr float kLeastMouthAboveCounter = 100;
/// From his feet to just below the top of his apron, which is as much of him as the counter hides.
constexpr float kHiddenBehindCounter = 150;
/// From the bottom of the screen to his feet, when he stands on the floor in front of the kitchen.
constexpr float kFloorMargin = 24;

/// From the middle of the screen to where the chef stands, on either side.
constexpr float kChefStand = 680;
/// Half the width of the chef, and of a guest, on the canvas.
constexpr float kChefHalfWidth = 230;
constexpr float kGuestHalfWidth = 150;

/// An object that the hole takes in whole, where this share of it lies inside; the hole does not grow for one that lies
/// more outside.
constexpr float kShareTakenWhole = 0.5f;
/// Real seconds in which what the lesson speaks of comes to rest, such as an order's board that grows as it appears.
constexpr double kSettleSeconds = 0.3;
/// How far taking objects in whole may widen the hole, as a share of its size on each side: enough for the whole board
/// of a guest who orders two dishes, where the focus is one of them.
constexpr float kMostGrowth = 0.75f;

/// In the world: how far short of the screen's edge a graphic that covers it may stop, as rounding leaves it.
constexpr Vec2 kCoverSlack{0.01f, 0.01f};

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y;
}

/// In the world: what is drawn beneath a lesson, in front of the last thing that covers the whole screen, and is no
/// larger than `largest`, which sets objects apart from the scenery around them. What lies behind a panel's shade is
/// no object that the player sees: the light does not grow for it.
std::vector<Rect> ObjectsBeneath(Vec2 largest) {
    Stage<Graphic> stage;
    const auto& drawn = stage.Collect();
    const Rect screen = Rect::Around({}, CanvasToWorld(App().GetScreen().VisibleSize()));
    const auto isSeen = [](const Stage<Graphic>::Item& item) {
        return item.placement.layer < ui::layer::kTutorials && item.placement.alpha * item.component->Tint().a > 0;
    };
    size_t front = 0;
    for (size_t i = 0; i < drawn.size(); ++i) {
        const Rect area = drawn[i].component->GetNode().WorldRect();
        const Rect wider{area.min - kCoverSlack, area.max + kCoverSlack};
        if (isSeen(drawn[i]) && wider.Contains(screen.min) && wider.Contains(screen.max)) front = i + 1;
    }
    std::vector<Rect> objects;
    for (const auto& item : std::span(drawn).subspan(front)) {
        const Rect area = item.component->GetNode().WorldRect();
        const bool isObject = area.Size().x <= largest.x && area.Size().y <= largest.y;
        if (isObject && !area.IsEmpty() && isSeen(item)) objects.push_back(area);
    }
    return objects;
}

/// Where the hole meets an object, it widens to take in those that lie mostly inside, and what the focus lies on, such
/// as the board of an order, as far as it may. The rest stay as the shade leaves them: its level changes only with the
/// distance from the light, so that no object beneath it shows by its outline.
Rect LightWholeObjects(const Rect& focusHole) {
    const Vec2 room = focusHole.Size() * kMostGrowth;
    const Rect widest{focusHole.min - room, focusHole.max + room};
    const std::vector<Rect> objects = ObjectsBeneath(widest.Size());
    Rect hole = focusHole;
    const auto isCut = [&hole](const Rect& area) {
        const float inside = Area(area.Intersect(hole));
        return inside > 0 && inside < Area(area);
    };
    // Each object taken in can reach another, so the hole grows until it takes no more.
    for (bool grew = true; grew;) {
        grew = false;
        for (const Rect& area : objects) {
            const bool isMostlyInside = Area(area.Intersect(hole)) >= Area(area) * kShareTakenWhole;
            const Rect wider = hole.Union(area);
            const bool isTaken = isMostlyInside || area.Contains(focusHole.Centre());
            if (isCut(area) && isTaken && Area(wider.Intersect(widest)) >= Area(wider)) {
                hole = wider;
                grew = true;
            }
        }
    }
    return hole;
}

/// In a level, on the canvas: the top of the counter that hides the guests below the waist.
std::optional<float> CounterTop() {
    const CustomerFactory* customers = CustomerFactory::instance.Get();
    if (!customers || customers->seats.empty()) return std::nullopt;
    return WorldToCanvas(customers->seats.front()->GetNode().WorldPosition().XY()).y;
}

/// Where a bubble spoken by a chef on `side` begins, on his side; it reaches from there towards the middle.
float BubbleNearEdge(float side) {
    return side * (kBubbleOffset + kBubbleWidth / 2);
}

/// Whether the chef would cover part of `area`, in the world, when he stands on `side`, -1 for the left, to speak at
/// `speechY`.
bool IsInTheWay(const Rect& area, float side, float speechY) {
    const Vec2 top = WorldToCanvas(Vec2{side < 0 ? area.min.x : area.max.x, area.max.y});
    return side * top.x > -kChefReach && top.y + kHandRoom > speechY - kMouthHeight;
}

/// How wide a bubble spoken at `speechY` by a chef on `side` is: the full width, or less where it would reach over one
/// of `clearOf`, on the canvas, at its height, though never under the least width.
float BubbleWidth(float side, float speechY, std::span<const Rect> clearOf) {
    const float nearEdge = BubbleNearEdge(side);
    float width = kBubbleWidth;
    for (const Rect& clear : clearOf) {
        const bool isAtItsHeight = clear.min.y < speechY + kBubbleReach && clear.max.y > speechY - kBubbleReach;
        const float farLimit = side < 0 ? clear.min.x - kClearGap : clear.max.x + kClearGap;
        const float reach = side * (nearEdge - farLimit);
        if (isAtItsHeight && reach > 0) width = std::min(width, std::max(reach, kLeastBubbleWidth));
    }
    return width;
}

/// On the canvas, the bubble of that width.
Rect BubbleArea(float side, float speechY, float width) {
    const float nearEdge = BubbleNearEdge(side);
    const float farEdge = nearEdge - side * width;
    return {{std::min(nearEdge, farEdge), speechY - kBubbleReach},
            {std::max(nearEdge, farEdge), speechY + kBubbleReach}};
}

/// Whether `bubble` leaves `area`, both on the canvas, in sight: beside it, below it, or above it.
bool IsClearOfBubble(const Rect& area, const Rect& bubble) {
    const bool isBeside = area.max.x + kClearGap < bubble.min.x || area.min.x - kClearGap > bubble.max.x;
    return isBeside || area.min.y > bubble.max.y + kClearGap || area.max.y <= bubble.min.y;
}

/// On the canvas, where each guest stands or is on the way to, with the board of the guest's order.
std::vector<Rect> GuestAreas() {
    const CustomerFactory* customers = CustomerFactory::instance.Get();
    std::vector<Rect> areas;
    if (!customers) return areas;
    for (const Ref<CustomerController>& customer : customers->activeCustomers) {
        if (!customer) continue;
        const Rect seat = customer->Seat().Bounds();
        const Rect canvas{WorldToCanvas(seat.min), WorldToCanvas(seat.max)};
        const float x = WorldToCanvas(customer->GetNode().WorldPosition().XY()).x;
        areas.push_back(canvas);
        areas.push_back({{x - kGuestHalfWidth, canvas.min.y}, {x + kGuestHalfWidth, canvas.max.y}});
    }
    return areas;
}

/// Where the chef of a kitchen's hint stands and speaks, on the canvas.
struct ChefPlace {
    /// -1 for the left.
    float side = 0;
    float speechY = 0;
    bool isBehindCounter = false;
    float width = kBubbleWidth;
};

/// Whether a chef there, or his words, hide none of `guests` and leave `focus` in sight.
bool IsClearOf(const ChefPlace& place, float counter, const std::optional<Rect>& focus, std::span<const Rect> guests) {
    const float x = place.side * kChefStand;
    const float feet = place.isBehindCounter ? counter : place.speechY - kMouthHeight;
    const Rect chef{{x - kChefHalfWidth, feet}, {x + kChefHalfWidth, place.speechY + kChefHeadroom}};
    const Rect bubble = BubbleArea(place.side, place.speechY, place.width);
    const auto hidesNone = [guests](const Rect& area) {
        return std::ranges::none_of(guests, [&area](const Rect& guest) { return !area.Intersect(guest).IsEmpty(); });
    };
    return (!focus || IsClearOfBubble(*focus, bubble)) && hidesNone(chef) && hidesNone(bubble);
}

/// In a kitchen he never stands on a station: he speaks from behind the counter, as the guests do, or from the floor in
/// front of the kitchen. He takes the first place where neither he nor his words hide a guest, a guest's order or the
/// focus: behind the counter on the side that `wanted` names, on the floor there, then the same on the other side where
/// he stands clear of the focus. Where every place hides something, he stands behind the counter on his side if his
/// words leave the focus in sight there, and otherwise on the floor. `focus` and `clearOf`, which holds it, are on the
/// canvas; his words stop short of those and of the guests.
ChefPlace ChoosePlaceInKitchen(ChefPlace wanted, float counter, const std::optional<Rect>& focus,
                               std::span<const Rect> clearOf) {
    const std::vector<Rect> guests = GuestAreas();
    std::vector<Rect> obstacles = guests;
    obstacles.insert(obstacles.end(), clearOf.begin(), clearOf.end());
    const float lowest = counter - kHiddenBehindCounter + kMouthHeight;
    const bool isHigh = wanted.speechY - counter >= kLeastMouthAboveCounter;
    const float floorSpeech = kFloorMargin - App().GetScreen().VisibleSize().y / 2 + kMouthHeight;
    const auto place = [&](float side, bool isBehindCounter) {
        const float speech = !isBehindCounter ? floorSpeech : isHigh ? std::max(wanted.speechY, lowest) : lowest;
        return ChefPlace{side, speech, isBehindCounter, BubbleWidth(side, speech, obstacles)};
    };
    std::vector<ChefPlace> places{place(wanted.side, true), place(wanted.side, false)};
    const bool mayTurn =
        !focus || !IsInTheWay({CanvasToWorld(focus->min), CanvasToWorld(focus->max)}, -wanted.side, wanted.speechY);
    if (mayTurn) places.insert(places.end(), {place(-wanted.side, true), place(-wanted.side, false)});
    const auto clear =
        std::ranges::find_if(places, [&](const ChefPlace& at) { return IsClearOf(at, counter, focus, guests); });
    if (clear != places.end()) return *clear;
    const ChefPlace& own = places.front();
    const bool leavesFocus = !focus || IsClearOfBubble(*focus, BubbleArea(own.side, own.speechY, own.width));
    return leavesFocus ? own : places[1];
}

}  // namespace

TutorialOverlay& TutorialOverlay::Show(Node& parent, const std::string& name, const Hint& hint) {
    Node& canvas = parent.AddCanvas(name, ui::layer::kTutorials).SetAlpha(0);
    auto& overlay = canvas.Add<TutorialOverlay>();
    overlay.wantsDoubleTap = hint.wantsDoubleTap;
    overlay.armedAt = Time::RealNow() + hint.armSeconds;
    ui::TutorialMask& mask = ui::AddTutorialMask(canvas).SetPassesTaps(false);
    overlay.mask = mask;
    const Rect focus = hint.focus.value_or(Rect{});
    const Vec2 holeSize = WorldToCanvas(focus.Size()) + kHoleMargin;
    if (hint.focus) {
        overlay.focusHole = Rect::Around(focus.Centre(), CanvasToWorld(holeSize));
        overlay.litUntil = Time::RealNow() + kSettleSeconds;
        overlay.Light();
    }
    overlay.AddSpeaker(hint);

    Node& target = canvas.AddChild("TutorialTarget").FillScreen();
    target.Add<TapArea>().clicked.Connect(overlay, [&overlay] { overlay.OnClick(); });
    if (hint.wantsTapOnFocus) {
        target.SetSize(holeSize).SetPosition(WorldToCanvas(focus.Centre()));
        Node& hand = ui::PointHand(ui::AddHand(target), hint.handPoint.value_or(focus.Centre()));
        mask.clicked.Connect(hand, [&hand] { ui::Punch(hand, 1.4f); });
    }
    AudioController::PlaySfx("sfx/popup");
    Animate(canvas).RealTime().FadeTo(canvas, 1, 0.15f);
    return overlay;
}

void TutorialOverlay::LateUpdate() {
    if (Time::RealNow() <= litUntil) Light();
}

void TutorialOverlay::Light() {
    if (!focusHole || !mask) return;
    const Rect hole = LightWholeObjects(*focusHole);
    mask->SetHole(hole.Centre(), WorldToCanvas(hole.Size()), ui::TutorialMask::Shape::Rectangle);
}

void TutorialOverlay::AddSpeaker(const Hint& hint) {
    const Rect focus = hint.focus.value_or(Rect{});
    // The chef speaks above or below the focus, and without one below the counter, where he hides no guest. On the
    // right he would hide a lesson's guest, so he stands there only when he would be in the way on the left, or would
    // hide what the advice speaks of and the focus allows it.
    const Vec2 topLeft = WorldToCanvas(Vec2{focus.min.x, focus.max.y});
    float speechY = hint.focus && focus.Centre().y <= 0 ? std::max(150.f, topLeft.y + kBubbleDrop) : -130;
    const auto isInTheWay = [&speechY](const Rect& area, float side) { return IsInTheWay(area, side, speechY); };
    const bool hidesMention = hint.keepClear && isInTheWay(*hint.keepClear, -1);
    float side = isInTheWay(focus, -1) || (hidesMention && !isInTheWay(focus, 1)) ? 1 : -1;
    if (hint.keepClear && side > 0 && isInTheWay(*hint.keepClear, 1) && hint.focus && focus.Centre().y > 0) {
        // He would hide it on the right as well: he stands on the left and speaks from under the pointing hand.
        side = -1;
        speechY = std::min(speechY, WorldToCanvas(focus.min).y - kHandRoom - kChefHeadroom);
    }
    // The bubble reaches from the chef towards the middle, and stops short of the focus and what the advice speaks of.
    std::vector<Rect> clearOf;
    for (const std::optional<Rect>& area : {hint.focus, hint.keepClear}) {
        if (area) clearOf.push_back({WorldToCanvas(area->min), WorldToCanvas(area->max)});
    }
    const std::optional<Rect> focusArea = hint.focus ? std::optional(clearOf.front()) : std::nullopt;
    const float width = PlaceChef(side, speechY, focusArea, clearOf);
    const float nearEdge = BubbleNearEdge(side);
    const ui::Labelled bubble =
        ui::AddBubble(GetNode(), Loc(hint.textKey), width, side < 0 ? ui::Tail::Left : ui::Tail::Right);
    bubble.node.SetPosition(Vec2{nearEdge - side * width / 2, speechY});
    if (!hint.wantsTapOnFocus) ui::Pulse(ui::AddLabel(bubble.node, Loc("common.tap_to_continue"), ui::kNote).GetNode());
    ui::PopIn(bubble.node);
}

float TutorialOverlay::PlaceChef(float& side, float& speechY, const std::optional<Rect>& focus,
                                 std::span<const Rect> clearOf) {
    const std::optional<float> counter = CounterTop();
    // Out of a kitchen he stands where he is asked to.
    const ChefPlace chosen = counter ? ChoosePlaceInKitchen({side, speechY}, *counter, focus, clearOf)
                                     : ChefPlace{side, speechY, false, BubbleWidth(side, speechY, clearOf)};
    side = chosen.side;
    speechY = chosen.speechY;
    Vec2 feet{side * kChefStand, speechY - kMouthHeight};
    Node* stage = &GetNode();
    if (counter && chosen.isBehindCounter) {
        const Vec2 screen = App().GetScreen().VisibleSize();
        const float top = screen.y / 2;
        stage = &ui::AddBox(GetNode(), {screen.x, top - *counter}, "BehindCounter").SetClips(true);
        stage->SetPosition(Vec2{0, (top + *counter) / 2});
        feet -= stage->Position();
    }
    Mascot::AddTo(*stage, feet).Talk(side > 0);
    return chosen.width;
}

void TutorialOverlay::OnClick() {
    const double now = Time::RealNow();
    if (GetNode().IsBeingDestroyed() || now < armedAt) return;
    const std::optional<double> previous = std::exchange(lastTap, now);
    if (wantsDoubleTap && (!previous || now - *previous > kDoubleTapSeconds)) return;
    GetNode().Destroy();
    AudioController::PlaySfx("sfx/click");
    tapped.Emit();
}

}  // namespace game
