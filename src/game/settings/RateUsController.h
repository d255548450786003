#pragma once

#include <vector>

#include "engine/render/Image.h"
#include "game/widgets/Panel.h"

namespace game {

/// Asks for a rating. Five stars lead to the store page; fewer ask for feedback instead.
class RateUsController final : public Panel {
public:
    /// The preference that holds the last rating given; 0 for none.
    static constexpr const char* kRatingKey = "rating";

    /// Opens the panel, unless the player has given five stars already and it is not forced.
    static void Spawn(bool forceSpawn);

    RateUsController() : Panel(UIType::RatePanel) {}

private:
    void Build() override;
    void OnClickStar(int star);
    void OnClickContinue();

    std::vector<Ref<Image>> stars;
    Ref<Node> continueBtn;
    int currentStar = 0;
};

}  // namespace game
