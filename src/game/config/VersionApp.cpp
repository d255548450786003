/*
 * Decides from two dotted version numbers whether the published Android one is ahead of the
 * installed one.
 */
#include "game/config/VersionApp.h"

#include "game/config/RecordTools.h"
#include "platform/Log.h"

namespace game {

bool VersionApp::IsNewerThan(std::string_view installed) const {
    if (androidVersion.empty()) return false;
    auto ours = SplitText(installed, '.');
    auto theirs = SplitText(androidVersion, '.');
    const size_t count = std::max(ours.size(), theirs.size());
    // Padding makes 1.2 equal to 1.2.0; comparing as numbers puts 1.10 after 1.9, which comparing
    // text would not.
    ours.resize(count, "0");
    theirs.resize(count, "0");
    for (size_t i = 0; i < count; ++i) {
        const auto our = ParseInt(ours[i]);
        const auto their = ParseInt(theirs[i]);
        if (!our || !their) {
            platform::Log::Warning("Can't Parse!!!");
            return false;
        }
        if (*our != *their) return *our < *their;
    }
    return false;
}

}  // namespace game
