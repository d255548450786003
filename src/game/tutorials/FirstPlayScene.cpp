/*
 * Reads the first-play scenes from a JSON asset into a vector; an asset that cannot be read throws
 * instead of yielding an empty list.
 */
#include "game/tutorials/FirstPlayScene.h"

#include "engine/assets/Assets.h"
#include "platform/json/Json.h"

namespace game {

std::vector<FirstPlayScene> FirstPlayScene::LoadAll() {
    const auto text = App().GetAssets().ReadText("data/first_play.json");
    if (!text) throw std::runtime_error("data/first_play.json is missing");
    return platform::FromJsonText<std::vector<FirstPlayScene>>(*text);
}

}  // namespace game
