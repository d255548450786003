/*
 * Builds still pictures for the layouts by looking up sprites from a station's data or its food id
 * and attaching them to nodes.
 */
#include "game/kitchen/layouts/LevelPictures.h"

#include "game/kitchen/KitchenContext.h"
#include "game/kitchen/Station.h"

namespace game {

MachineSpriteController::MachineSpriteController(const StationData& data, std::string_view ending) {
    SetSprite(StationSprite(data, ending));
}

void CaiLyMachine::OnCreated() {
    AddPicture(GetNode(), "Cup", IngredientSprite(data.foodId, "_raw"));
    AddPicture(GetNode(), "Stream", StationSprite(data, "_pour"));
}

}  // namespace game
