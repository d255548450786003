#pragma once

#include "game/frame/Singleton.h"

namespace game {

// TODO(unbuilt): sign-in and the cloud copy.
class DatabaseController final : public Singleton<DatabaseController> {
public:
    void PostData() {}
};

}  // namespace game
