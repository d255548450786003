#pragma once

#include "playtest/Progress.h"
#include "playtest/Session.h"

namespace playtest {

/// Opens a level in its first-play scene and taps where the hand points, after a stray tap and the back key before each
/// hint. Fails unless every guest of the lesson has been served when it ends.
void FollowFirstPlay(Session& session, LevelName level);

}  // namespace playtest
