/*
 * Builds a tween as a list of timed legs and plays them against one elapsed time. The calls that
 * add a leg end in AddLeg, which fixes its start. Advance adds a step of time, has PlayLegs call
 * the legs that are due, and then ends the tween or rewinds it for another play. The free
 * functions go through the application's scheduler.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Application.h"
#include "engine/tween/TweenScheduler.h"

namespace engine {
namespace {

// In seconds. Summed frame times can fall a hair short of a leg's end, which would cost it another
// frame.
constexpr float kTolerance = 1e-5f;

}  // namespace

Tween& Tween::On(Clock newClock) {
    clock = newClock;
    return *this;
}

Tween& Tween::Loop(int times) {
    playsLeft = times;
    return *this;
}

Tween& Tween::With() {
    // A first leg has nothing to join, and AddLeg reads `legs.back()` when this is set.
    joinNext = !legs.empty();
    return *this;
}

Tween& Tween::AddLeg(float seconds, Ease ease, std::function<void(float, bool)> apply) {
    // After a leg of 0.1 s joined by one of 0.3 s, the next starts at 0.3. Starts never decrease,
    // which PlayLegs relies on.
    const float start = std::exchange(joinNext, false) ? legs.back().start : length;
    legs.push_back({start, std::max(seconds, 0.f), ease, std::move(apply)});
    length = std::max(length, start + seconds);
    return *this;
}

Tween& Tween::Wait(float seconds) {
    return AddLeg(seconds, Ease::Linear, nullptr);
}

Tween& Tween::Call(Action action) {
    return AddLeg(0, Ease::Linear, [action = std::move(action)](float, bool) {
        if (action) action();
    });
}

Tween& Tween::Run(float seconds, Ease ease, std::function<void(float)> apply) {
    return AddLeg(seconds, ease, [apply = std::move(apply)](float progress, bool) { apply(progress); });
}

template <class T>
Tween& Tween::Change(Ref<Node> node, T (Node::*get)() const, Node& (Node::*set)(T), T to, float seconds, Ease ease) {
    return AddLeg(seconds, ease, [=, node = std::move(node), from = T{}](float progress, bool isFirst) mutable {
        if (!node) return;
        // Read when the leg first plays, so it picks up where earlier legs left the node. Each
        // play of a loop reads it anew.
        if (isFirst) from = (*node.*get)();
        (*node.*set)(progress == 1 ? to : Lerp(from, to, progress));
    });
}

Tween& Tween::MoveTo(Ref<Node> node, Vec2 position, float seconds, Ease ease) {
    return Change<Vec2>(std::move(node), &Node::Position, &Node::SetPosition, position, seconds, ease);
}

Tween& Tween::MoveToWorld(Ref<Node> node, Vec3 position, float seconds, Ease ease) {
    return Change<Vec3>(std::move(node), &Node::WorldPosition, &Node::SetWorldPosition, position, seconds, ease);
}

Tween& Tween::ScaleTo(Ref<Node> node, Vec2 scale, float seconds, Ease ease) {
    return Change<Vec2>(std::move(node), &Node::Scale, &Node::SetScale, scale, seconds, ease);
}

Tween& Tween::ScaleTo(Ref<Node> node, float scale, float seconds, Ease ease) {
    return ScaleTo(std::move(node), Vec2{scale, scale}, seconds, ease);
}

Tween& Tween::RotateTo(Ref<Node> node, float degrees, float seconds, Ease ease) {
    return Change<float>(std::move(node), &Node::Rotation, &Node::SetRotation, degrees, seconds, ease);
}

Tween& Tween::FadeTo(Ref<Node> node, float alpha, float seconds, Ease ease) {
    return Change<float>(std::move(node), &Node::Alpha, &Node::SetAlpha, alpha, seconds, ease);
}

void Tween::Advance(float seconds) {
    elapsed += seconds;
    PlayLegs();
    if (elapsed + kTolerance < length) return;
    if (playsLeft != kForever && --playsLeft <= 0) return Kill();
    // The surplus carries over: with a length of 1, 1.03 becomes 0.03. The tolerance can let a
    // play end just short of `length`, hence the max, and fmod by 0 would give NaN.
    elapsed = length > 0 ? std::fmod(std::max(elapsed - length, 0.f), length) : 0;
    for (Leg& leg : legs) leg.begun = leg.done = false;
}

void Tween::PlayLegs() {
    for (Leg& leg : legs) {
        const float into = elapsed + kTolerance - leg.start;
        // Checked before each leg, since a callback may kill the tween. Later legs start no
        // earlier, so the first that is not due ends the pass.
        if (!alive || into < 0) return;
        if (leg.done) continue;
        leg.done = into >= leg.seconds;
        // A leg that is not done lasts longer than 0, so the division holds. One that a long step
        // skips over still gets a single call, at 1.
        const float progress = leg.done ? 1 : Eased(leg.ease, (elapsed - leg.start) / leg.seconds);
        if (leg.apply) leg.apply(progress, !std::exchange(leg.begun, true));
    }
}

Tween& Animate(Owner owner, std::string_view key) {
    // An empty key would kill all the owner's tweens.
    if (!key.empty()) KillTweens(owner, key);
    return App().GetTweens().Add(std::move(owner), key);
}

void KillTweens(const Owner& owner, std::string_view key) {
    App().GetTweens().Kill(owner, key);
}

Tween& After(Owner owner, float seconds, Action action) {
    return Animate(std::move(owner)).Wait(seconds).Call(std::move(action));
}

Tween& AfterReal(Owner owner, float seconds, Action action) {
    return After(std::move(owner), seconds, std::move(action)).RealTime();
}

// The handle is taken by value because the coroutine runs on after the call has returned.
Routine Finished(Ref<Tween> tween) {
    while (tween) co_await NextFrame();
}

}  // namespace engine
