/*
 * Finds the node by casting, component first; a null culprit, or an object that is neither, is
 * logged as "callback" instead of a path.
 */
#include "engine/core/Guard.h"

#include "engine/scene/Node.h"
#include "platform/Log.h"

namespace engine {

void ReportFailure(const Object* culprit, const std::exception& failure) {
    const auto* component = dynamic_cast<const Component*>(culprit);
    const auto* node = component ? &component->GetNode() : dynamic_cast<const Node*>(culprit);
    platform::Log::Error("{}: {}", node ? node->Path() : "callback", failure.what());
}

}  // namespace engine
