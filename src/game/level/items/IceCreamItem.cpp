/*
 * Shows the ice cream stock and, when called for a customer, sends one over.
 * CanUseIceCreamToCustomer decides and spends at once, then Deliver plays the flight and tells the
 * customer.
 */
#include "game/level/items/IceCreamItem.h"

#include "game/analytics/FirebaseTrackings.h"
#include "game/data/DataController.h"
#include "game/frame/AudioController.h"
#include "game/level/GameController.h"
#include "game/level/LevelContext.h"
#include "game/level/customers/CustomerController.h"
#include "game/level/items/StockBadge.h"
#include "game/widgets/Widgets.h"

namespace game {
namespace {

constexpr int kItem = ItemType::IceCream;
constexpr float kIconSize = 92;
constexpr float kFlightSeconds = 0.5f;
constexpr float kEffectSeconds = 0.25f;
constexpr Vec3 kMouth{0, 1.5f, 0};

}  // namespace

void IceCreamItem::OnCreated() {
    Node& node = GetNode().SetSize({kIconSize, kIconSize}).SetPosition(Vec2{-902, 366});
    ui::AddIcon(node, "level/play/item_dish", kIconSize);
    ui::AddIcon(node, ItemLook(kItem).Icon(), kIconSize * 0.76f);
    stock = StockBadge::AddTo(node, kItem, false).GetNode();
    node.SetActive(DataController::instance->IsItemUnlocked(kItem));
}

// A false answer means that nothing was spent or started. Lessons never use ice cream, whatever
// the stock.
bool IceCreamItem::CanUseIceCreamToCustomer(CustomerController& customer) {
    const DataController& data = *DataController::instance;
    if (CurrentGame().isTut || !data.IsItemUnlocked(kItem) || data.GetItemQuantity(kItem) <= 0) return false;
    SpendItem(kItem, "ice_cream_panel");
    FirebaseTrackings::LogEvent("use_icecream");
    StartRoutine(Deliver(customer));
    return true;
}

// The customer feels the effect after 0.25 real seconds, while the flight is set to last 0.5, so
// patience is helped before the picture lands. The badge is hidden for that quarter of a second.
Routine IceCreamItem::Deliver(Ref<CustomerController> customer) {
    stock->SetActive(false);
    AudioController::PlaySfx("sfx/whoosh");
    Node& prop = ui::AddIcon(GetNode(), ItemLook(kItem).Icon(), kIconSize).GetNode();
    const Vec3 mouth = customer->GetNode().WorldPosition() + kMouth;
    // The mouth is captured by value, so the sparkles burst where the flight was aimed even if the
    // customer has moved on. The callback also destroys the prop, which nothing else here does.
    Animate(prop).MoveToWorld(prop, mouth, kFlightSeconds, Ease::Linear).Call([&prop, mouth] {
        ui::BurstSparkles(mouth.XY());
        prop.Destroy();
    });
    co_await RealSeconds(kEffectSeconds);
    customer->OnIceCreamActive();
    stock->SetActive(true);
}

}  // namespace game
