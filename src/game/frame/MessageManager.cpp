/*
 * Keeps a list of plain handler pointers for each message type, in order of subscription. The
 * handler's destructor takes it out of every list, so no pointer outlives its handler.
 */
#include "game/frame/MessageManager.h"

#include <algorithm>

namespace game {
namespace {

bool Holds(const std::vector<IMessageHandle*>& handles, const IMessageHandle* handle) {
    return std::find(handles.begin(), handles.end(), handle) != handles.end();
}

}  // namespace

IMessageHandle::~IMessageHandle() {
    if (!MessageManager::instance) return;
    for (auto& [type, handles] : MessageManager::instance->subcribers) std::erase(handles, this);
}

void MessageManager::AddSubcriber(TavrenMessageType type, IMessageHandle& handle) {
    if (!instance) return;
    auto& handles = instance->subcribers[type];
    if (!Holds(handles, &handle)) handles.push_back(&handle);
}

void MessageManager::RemoveSubcriber(TavrenMessageType type, IMessageHandle& handle) {
    if (instance) std::erase(instance->subcribers[type], &handle);
}

void MessageManager::SendMessage(const Message& message) {
    if (!instance) return;
    const auto& current = instance->subcribers[message.type];
    // Walks a reversed copy, since a handler may change the list. The check against the live list
    // skips one removed or destroyed meanwhile: with A, B and C subscribed, C runs first, and if
    // it removes B, only A follows.
    for (IMessageHandle* handle : std::vector(current.rbegin(), current.rend())) {
        if (Holds(current, handle)) handle->Handle(message);
    }
}

}  // namespace game
