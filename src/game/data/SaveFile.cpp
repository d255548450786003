#include "game/data/SaveFile.h"

#include "platform/files/RecordFile.h"

namespace game {

using namespace platform;

std::string EncodeSave(const GameData& save) {
    return EncodeNrbfString(ToJsonText(save));
}

GameData DecodeSave(std::string_view bytes) {
    return DecodeRecord<GameData>(bytes);
}

std::optional<GameData> ReadSaveFile(const std::filesystem::path& path, std::filesystem::path* keptAs) {
    if (!FileExists(path)) return std::nullopt;
    try {
        std::string problem;
        const std::optional<std::string> bytes = ReadFile(path, kLargestDataFile, problem);
        if (!bytes) throw JsonError(problem);
        return DecodeSave(*bytes);
    } catch (const JsonError& error) {
        const auto aside = KeepAside(path, error.what());
        if (aside && keptAs) *keptAs = *aside;
        return std::nullopt;
    }
}

bool WriteSaveFile(const std::filesystem::path& path, const GameData& save) {
    return WriteFile(path, EncodeSave(save));
}

}  // namespace game
