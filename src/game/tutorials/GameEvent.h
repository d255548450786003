#pragma once

#include <string>

#include "game/frame/Message.h"

namespace game {

/// A first-time tutorial that waits for one kind of message. A subclass shows its panel from `Handle` when the message
/// fits, and then calls `Complete`; the save remembers that, so it never shows again.
class GameEvent : public IMessageHandle {
public:
    const std::string name;  ///< Names the file in which older versions kept its completion.
    const int id;
    const TavrenMessageType messageType;
    bool isCompleted = false;

    GameEvent(std::string name, int id, TavrenMessageType messageType)
        : name(std::move(name)), id(id), messageType(messageType) {}

    virtual void Reset() { isCompleted = false; }
    /// Takes the completion from the save, or else from an older version's file.
    virtual void LoadFromJson();
    /// Puts a new completion in the save, and saves to the cloud too.
    void SaveToJson() const;

    void Register();
    /// Stores a completion and stops listening.
    void UnRegister();

    /// Orders events by id, after no event.
    int CompareTo(const GameEvent* other) const { return other ? (id > other->id) - (id < other->id) : 1; }

protected:
    void Complete();
};

}  // namespace game
