#pragma once

#include <exception>

#include "engine/core/Ref.h"

namespace engine {

/// Logs an error that names the node `culprit` is or sits on.
void ReportFailure(const Object* culprit, const std::exception& failure);

/// Runs a callback. An exception that leaves it is logged, and the frame goes on.
template <class Callback>
void Guarded(const Object* culprit, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        ReportFailure(culprit, failure);
    }
}

}  // namespace engine
