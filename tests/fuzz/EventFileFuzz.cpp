// Any bytes as an offline event file: bad lines are skipped, and what is read can be sent unchanged.
#include <cstdlib>

#include "platform/Log.h"
#include "services/delivery/EventFiles.h"
#include "services/records/MessagePack.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    platform::Log::SetLevel(platform::Log::Level::Error);
    const ORV::EventPage page = ORV::ReadFileService::ParseLines({reinterpret_cast<const char*>(data), size}, "fuzz");
    if (ORV::FromMessagePack<ORV::EventPage>(ORV::ToMessagePack(page)) != page) std::abort();
    return 0;
}
