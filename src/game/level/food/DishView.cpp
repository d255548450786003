/*
 * Builds a dish as one sprite layer per ingredient, and keeps those layers so that a look or a
 * fill reaches the whole stack. AddFitted goes through AddTo first, then measures the sprites that
 * are showing and scales the finished view. Positions are pixels on a canvas and world units
 * elsewhere, hence the conversions.
 */
#include "game/level/food/DishView.h"

#include "game/kitchen/KitchenContext.h"

namespace game {

DishView& DishView::AddTo(Node& parent, const std::vector<int>& ingredientIds) {
    auto& view = parent.AddChild("Dish").Add<DishView>();
    float height = 0;
    for (const int id : ingredientIds) {
        view.AddLayer(id, height, false);
        height += CurrentKitchen().Ingredient(id).thickness;
    }
    if (ingredientIds.size() > 1 && IngredientSprite(ingredientIds[0], "_over")) {
        view.AddLayer(ingredientIds[0], height, true);
    }
    // AddLayer sets no sprite, so this call gives the layers their pictures; without it Bounds
    // would skip them all and AddFitted would leave the view unscaled.
    view.Show(FoodLook::Served);
    return view;
}

DishView& DishView::AddFitted(Node& parent, int foodId, Vec2 pixels) {
    const FoodTemplate* food = CurrentKitchen().FindFood(foodId);
    DishView& view = AddTo(parent, food ? food->foodBase.ingredientIds : std::vector<int>{});
    const Rect bounds = view.Bounds();
    // An unknown food id gives a view without layers, which has no size to divide by below.
    if (bounds.IsEmpty()) return view;
    // It only ever shrinks: a dish of 260 by 100 in a box of 130 by 100 gets min(1, 0.5, 1) = 0.5.
    const float scale = std::min({1.f, pixels.x / bounds.Size().x, pixels.y / bounds.Size().y});
    // The centre is scaled too, because the view's position is in its parent's units, which its
    // own scale does not touch.
    const Vec2 offset = -bounds.Centre() * scale;
    view.GetNode().SetScale(scale).SetPosition(parent.IsOnCanvas() ? offset : CanvasToWorld(offset));
    return view;
}

void DishView::Show(FoodLook look) {
    for (const auto& layer : layers) layer->Show(look);
}

void DishView::SetFill(float share) {
    for (const auto& layer : layers) layer->SetFill(Image::Fill::Up).SetFillAmount(share);
}

void DishView::AddLayer(int ingredientId, float height, bool isCover) {
    const Vec2 place{0, height};
    Node& node = GetNode().AddChild("Layer").SetPosition(GetNode().IsOnCanvas() ? WorldToCanvas(place) : place);
    layers.emplace_back(node.Add<IngredientSpriteController>(ingredientId, isCover));
}

Rect DishView::Bounds() const {
    Rect all;
    for (const auto& layer : layers) {
        if (!layer->GetSprite()) continue;
        const Vec2 place = layer->GetNode().Position();
        const Vec2 shift = GetNode().IsOnCanvas() ? place : WorldToCanvas(place);
        const Rect own{layer->GetSprite()->bounds.min + shift, layer->GetSprite()->bounds.max + shift};
        all = all.IsEmpty() ? own : all.Union(own);
    }
    return all;
}

}  // namespace game
