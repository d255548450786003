#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/GameData.h"

// A save on disk: its JSON, as the one string record of an MS-NRBF stream.
namespace game {

inline constexpr const char* kSaveFileName = "data.dat";
inline constexpr const char* kEventSaveFileName = "event_data.dat";

/// The marks of claims that grant once: preferences whose values the save carries too, after the record's own members,
/// so that a prize and the mark that keeps it from being paid again reach the disk in one write.
struct ClaimMarks {
    std::map<std::string, int> ints;
    std::map<std::string, std::string> texts;
    /// A digest of the names of the marks that the game kept: where they are the marks that it keeps now, one that
    /// the save does not hold was not set.
    std::string kept;

    bool operator==(const ClaimMarks&) const = default;

    void Fields(auto& field) {
        field("ints", ints);
        field("texts", texts);
        field("kept", kept);
    }
};

/// The marks go in when given.
std::string EncodeSave(const GameData& save, const ClaimMarks* marks = nullptr);

/// Throws platform::JsonError, saying what is wrong, for bytes that are not a save. A save without marks, as an older
/// game wrote, leaves `marks` empty.
GameData DecodeSave(std::string_view bytes, std::optional<ClaimMarks>* marks = nullptr);

/// Nothing when the file is missing or damaged. A damaged one is reported and kept aside under another name, which
/// goes to `keptAs` if given.
std::optional<GameData> ReadSaveFile(const std::filesystem::path& path, std::filesystem::path* keptAs = nullptr,
                                     std::optional<ClaimMarks>* marks = nullptr);

/// Whatever happens, the file holds the old save or the new one. A failure is logged and returns false.
bool WriteSaveFile(const std::filesystem::path& path, const GameData& save);

}  // namespace game
