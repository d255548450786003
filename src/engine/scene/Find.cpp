/*
 * Answers searches by type and by name from the indexes that the application's `Lifecycle` keeps.
 */
#include "engine/scene/Find.h"

#include "engine/core/Application.h"
#include "engine/scene/Lifecycle.h"

namespace engine {

const std::vector<Ref<Component>>& ComponentsOfType(const std::type_info& type, bool (*test)(const Component&)) {
    return App().GetLifecycle().OfType(type, test);
}

Node* FindNode(std::string_view name) {
    return App().GetLifecycle().Named(name);
}

}  // namespace engine
