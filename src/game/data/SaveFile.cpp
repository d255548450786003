#include "game/data/SaveFile.h"

#include "platform/files/Files.h"
#include "platform/files/Nrbf.h"
#include "platform/json/Json.h"

namespace game {

using namespace platform;

std::string EncodeSave(const GameData& save) {
    return EncodeNrbfString(ToJsonText(save));
}

GameData DecodeSave(std::string_view bytes) {
    const auto text = DecodeNrbfString(bytes);
    if (!text) throw JsonError("it does not hold one whole text");
    const Json json = ParseJson(*text);
    if (!json.is_object()) throw JsonError("expected an object");
    return FromJson<GameData>(json);
}

std::optional<GameData> ReadSaveFile(const std::filesystem::path& path) {
    if (!FileExists(path)) return std::nullopt;
    try {
        const auto bytes = ReadFile(path);
        if (!bytes) throw JsonError("it cannot be read");
        return DecodeSave(*bytes);
    } catch (const JsonError& error) {
        KeepAside(path, error.what());
        return std::nullopt;
    }
}

bool WriteSaveFile(const std::filesystem::path& path, const GameData& save) {
    return WriteFile(path, EncodeSave(save));
}

}  // namespace game
