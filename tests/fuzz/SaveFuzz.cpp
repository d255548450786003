// Any bytes as a save file: they are refused with a JsonError, or give a save that migrates and is written back whole.
#include <cstdlib>

#include "game/config/ItemData.h"
#include "game/config/LevelData.h"
#include "game/data/SaveFile.h"
#include "platform/files/Nrbf.h"
#include "platform/json/Json.h"

namespace {

void TryToLoad(std::string_view bytes) {
    game::GameData save;
    try {
        save = game::DecodeSave(bytes);
    } catch (const platform::JsonError&) {
        return;
    }
    const game::ItemData items[] = {{.id = 1}, {.id = 2}};
    const game::LevelData levels[] = {{.id = 1}, {.id = 2}};
    save.UpdateGameData({.items = items, .levels = levels, .achievements = {{{"A"}}}});
    save.SaveGameResult(false, false);
    if (save.Level() < 1) std::abort();

    const std::string written = game::EncodeSave(save);
    if (game::EncodeSave(game::DecodeSave(written)) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TryToLoad(bytes);
    // Few inputs get past the container by chance, so each is also tried as the text inside one.
    TryToLoad(platform::EncodeNrbfString(bytes));
    return 0;
}
