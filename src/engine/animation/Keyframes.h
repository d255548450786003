#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

/// A value at a moment. `ease` paces the way to it from the key before.
template <class T>
struct Keyframe {
    float time = 0;
    T value{};
    Ease ease = Ease::SineInOut;
};

/// In order of time, and never empty.
template <class T>
using Keyframes = std::vector<Keyframe<T>>;

/// The last key that `time` has reached; before the first key, that one.
template <class T>
auto KeyAt(const Keyframes<T>& keys, float time) {
    return std::upper_bound(keys.begin() + 1, keys.end(), time,
                            [](float t, const Keyframe<T>& key) { return t < key.time; }) -
           1;
}

/// Numbers and points move from key to key; anything else changes at each key.
template <class T>
T Sample(const Keyframes<T>& keys, float time) {
    const auto from = KeyAt(keys, time);
    if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vec2>) {
        if (const auto to = from + 1; to != keys.end() && time > from->time) {
            return Lerp(from->value, to->value, Eased(to->ease, (time - from->time) / (to->time - from->time)));
        }
    }
    return from->value;
}

}  // namespace engine
