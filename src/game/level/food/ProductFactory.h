#pragma once

#include <vector>

#include "game/level/food/Product.h"

namespace game {

/// Makes and recycles the pictures on the order boards, and lists the dishes that customers may ask for.
class ProductFactory : public Component {
public:
    static inline Ref<ProductFactory> instance;

    explicit ProductFactory(std::vector<FoodBaseAsset> productTemplates)
        : productTemplates(std::move(productTemplates)) {}

    /// Throws std::out_of_range for a dish that is not on the menu.
    Product& SpawnProductById(int id, Vec3 originPos, Node& parent);
    /// The ids of the unlocked dishes that have `type` ingredients.
    std::vector<int> GetProductByType(int type) const;
    void DisposeProduct(Product& product) { productsPool.emplace_back(product); }

protected:
    void OnCreated() override { instance = this; }

private:
    std::vector<FoodBaseAsset> productTemplates;
    std::vector<Ref<Product>> productsPool;
};

}  // namespace game
