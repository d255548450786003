/*
 * Keeps the shared count behind weak handles, so that a handle can tell its target has gone
 * without touching it.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

namespace engine {

Object::~Object() {
    if (lifeline) lifeline->alive = false;
    ReleaseLifeline(lifeline);
}

void Object::Expire() {
    if (!lifeline) lifeline = new Lifeline;
    lifeline->alive = false;
}

// The count starts at 1 for the object itself, so the first handle makes it 2.
Lifeline* Object::ShareLifeline() const {
    if (!lifeline) lifeline = new Lifeline;
    ++lifeline->holders;
    return lifeline;
}

void ReleaseLifeline(Lifeline* lifeline) {
    if (lifeline && --lifeline->holders == 0) delete lifeline;
}

void ThrowEmptyRef() {
    throw std::logic_error("followed an empty handle");
}

}  // namespace engine
