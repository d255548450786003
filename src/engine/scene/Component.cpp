/*
 * Brings a component's state in line with its own switch and its node's activity, and calls the
 * matching callbacks. `Refresh` compares the state due with the present one, so calling it again
 * without a change does nothing.
 */
#include "engine/scene/Component.h"

#include "engine/core/Application.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Node.h"
#include "platform/Log.h"

namespace engine {

void Component::SetEnabled(bool enable) {
    enabled = enable;
    if (created) Refresh();
}

void Component::DestroyComponent() {
    App().GetLifecycle().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (retired) return {};
    if (!node->IsActiveInHierarchy()) {
        platform::Log::Error("{}: a routine cannot start on an inactive node", node->Path());
        return {};
    }
    return App().GetRoutines().Start(*this, std::move(routine));
}

void Component::Refresh() {
    if (!created && !retired && node->IsActiveInHierarchy()) {
        // Flags are set before their callbacks, so a nested `Refresh` does not repeat them.
        // Whether to wake is worked out after `OnCreated`, which may disable the component.
        created = true;
        Guarded(this, [this] { OnCreated(); });
    }
    const bool shouldWake = created && enabled && !retired && node->IsActiveInHierarchy();
    if (awake == shouldWake) return;
    awake = shouldWake;
    if (awake && !started) App().GetLifecycle().StartLater(*this);
    Guarded(this, [this] { awake ? OnEnabled() : OnDisabled(); });
}

void Component::Retire() {
    if (retired) return;
    // With this set, `Refresh` can only put the component to sleep, so `OnDisabled` comes before
    // `OnDestroyed`.
    retired = true;
    StopAllRoutines();
    Refresh();
    if (created) Guarded(this, [this] { OnDestroyed(); });
}

}  // namespace engine
