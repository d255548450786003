#include <fmt/format.h>

#include "KitchenFixture.h"
#include "engine/input/Input.h"
#include "game/kitchen/StationKinds.h"
#include "game/kitchen/check/ContentCheck.h"
#include "game/kitchen/layouts/MultiMachineController.h"
#include "game/kitchen/machines/CookingMachine.h"

namespace game {
namespace {

using testing::IsEmpty;

/// The pictures of the food that a machine shows, in the world: what it cooks, and what stands in its slots.
std::vector<Rect> FoodPictures(const Node& node, bool inDish = false) {
    std::vector<Rect> found;
    if (!node.IsActive() || node.Alpha() <= 0) return found;
    inDish = inDish || node.Get<DishView>();
    const auto* image = node.Get<Image>();
    if (inDish && image && image->IsActiveAndEnabled() && image->GetSprite()) {
        found.push_back(node.PixelTransform().Bounds(image->DrawnRect()));
    }
    for (const auto& child : node.Children()) {
        for (const Rect& rect : FoodPictures(*child, inDish)) found.push_back(rect);
    }
    return found;
}

class FoodTaps : public KitchenFixture {
protected:
    /// Whether a tap on `hit` reaches the machine: its own area, or the base of a row of like machines, which serves
    /// from the first of them that has something ready.
    static bool Reaches(const TapArea* hit, const Machine& machine) {
        if (!hit) return false;
        const auto* row = hit->GetNode().GetInParents<MultiMachineController>();
        return hit->GetNode().IsWithin(machine.GetNode()) || (row && machine.GetNode().IsWithin(row->GetNode()));
    }

    /// Where a tap on the food of a machine that takes taps now does not reach it.
    std::vector<std::string> Misses() const {
        constexpr std::array kShares{0.2f, 0.5f, 0.8f};
        std::vector<std::string> misses;
        for (const Ref<Station>& unit : kitchen->units) {
            const auto* machine = dynamic_cast<const Machine*>(unit.Get());
            const auto* own = machine ? machine->GetNode().Get<TapArea>() : nullptr;
            // A supply's bun only flies past on its way to a plate, which takes the taps once it is there.
            const bool isSupply = machine && machine->data.kind->family == StationFamily::Supply;
            if (!own || !own->IsActiveAndEnabled() || isSupply) continue;
            for (const Rect& picture : FoodPictures(machine->GetNode())) {
                for (const float x : kShares) {
                    for (const float y : kShares) {
                        const Vec2 point = picture.At({x, y});
                        const TapArea* hit = App().GetInput().HitTest(point);
                        if (Reaches(hit, *machine)) continue;
                        misses.push_back(fmt::format("{} in state {}: ({:.2f}, {:.2f}) reaches {}",
                                                     machine->GetNode().Path(), static_cast<int>(machine->state),
                                                     point.x, point.y, hit ? hit->GetNode().Path() : "nothing"));
                    }
                }
            }
        }
        return misses;
    }

    /// The longest that any machine in play still works or waits in its present state.
    float LongestWait() const {
        float longest = 0;
        for (const Ref<Station>& unit : kitchen->units) {
            const auto* machine = dynamic_cast<const Machine*>(unit.Get());
            if (machine && machine->IsInPlay()) longest = std::max(longest, machine->timeRemain);
        }
        return longest;
    }
};

// Every machine of every kitchen, at its highest upgrade, with as many slots as it can have: at work, done and burned.
TEST_F(FoodTaps, FoodTakesItsMachinesTapsWhereverItShows) {
    constexpr float kSettle = 0.4f;
    for (const int restaurant : ShippedRestaurants()) {
        SCOPED_TRACE(fmt::format("restaurant {}", restaurant));
        Open(restaurant, {.upgrade = 3});
        for (const Ref<Station>& unit : kitchen->units) {
            if (auto* machine = dynamic_cast<Machine*>(unit.Get()); machine && machine->IsInPlay()) {
                machine->FillIngredent();
            }
        }
        Run(kSettle);
        EXPECT_THAT(Misses(), IsEmpty()) << "at work";
        Run(LongestWait() + kSettle);
        EXPECT_THAT(Misses(), IsEmpty()) << "done";
        Run(LongestWait() + kSettle);
        EXPECT_THAT(Misses(), IsEmpty()) << "burned";
    }
}

// The toast stands above the toaster's body: a tap on its top serves it, and a double tap there throws burned toast
// away.
TEST_F(FoodTaps, ATapOnTheToastServesItAndADoubleTapThrowsBurnedToastAway) {
    Open(1);
    auto& toaster = kitchen->Get<CookingMachine>("Toaster1");
    const Rect body = toaster.GetNode().Get<TapArea>()->WorldBounds();
    const auto toastTop = [&] {
        const std::vector<Rect> toast = FoodPictures(toaster.GetNode());
        EXPECT_EQ(toast.size(), 1u);
        const Vec2 point = toast.empty() ? Vec2{} : toast.front().At({0.5f, 0.85f});
        EXPECT_FALSE(body.Contains(point)) << "the point lies on the toaster's body";
        return point;
    };

    Tap("Bread");
    Finish("Toaster1");
    ASSERT_EQ(toaster.state, MachineStates::Completed);
    GameFixture::Tap(toastTop());
    EXPECT_EQ(toaster.state, MachineStates::Standby);
    EXPECT_EQ(On("ToastPlate1"), 1100);

    Tap("Bread");
    Finish("Toaster1");
    Run(toaster.timeRemain + 0.1f);
    ASSERT_EQ(toaster.state, MachineStates::Burned);
    const Vec2 burned = toastTop();
    GameFixture::Tap(burned);
    EXPECT_EQ(toaster.state, MachineStates::Burned) << "a single tap";
    GameFixture::Tap(burned);
    EXPECT_EQ(toaster.state, MachineStates::Standby);
}

}  // namespace
}  // namespace game
