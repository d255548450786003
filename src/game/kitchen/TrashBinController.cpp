/*
 * Shows the bin and plays its lid and sound when food is thrown away. TossTrash also tells the
 * level about the food, and sends a violation message when the level forbids tossing. Without a
 * GameController just the sound and the lid remain.
 */
#include "game/kitchen/TrashBinController.h"

#include "game/config/LevelData.h"
#include "game/frame/MessageManager.h"
#include "game/kitchen/KitchenContext.h"
#include "game/level/GameController.h"

namespace game {

void TrashBinController::OnCreated() {
    constexpr Vec2 kHinge{-0.62, 0.32};
    Station::OnCreated();
    tossTimeStamp = Time::Now();
    const auto addPart = [this](const char* name, const char* ending, const char* standard) -> Node& {
        // A kitchen's own bin art wins over the common one, for the can and the lid separately.
        const Sprite* own = StationSprite(data, ending);
        return AddPicture(GetNode(), name, own ? own : GetSprite(standard)).GetNode();
    };
    addPart("Can", "", "kitchens/common/bin");
    lid = addPart("Lid", "_lid", "kitchens/common/bin_lid").SetPosition(kHinge);
}

void TrashBinController::TossTrash(int foodId) {
    constexpr float kReportGapSeconds = 0.25f;
    constexpr float kOpenDegrees = 55;
    GameController* gameController = Find<GameController>();
    const bool isForbidden = CurrentLevel().ConditionType() == ConditionCode::NoToss;
    // Tosses in quick succession count as one violation. With a report at 1.0 s, a toss at 1.1 s
    // is passed over and leaves the stamp alone, so one at 1.3 s is reported again.
    // OnPlayerThrowFood is still called for all of them.
    if (isForbidden && gameController && gameController->isPlaying && Time::Now() - tossTimeStamp > kReportGapSeconds) {
        tossTimeStamp = Time::Now();
        MessageManager::SendMessage({TavrenMessageType::OnConditionViolate,
                                     {static_cast<int>(ConditionCode::NoToss), GetNode().WorldPosition(), this}});
    }
    PlaySound("sfx/bin");
    if (gameController) gameController->OnPlayerThrowFood(foodId);
    Animate(this, "on").RotateTo(lid, kOpenDegrees, 0.12f).Wait(0.1f).RotateTo(lid, 0, 0.3f, Ease::BounceOut);
}

}  // namespace game
