/*
 * Gives the layouts their shared tools: finding a station's units through the kitchen above the
 * node, showing some of them, and adding locks and bases.
 */
#include "game/kitchen/layouts/StationLayout.h"

#include "game/kitchen/Kitchen.h"
#include "game/kitchen/KitchenContext.h"

namespace game {

std::vector<Ref<Station>> StationLayout::Units(std::string_view station) const {
    return GetNode().GetInParents<Kitchen>()->UnitsOf<Station>(station);
}

void StationLayout::ShowFirst(const std::vector<Ref<Station>>& units, int count) {
    // With a count of 2 and three units, the tests see 2, 1 and 0, so the third is hidden.
    for (const auto& unit : units) unit->GetNode().SetActive(count-- > 0);
}

void StationLayout::AddLock(size_t unit) const {
    constexpr Color kGreyed{0.62f, 0.6f, 0.6f, 1};
    Node& lock = GetNode().AddChild("Lock").SetPosition(OnWorktop(data.at.at(unit)));
    for (const char* ending : {"", "_front"}) AddPicture(lock, "Machine", StationSprite(data, ending)).SetTint(kGreyed);
    AddPicture(lock, "Padlock", GetSprite("kitchens/common/padlock")).GetNode().SetZ(-3);
}

Node& StationLayout::AddBase(const char* name) const {
    constexpr float kBaseDepth = 8.8f;
    // A station without a base position needs at least one place, since the first stands in.
    return GetNode().AddChild(name).SetPosition(Vec3{data.base.value_or(data.at.front()), kBaseDepth});
}

}  // namespace game
