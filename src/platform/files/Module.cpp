#include "platform/files/Module.h"

#include <dlfcn.h>

#include <string>

#include "platform/Log.h"
#include "platform/files/Folders.h"

namespace platform {

void* LoadModuleEntry(const char* name, const char* entry, const char* without) {
    const std::string file = (InstallFolder() / "lib/brinehall" / (std::string(name) + ".so")).string();
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* found = module ? dlsym(module, entry) : nullptr;
    if (!found) Log::Warning("{}: {}", without, dlerror());
    return found;
}

}  // namespace platform
