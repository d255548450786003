#pragma once

#include <optional>

#include "services/core/ORVSettings.h"

namespace ORV {

/// Starts the client around the application's first scene.
class ORVInitialization {
public:
    /// Connects the two load hooks below. Call it before the application starts.
    static void Install();

    /// Before the first scene: creates the persistent "ORVObject" and hands it the settings.
    static void LoadSettings();
    /// After the first scene: fetches the configuration and logs in, if the settings ask for that.
    static void OnRuntimeInitialized();

    /// Read once; null when the game ships none.
    static const ORVSettings* OrvSettings();

private:
    std::optional<ORVSettings> _orvSettings;
    bool _initialized = false;
};

}  // namespace ORV
