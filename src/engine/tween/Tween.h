#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"

namespace engine {

/// A sequence of timed changes, built by chaining and played from the frame it is made in:
///
///     Animate(node, "pop").ScaleTo(node, 1.2f, 0.1f).With().FadeTo(node, 1, 0.1f).ScaleTo(node, 1, 0.2f).Call(done);
///
/// It dies with its owner, and a leg whose node is gone is skipped. Keep a `Ref<Tween>` to kill it or wait for it;
/// the handle empties when the tween ends.
class Tween : public Object {
public:
    static constexpr int kForever = -1;

    Tween(Owner owner, std::string_view key) : owner(std::move(owner)), key(key) {}

    /// Plays on real time, so that it goes on while the time scale is 0.
    Tween& RealTime() { return On(Clock::Real); }
    Tween& On(Clock newClock);
    /// Plays the whole sequence this many times.
    Tween& Loop(int times = kForever);

    /// Makes the next leg start together with the one before it, rather than after all before it.
    Tween& With();
    Tween& Wait(float seconds);
    Tween& Call(Action action);
    /// Calls `apply` with the eased progress, 0 to 1.
    Tween& Run(float seconds, Ease ease, std::function<void(float)> apply);

    /// Takes a number, a vector or a colour from one value to another.
    template <class T, class Setter>
    Tween& Value(T from, std::type_identity_t<T> to, float seconds, Ease ease, Setter set) {
        return Run(seconds, ease, [=](float t) { set(t == 1 ? to : static_cast<T>(Lerp(from, to, t))); });
    }

    // These start from whatever the node has when the leg begins.
    Tween& MoveTo(Ref<Node> node, Vec2 position, float seconds, Ease ease = Ease::QuadOut);
    Tween& MoveToWorld(Ref<Node> node, Vec3 position, float seconds, Ease ease = Ease::QuadOut);
    Tween& ScaleTo(Ref<Node> node, Vec2 scale, float seconds, Ease ease = Ease::QuadOut);
    Tween& ScaleTo(Ref<Node> node, float scale, float seconds, Ease ease = Ease::QuadOut);
    Tween& RotateTo(Ref<Node> node, float degrees, float seconds, Ease ease = Ease::QuadOut);
    Tween& FadeTo(Ref<Node> node, float alpha, float seconds, Ease ease = Ease::Linear);

    /// Stops where it is; nothing more is called.
    void Kill() {
        Expire();
        alive = false;
    }
    /// Steps by hand.
    void Advance(float seconds);

private:
    friend class TweenScheduler;

    struct Leg {
        float start;
        float seconds;
        Ease ease;
        std::function<void(float progress, bool isFirst)> apply;
        bool begun = false;
        bool done = false;
    };

    Tween& AddLeg(float seconds, Ease ease, std::function<void(float, bool)> apply);
    template <class T>
    Tween& Change(Ref<Node> node, T (Node::*get)() const, Node& (Node::*set)(T), T to, float seconds, Ease ease);
    void PlayLegs();

    Owner owner;
    std::string key;
    std::vector<Leg> legs;
    Clock clock = Clock::Game;
    float length = 0;
    float elapsed = 0;
    int playsLeft = 1;
    bool joinNext = false;
    bool alive = true;
};

/// Starts a tween. One with a key replaces the owner's running tween of the same key.
Tween& Animate(Owner owner, std::string_view key = {});
/// Kills the owner's tween of this key, or all of its tweens and delayed calls when no key is given.
void KillTweens(const Owner& owner, std::string_view key = {});

/// Delayed calls. Unlike routines, they also run while their owner is inactive.
Tween& After(Owner owner, float seconds, Action action);
Tween& AfterReal(Owner owner, float seconds, Action action);

/// Waits until a tween has ended, in whatever way.
Routine Finished(Ref<Tween> tween);

}  // namespace engine
