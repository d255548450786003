#pragma once

#include "engine/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace game {

using namespace engine;
using platform::Log;

}  // namespace game
