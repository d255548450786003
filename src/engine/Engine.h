#pragma once

// The parts of the engine that nearly every component uses.
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"
#include "engine/scene/Find.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
