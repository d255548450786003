#pragma once

#include <array>

#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "game/Prelude.h"
#include "game/config/ItemType.h"

namespace game {

/// The button of one booster. A tap chooses it for the next level or drops it again, and leads to the shop when none
/// is owned.
class ItemBtnController final : public Component {
public:
    static constexpr std::array kBoosters{ItemType::Anti_OverCook, ItemType::Double_Coin, ItemType::Instant_Cook,
                                          ItemType::AutoServe};

    static ItemBtnController& AddTo(Node& parent, int itemId);

    explicit ItemBtnController(int itemId) : itemId(itemId) {}

    void OnClick();
    void OnSelectLevelChange();
    /// Points at the button if it is the recommended one, until the next tap.
    void ShowHelperHandTutorial();
    /// Starts the first-time tutorial for buying or for equipping, if one is due.
    void ShowTutorialIfDue();

    /// The player chose or dropped it.
    Signal<> changed;

private:
    void Build();
    void OnEnabled() override { StartRoutine(KeepDisplayed()); }
    Routine KeepDisplayed();
    void Display();
    void ShowTutorial(bool isEquip);
    int TutorialId(bool isEquip) const { return isEquip ? itemId : itemId + 1; }

    int itemId;
    Ref<Image> cell;
    Ref<Image> boosterImage;
    Ref<Node> lock;
    Ref<Node> tick;
    Ref<Node> recommendTag;
    Ref<Image> countBadge;
    Ref<Text> itemCount;
};

}  // namespace game
