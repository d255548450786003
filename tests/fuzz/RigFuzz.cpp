// Any bytes as a rig file: it is refused, or every index in it is one that playing and drawing can follow.
#include <cstdlib>
#include <stdexcept>

#include "engine/animation/RigData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    try {
        const auto rig = engine::RigData::Parse({reinterpret_cast<const char*>(data), size});
        const auto parts = static_cast<float>(rig.skins.at(rig.firstSkin).sprites.size());
        for (const auto& clip : rig.clips) {
            for (const auto& [channel, keys] : clip.second.timelines) {
                if (channel >= rig.neutral.size() || keys.empty()) std::abort();
                if (channel >= rig.PartChannel(0) && keys.back().value >= parts) std::abort();
            }
        }
    } catch (const std::runtime_error&) {
    }
    return 0;
}
