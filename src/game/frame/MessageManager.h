#pragma once

#include <map>
#include <vector>

#include "game/frame/Message.h"
#include "game/frame/Singleton.h"

namespace game {

/// The message bus: it lets the actors of a level say what happened without knowing which quest, tutorial or machine
/// is listening. The operations are static, and do nothing while there is no bus.
class MessageManager final : public Singleton<MessageManager> {
public:
    /// A handler is held at most once for each type.
    static void AddSubcriber(TavrenMessageType type, IMessageHandle& handle);
    static void RemoveSubcriber(TavrenMessageType type, IMessageHandle& handle);

    /// Calls the handlers at once, the last subscribed first. Handlers may subscribe and unsubscribe meanwhile; a new
    /// one first hears the next message.
    static void SendMessage(const Message& message);

private:
    friend class IMessageHandle;

    std::map<TavrenMessageType, std::vector<IMessageHandle*>> subcribers;
};

}  // namespace game
