#pragma once

#include <typeinfo>

#include "engine/scene/Node.h"

// Searches of all loaded scenes. They see active nodes only, oldest first, through an index.
namespace engine {

const std::vector<Ref<Component>>& ComponentsOfType(const std::type_info& type, bool (*test)(const Component&));

template <class T>
const std::vector<Ref<Component>>& ComponentsOfType() {
    return ComponentsOfType(typeid(T), [](const Component& any) { return dynamic_cast<const T*>(&any) != nullptr; });
}

/// The first component that is a `T`, or null.
template <class T>
T* Find() {
    for (const Ref<Component>& component : ComponentsOfType<T>()) {
        if (component->GetNode().IsActiveInHierarchy()) return static_cast<T*>(component.Get());
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> found;
    for (const Ref<Component>& component : ComponentsOfType<T>()) {
        if (component->GetNode().IsActiveInHierarchy()) found.emplace_back(static_cast<T*>(component.Get()));
    }
    return found;
}

/// The first node with this name, or null.
Node* FindNode(std::string_view name);

}  // namespace engine
