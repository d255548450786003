#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class Node;

/// A behaviour on a node, made with `node.Add<T>(arguments)`. Its constructor only stores arguments: the node is
/// known from `OnCreated` on. A component on an inactive node hears nothing until the node is first activated.
class Component : public Object {
public:
    Node& GetNode() const { return *node; }

    /// A disabled component gets no updates, is not drawn and takes no taps. Its routines go on.
    void SetEnabled(bool enable);
    /// Enabled, on a node that is active all the way up.
    bool IsActiveAndEnabled() const { return awake; }
    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

    /// Runs `routine` up to its first wait. It stops when the node is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch; }

protected:
    /// Once, inside the call that adds the component to an active node or first activates its node.
    virtual void OnCreated() {}
    /// At every showing.
    virtual void OnEnabled() {}
    /// Once, after the creating call has returned and before the first update.
    virtual void OnStarted() {}
    virtual void OnDisabled() {}
    /// Only for a component that was created. Handles to it and its node still work here.
    virtual void OnDestroyed() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    /// Among components that wake or start together, lower goes first; equals go in tree order.
    virtual int StartOrder() const { return 0; }

private:
    friend class Lifecycle;
    friend class Node;
    friend class RoutineTask;

    enum Phase : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };

    // A component that does not override one of these takes itself off that list at the first call.
    virtual void FixedUpdate() { phases &= ~kFixedUpdate; }
    virtual void Update() { phases &= ~kUpdate; }
    /// After the frame's updates, routines and tweens.
    virtual void LateUpdate() { phases &= ~kLateUpdate; }

    /// Runs whichever of created, enabled and disabled is due.
    void Refresh();
    void Retire();

    Node* node = nullptr;
    unsigned routineEpoch = 0;
    std::uint8_t phases = kFixedUpdate | kUpdate | kLateUpdate;
    bool enabled = true;
    bool created = false;
    bool awake = false;
    bool started = false;
    bool retired = false;
};

}  // namespace engine
