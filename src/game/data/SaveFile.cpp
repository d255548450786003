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
    return LoadRecordFile<GameData>(path, keptAs);
}

bool WriteSaveFile(const std::filesystem::path& path, const GameData& save) {
    return WriteFile(path, EncodeSave(save));
}

}  // namespace game
