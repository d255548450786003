/*
 * Locates shared modules below the install folder and looks up their entry points.
 */
#include "platform/files/Module.h"

#include <dlfcn.h>

#include <string>

#include "platform/Log.h"
#include "platform/files/Folders.h"

namespace platform {

std::filesystem::path ModuleFile(const char* name) {
    return InstallFolder() / "lib/brinehall" / (std::string(name) + ".so");
}

void* LoadModuleEntry(const std::filesystem::path& file, const char* entry, const char* without) {
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* found = module ? dlsym(module, entry) : nullptr;
    // After a failed dlopen, dlsym is not called, so dlerror still gives the reason for that first
    // failure.
    if (!found) Log::Warning("{}: {}", without, dlerror());
    return found;
}

}  // namespace platform
