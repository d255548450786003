#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// Shared by an object and its handles; it outlives the object for as long as a handle remains.
struct Lifeline {
    int holders = 1;
    bool alive = true;
};

/// Anything that a `Ref` can point to, and so anything that can own a listener, a tween or a delayed call.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

protected:
    /// Empties every handle now, ahead of the destructor.
    void Expire();

private:
    template <class>
    friend class Ref;
    Lifeline* ShareLifeline() const;

    mutable Lifeline* lifeline = nullptr;
};

void ReleaseLifeline(Lifeline* lifeline);
[[noreturn]] void ThrowEmptyRef();

/// A weak handle. It reads as empty once its target is destroyed, and following an empty one throws instead of
/// crashing. It may be declared, copied and read while `T` is incomplete.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object)
        : target(object), lifeline(object ? static_cast<const Object*>(object)->ShareLifeline() : nullptr) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}
    Ref(const Ref& other) : target(other.target), lifeline(other.lifeline) {
        if (lifeline) ++lifeline->holders;
    }
    Ref(Ref&& other) noexcept : target(other.target), lifeline(std::exchange(other.lifeline, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(target, other.target);
        std::swap(lifeline, other.lifeline);
        return *this;
    }
    ~Ref() { ReleaseLifeline(lifeline); }

    T* Get() const { return lifeline && lifeline->alive ? target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!lifeline || !lifeline->alive) ThrowEmptyRef();
        return target;
    }

private:
    T* target = nullptr;
    Lifeline* lifeline = nullptr;
};

/// Whoever a callback belongs to: pass `this`, a node or a handle. The callback dies with it.
using Owner = Ref<const Object>;

}  // namespace engine
