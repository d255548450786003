/*
 * Kill leaves a tween in the list, and Advance drops dead ones after its loop, so indices hold
 * throughout.
 */
#include "engine/tween/TweenScheduler.h"

namespace engine {

Tween& TweenScheduler::Add(Owner owner, std::string_view key) {
    return *tweens.emplace_back(std::make_unique<Tween>(std::move(owner), key));
}

void TweenScheduler::Kill(const Object* owner, std::string_view key) {
    for (const auto& tween : tweens) {
        if (tween->owner.Get() == owner && (key.empty() || tween->key == key)) tween->Kill();
    }
}

void TweenScheduler::Advance() {
    // The count is read once, so a tween added meanwhile first advances on the next call; being
    // held by pointer, tweens stay put if the vector grows.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        Tween& tween = *tweens[i];
        if (!tween.owner) tween.Kill();
        if (!tween.alive) continue;
        try {
            tween.Advance(Time::Delta(tween.clock));
        } catch (const std::exception& failure) {
            ReportFailure(tween.owner, failure);
            tween.Kill();
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->alive; });
}

}  // namespace engine
