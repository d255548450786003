/*
 * Manages an ordered dish's picture from spawning through gliding between slots to its return to
 * the pool.
 */
#include "game/level/food/Product.h"

#include "game/kitchen/KitchenContext.h"
#include "game/level/food/DishView.h"
#include "game/level/food/ProductFactory.h"

namespace game {

Product& Product::Spawn(const FoodBaseAsset& from, Vec3 initPos, Node& parent) {
    constexpr Vec2 kSlotPixels{130, 100};
    Node& node = parent.AddChild("Product");
    auto& product = node.Add<Product>(from);
    // The hop animates this node's scale, while AddFitted scales the dish view beneath it, so the
    // hop cannot undo the fit.
    Node& picture = node.AddChild("Picture");
    DishView::AddFitted(picture, from.foodId, kSlotPixels);
    product.animator = node.Add<FoodAnimatorController>(picture);
    product.Init(initPos, parent);
    return product;
}

bool Product::IsProductUnlock(const FoodBaseAsset& dish) {
    return std::ranges::all_of(dish.ingredientIds, IsIngredientInPlay);
}

void Product::Init(Vec3 initPos, Node& parent) {
    GetNode().SetParent(parent);
    GetNode().SetWorldPosition(initPos).SetScale(1).SetActive(true);
}

void Product::Dispose() {
    // An inactive product has already been returned; pooling it twice would let two orders share
    // one picture.
    if (!GetNode().IsActive()) return;
    KillTweens(this);
    GetNode().SetScale(1).SetActive(false);
    GetNode().SetParent(ProductFactory::instance->GetNode());
    ProductFactory::instance->DisposeProduct(*this);
}

void Product::SetParent(Node& parent) {
    constexpr float kGlideSpeed = 5;
    GetNode().SetParent(parent, true);
    // After the change of parent, the local position is the way left to the slot: 1 unit takes 0.2
    // s.
    const float seconds = GetNode().Position().Length() / kGlideSpeed;
    Animate(this, "Product").MoveTo(GetNode(), {}, seconds, Ease::SineIn);
}

}  // namespace game
