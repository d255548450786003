/*
 * Animates a short-lived icon on the flights canvas: out to a random spot near its source, then to
 * the target's place as it was at launch, where it is destroyed and the callback runs.
 */
#include "game/menu/FlyingProp.h"

#include "game/widgets/Basics.h"
#include "game/widgets/effects/Effects.h"

namespace game {

namespace {

constexpr float kPropSize = 84;
constexpr float kSpreadSeconds = 0.06f;

}  // namespace

void FlyingProp::Launch(Vec3 from, const Node& target, Action onArrival) const {
    Node& prop = ui::AddIcon(ui::FlightsCanvas(), sprite, kPropSize).GetNode().SetWorldPosition(from.XY());
    RandomStream& chance = Random::Cosmetic();
    const Vec2 offset{chance.Range(-scatter, scatter), chance.Range(-scatter, scatter)};
    // A shop inside a level opens while the game's clock stands still.
    Animate(prop)
        .On(Time::Scale() == 0 ? Clock::Real : Clock::Game)
        .MoveTo(prop, WorldToCanvas(from.XY() + offset), scatterSeconds, Ease::QuintOut)
        .MoveTo(prop, WorldToCanvas(target.WorldPosition().XY()), homeSeconds, Ease::QuadIn)
        .Call([&prop, onArrival = std::move(onArrival)] {
            prop.Destroy();
            if (onArrival) onArrival();
        });
}

void FlyingProp::LaunchSpread(int count, Vec3 from, const Node& target) const {
    // Works on a copy, as both times grow with each launch. With the default times the third prop
    // takes 0.75 + 0.12 = 0.87 seconds out and 0.45 + 0.12 = 0.57 home.
    FlyingProp prop = *this;
    for (int i = 0; i < count; ++i) {
        prop.Launch(from, target);
        prop.scatterSeconds += kSpreadSeconds;
        prop.homeSeconds += kSpreadSeconds;
    }
}

}  // namespace game
