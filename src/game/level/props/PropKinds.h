#pragma once

#include "engine/render/Image.h"
#include "game/level/props/PropController.h"

namespace game {

/// A customer's payment. It is a pair of coins while the double-coin booster is on.
class CoinPropController : public PropController {
public:
    void PlayCoinDropAnim(Vec2 position, std::optional<Vec2> target, Action action);

protected:
    void OnCreated() override { doubleCoinSprite = GetNode().Add<Image>(); }

private:
    Ref<Image> doubleCoinSprite;
};

/// The heart of a customer who was served quickly.
class HeartPropController : public PropController {
protected:
    void OnCreated() override { GetNode().Add<Image>("level/play/heart"); }
};

/// A small picture of a served dish.
class DishPropController : public PropController {
public:
    explicit DishPropController(int foodId) : foodId(foodId) {}

protected:
    void OnCreated() override;

private:
    const int foodId;
};

}  // namespace game
