#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/GameData.h"

// A save on disk: its JSON, as the one string record of an MS-NRBF stream.
namespace game {

inline constexpr const char* kSaveFileName = "data.dat";
inline constexpr const char* kEventSaveFileName = "event_data.dat";

std::string EncodeSave(const GameData& save);

/// Throws platform::JsonError, saying what is wrong, for bytes that are not a save.
GameData DecodeSave(std::string_view bytes);

/// Nothing when the file is missing or damaged. A damaged one is reported and kept aside under another name, which
/// goes to `keptAs` if given.
std::optional<GameData> ReadSaveFile(const std::filesystem::path& path, std::filesystem::path* keptAs = nullptr);

/// Whatever happens, the file holds the old save or the new one. A failure is logged and returns false.
bool WriteSaveFile(const std::filesystem::path& path, const GameData& save);

}  // namespace game
