#pragma once

#include <filesystem>

namespace platform {

/// `lib/brinehall/<name>.so` below the install folder.
std::filesystem::path ModuleFile(const char* name);

/// Loads a module for the rest of the run, and finds `entry` in it. Where either is missing it gives null and warns
/// "<without>: <the loader's reason>".
void* LoadModuleEntry(const std::filesystem::path& file, const char* entry, const char* without);

}  // namespace platform
