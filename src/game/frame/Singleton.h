#pragma once

#include "game/Prelude.h"

namespace game {

/// Gives a controller of which a run has one its `instance`. The first one made takes the place, and the handle empties
/// itself when that one goes. Following an empty handle throws.
///
///     class QuestController : public Singleton<QuestController> { ... };
template <class T, class Base = Component>
class Singleton : public Base {
public:
    static inline Ref<T> instance;
    static T& Instance() { return *instance; }

protected:
    template <class... Args>
    explicit Singleton(Args&&... args) : Base(std::forward<Args>(args)...) {}

    /// Takes the place if it is free, then does the base's work. An override must call this, as a rule first.
    void OnCreated() override {
        if (!instance) instance = static_cast<T*>(this);
        Base::OnCreated();
    }
};

}  // namespace game
