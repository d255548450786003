#pragma once

#include <functional>
#include <string>

#include "engine/animation/Keyframes.h"

namespace engine {

class Node;

/// One named movement of an `Animator`. It lasts until its latest key. Its calls chain, and each track goes to the
/// node that `On` named last, at first the animator's own:
///
///     animator.Define("Appear").Scale({{0, 0}, {0.3f, 1, Ease::BackOut}}).On("Glow").Alpha({{0, 1}, {0.5f, 0}});
class AnimatorState {
public:
    /// A descendant, by its path from the animator's node.
    AnimatorState& On(std::string path);
    AnimatorState& Position(Keyframes<Vec2> keys);
    AnimatorState& Scale(Keyframes<float> keys);
    AnimatorState& ScaleXY(Keyframes<Vec2> keys);
    AnimatorState& Rotation(Keyframes<float> keys);
    AnimatorState& Alpha(Keyframes<float> keys);
    AnimatorState& Active(Keyframes<bool> keys);
    /// For a node with an `Image`.
    AnimatorState& Sprites(const Keyframes<std::string>& keys);

    AnimatorState& Loop();
    /// The state to play when this one is over.
    AnimatorState& Then(std::string state);

private:
    friend class Animator;

    struct Track {
        std::string path;
        std::function<void(Node& node, float time)> apply;
    };

    template <class T, class Setter>
    AnimatorState& Add(Keyframes<T> keys, Setter set);

    std::vector<Track> tracks;
    std::string target;
    std::string next;
    float duration = 0;
    bool loops = false;
};

}  // namespace engine
