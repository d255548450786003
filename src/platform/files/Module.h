#pragma once

namespace platform {

/// Loads `lib/brinehall/<name>.so` below the install folder, for the rest of the run, and finds `entry` in it. Where
/// either is missing it gives null and warns "<without>: <the loader's reason>".
void* LoadModuleEntry(const char* name, const char* entry, const char* without);

}  // namespace platform
