#pragma once

#include <type_traits>
#include <variant>
#include <vector>

#include "game/Prelude.h"
#include "game/frame/TavrenMessageType.h"

namespace game {

/// One announcement on the bus: `{TavrenMessageType::OnFoodOrder, {foodId, position}}`. Handlers read its values by
/// position; a wrong position or kind throws.
struct Message {
    struct Value {
        Value(int number) : held(number) {}
        template <class Code>
        requires std::is_enum_v<Code> Value(Code code) : held(static_cast<int>(code)) {}
        Value(Vec3 position) : held(position) {}
        Value(Component* component) : held(Ref<Component>(component)) {}

        std::variant<int, Vec3, Ref<Component>> held;
    };

    TavrenMessageType type;
    std::vector<Value> data;

    int Int(size_t index) const { return std::get<int>(data.at(index).held); }
    Vec3 Position(size_t index) const { return std::get<Vec3>(data.at(index).held); }
    /// Null when the component is gone or is no `T`.
    template <class T>
    T* Get(size_t index) const {
        return dynamic_cast<T*>(std::get<Ref<Component>>(data.at(index).held).Get());
    }
};

/// A subscriber of the bus. Its subscriptions end when it does.
class IMessageHandle {
public:
    virtual ~IMessageHandle();
    virtual void Handle(const Message& message) = 0;
};

}  // namespace game
