#pragma once

#include "engine/animation/Rig.h"
#include "engine/text/Text.h"
#include "game/Prelude.h"

namespace game {

/// The opening of the win panel, once the player is far enough: the piggy bank jumps in and swallows its share of
/// rubies. The win that fills it starts its offer.
class PiggyBankStep : public Component {
public:
    static bool IsDue();
    static PiggyBankStep& AddTo(Node& body);

    /// Ends by removing itself. Nothing is saved.
    Routine Play();

private:
    Ref<Rig> pigAnim;
    Ref<Text> piggyGoldBonusTxt;
};

}  // namespace game
