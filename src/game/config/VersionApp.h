#pragma once

#include <string>
#include <string_view>

namespace game {

/// The newest published versions of the game.
struct VersionApp {
    std::string androidVersion;
    std::string iosVersion;

    /// Compares number by number, a missing one counting as 0. False if none is published or one is unreadable.
    bool IsNewerThan(std::string_view installed) const;

    void Fields(auto& field) {
        field("androidVersion", androidVersion);
        field("iosVersion", iosVersion);
    }
};

/// How the menu tells the player of a newer version.
struct NewUpdateData {
    bool show = true;
    bool obligatory = true;

    void Fields(auto& field) {
        field("show", show);
        field("obligatory", obligatory);
    }
};

}  // namespace game
