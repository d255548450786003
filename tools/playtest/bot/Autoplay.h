#pragma once

#include "playtest/Session.h"

namespace playtest {

/// The bot plays the running level, following any tutorial, until a result panel or an offer shows.
void Autoplay(Session& session);
/// The same, for this long and at this pace.
void AutoplayFor(Session& session, float seconds, float tapsPerSecond);

}  // namespace playtest
