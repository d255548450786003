#pragma once

#include <string_view>

#include "playtest/Session.h"

namespace playtest {

/// Runs commands, one a line, with # for comments. A failure names `source` and the line.
void RunScript(Session& session, std::string_view text, std::string_view source = "script");

}  // namespace playtest
