/*
 * Moves one playhead over the current state: Play chooses the state and shows it at once, Update
 * moves the time on, and Show applies each track at that moment. A null `playing` means that
 * nothing runs and the nodes stay as last set.
 */
#include "engine/animation/Animator.h"

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/scene/Node.h"

namespace engine {

void Animator::Play(std::string_view name, float startShare) {
    const auto state = states.find(name);
    if (state == states.end()) return App().GetAssets().ReportMissing("animator state", name);
    playing = &state->second;
    time = playing->duration * startShare;
    Show(*playing, time);
}

void Animator::Update() {
    if (!playing) return;
    const AnimatorState& state = *playing;
    time += Time::Delta(clock);
    // 1.3 s into a loop of 1 s becomes 0.3 s, so such a loop is never over.
    if (state.loops && state.duration > 0) time = std::fmod(time, state.duration);
    const bool isOver = time >= state.duration;
    // Cleared before Show, so that a Play called while the last keys are applied is kept: `next`
    // starts only if nothing is playing by then.
    if (isOver) playing = nullptr;
    Show(state, time);
    if (isOver && !playing && !state.next.empty()) Play(state.next);
}

void Animator::Show(const AnimatorState& state, float moment) {
    for (const AnimatorState::Track& track : state.tracks) {
        if (Node* node = track.path.empty() ? &GetNode() : GetNode().FindChild(track.path)) {
            track.apply(*node, moment);
        } else {
            App().GetAssets().ReportMissing("animated node", track.path);
        }
    }
}

}  // namespace engine
