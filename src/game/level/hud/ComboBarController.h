#pragma once

#include <array>

#include "engine/render/Image.h"
#include "game/Prelude.h"

namespace game {

/// Dishes served in quick succession raise a combo from 1 to 5, and the third, fourth and fifth pay a bonus. The bar
/// shows a star for each and the time left for the next.
class ComboBarController : public Component {
public:
    static constexpr int kMostCombo = 5;

    /// In a tutorial the combo never lapses before its first bonus.
    explicit ComboBarController(bool isTut) : isTut(isTut) {}

    int Combo() const { return combo; }
    /// Pays the bonus that is due. One more than the most starts again at 1.
    void SetCombo(int value);
    /// Celebrates a combo that pays, at a place in the world.
    void SpawnComboEffect(Vec3 spawnPos, int reached) const;

protected:
    void OnCreated() override;
    void Update() override;

private:
    void PayBonus();

    bool isTut;
    int combo = 0;
    double comboTimeStamp = 0;
    float window = 0;
    std::array<Ref<Node>, kMostCombo> comboLevels;
    Ref<Image> comboCountDown;
};

}  // namespace game
