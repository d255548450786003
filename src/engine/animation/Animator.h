#pragma once

#include "engine/animation/AnimatorState.h"
#include "engine/core/StringMap.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one of its named states at a time on its node and that node's descendants. A state that is over leaves the
/// nodes as its last keys have them. Disabling the component holds the state where it is.
class Animator : public Component {
public:
    explicit Animator(Clock clock = Clock::Game) : clock(clock) {}

    /// The state of that name, to add tracks to.
    AnimatorState& Define(std::string name) { return states[std::move(name)]; }
    /// Shows the state at once, at `startShare` of its length, and runs it from there. An unknown name is logged.
    void Play(std::string_view name, float startShare = 0);
    bool IsPlaying() const { return playing != nullptr; }

private:
    void Update() override;
    void Show(const AnimatorState& state, float moment);

    StringMap<AnimatorState> states;
    const AnimatorState* playing = nullptr;
    Clock clock;
    float time = 0;
};

}  // namespace engine
