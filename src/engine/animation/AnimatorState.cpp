/*
 * Builds a state out of tracks, each a function that samples its keys at a given time and sets one
 * property of a node. The typed calls differ only in the setter they pass to Add, which also
 * stretches the state to its latest key.
 */
#include "engine/animation/AnimatorState.h"

#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace engine {

// The track takes a copy of `target`, so a later On leaves earlier tracks where they were. Tracks
// ending at 0.3 s and 0.5 s make a state of 0.5 s, in which the shorter one holds its last value.
// Empty keys are dropped here because Sample needs at least one.
template <class T, class Setter>
AnimatorState& AnimatorState::Add(Keyframes<T> keys, Setter set) {
    if (keys.empty()) return *this;
    duration = std::max(duration, keys.back().time);
    tracks.push_back(
        {target, [keys = std::move(keys), set](Node& node, float time) { set(node, Sample(keys, time)); }});
    return *this;
}

AnimatorState& AnimatorState::On(std::string path) {
    target = std::move(path);
    return *this;
}

AnimatorState& AnimatorState::Position(Keyframes<Vec2> keys) {
    return Add(std::move(keys), [](Node& node, Vec2 point) { node.SetPosition(point); });
}

AnimatorState& AnimatorState::Scale(Keyframes<float> keys) {
    return Add(std::move(keys), [](Node& node, float factor) { node.SetScale(factor); });
}

AnimatorState& AnimatorState::ScaleXY(Keyframes<Vec2> keys) {
    return Add(std::move(keys), [](Node& node, Vec2 factors) { node.SetScale(factors); });
}

AnimatorState& AnimatorState::Rotation(Keyframes<float> keys) {
    return Add(std::move(keys), std::mem_fn(&Node::SetRotation));
}

AnimatorState& AnimatorState::Alpha(Keyframes<float> keys) {
    return Add(std::move(keys), std::mem_fn(&Node::SetAlpha));
}

AnimatorState& AnimatorState::Active(Keyframes<bool> keys) {
    return Add(std::move(keys), std::mem_fn(&Node::SetActive));
}

// Names are looked up once, as the state is defined, and not in each frame. Sample does not blend
// pointers, so the picture switches at each key.
AnimatorState& AnimatorState::Sprites(const Keyframes<std::string>& keys) {
    Keyframes<const Sprite*> sprites;
    for (const auto& key : keys) sprites.push_back({key.time, GetSprite(key.value)});
    return Add(std::move(sprites),
               [](Node& node, const Sprite* sprite) { Ref<Image>(node.Get<Image>())->SetSprite(sprite); });
}

AnimatorState& AnimatorState::Loop() {
    loops = true;
    return *this;
}

AnimatorState& AnimatorState::Then(std::string state) {
    next = std::move(state);
    return *this;
}

}  // namespace engine
