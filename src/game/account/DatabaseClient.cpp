/*
 * Compares two saves measure by measure, where one lower value is enough to lose the lead.
 */
#include "game/account/DatabaseClient.h"

#include <algorithm>
#include <array>
#include <functional>

namespace game {
namespace {

using Measures = std::array<std::int64_t, 7>;

Measures Measure(const GameData& save) {
    return {save.xp,
            save.gold,
            save.ruby,
            save.GetTotalItem(),
            save.GetTotalStars(),
            save.GetTotalIngredientLevels(),
            save.GetTotalMachineLevels()};
}

bool Covers(const Measures& one, const Measures& other) {
    return std::equal(one.begin(), one.end(), other.begin(), std::greater_equal<>());
}

}  // namespace

DatabaseClient::Lead DatabaseClient::CompareData(const game::GameData& local) const {
    const Measures inCloud = Measure(GameData);
    const Measures onDevice = Measure(local);
    // With 500 gold against 300 but 10 experience against 20, neither side covers the other, and
    // the answer is Neither, which leaves the choice to the player.
    if (Covers(onDevice, inCloud)) return Lead::LocalAhead;
    return Covers(inCloud, onDevice) ? Lead::CloudAhead : Lead::Neither;
}

}  // namespace game
