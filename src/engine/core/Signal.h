#pragma once

#include <functional>
#include <list>

#include "engine/core/Guard.h"

namespace engine {

using Action = std::function<void()>;

/// An event with listeners, called in the order they connected. A listener goes when its owner does. Listeners may
/// connect and disconnect during a call; new ones first hear the next event.
template <class... Args>
class Signal {
public:
    void Connect(Owner owner, std::function<void(Args...)> callback) {
        Prune();
        listeners.push_back({std::move(owner), std::move(callback)});
    }

    void Clear() {
        for (Listener& listener : listeners) listener.owner = nullptr;
    }

    void Emit(Args... args) {
        ++depth;
        auto listener = listeners.begin();
        for (size_t left = listeners.size(); left > 0; --left, ++listener) {
            if (listener->owner) Guarded(listener->owner, [&] { listener->callback(args...); });
        }
        --depth;
    }

private:
    struct Listener {
        Owner owner;
        std::function<void(Args...)> callback;
    };

    void Prune() {
        if (depth == 0) listeners.remove_if([](const Listener& listener) { return !listener.owner; });
    }

    std::list<Listener> listeners;
    int depth = 0;
};

}  // namespace engine
