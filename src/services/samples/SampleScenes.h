#pragma once

namespace ORV::samples {

/// Registers the sample scenes, sets the client up and loads the main sample. Some samples delete preferences, so
/// they must never run on the game's data folder.
void StartSamples();

}  // namespace ORV::samples
