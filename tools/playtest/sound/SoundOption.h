#pragma once

#include <CLI/CLI.hpp>

#include "platform/json/JsonFwd.h"
#include "playtest/Session.h"

// `--sound FILE`: what a player hears of the game that a verb runs, as a 16-bit stereo WAV file.
namespace playtest {

void AddSoundOption(CLI::App& cli, SessionOptions& options);
/// A recording holds one game: the verbs that play many at once in several processes cannot make one.
void CheckSoundOption(const CLI::App& cli, const SessionOptions& options);
/// Completes the recording of `session`, if it made one, and reports on it in `result`.
void AddSoundReport(Session& session, platform::Json& result);

}  // namespace playtest
