/*
 * Supplies order pictures by dish id, reusing pooled ones first, and lists the ids that match an
 * ingredient count.
 */
#include "game/level/food/ProductFactory.h"

#include <stdexcept>

#include "game/level/food/Pool.h"

namespace game {

Product& ProductFactory::SpawnProductById(int id, Vec3 originPos, Node& parent) {
    if (Product* product = TakeFromPool(productsPool, id)) {
        product->Init(originPos, parent);
        return *product;
    }
    for (const FoodBaseAsset& dish : productTemplates) {
        if (dish.foodId == id) return Product::Spawn(dish, originPos, parent);
    }
    throw std::out_of_range("Dish " + std::to_string(id) + " is not on the menu");
}

std::vector<int> ProductFactory::GetProductByType(int type) const {
    std::vector<int> ids;
    for (const FoodBaseAsset& dish : productTemplates) {
        // Unlocking is checked here on each call and not in SpawnProductById, which accepts any
        // dish among the templates.
        if (std::ssize(dish.ingredientIds) == type && Product::IsProductUnlock(dish)) ids.push_back(dish.foodId);
    }
    return ids;
}

}  // namespace game
