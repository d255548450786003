#pragma once

#include "engine/render/Image.h"
#include "engine/text/Text.h"
#include "game/frame/Singleton.h"

namespace game {

/// The HUD's energy chip, and the keeper of the clock that gives one energy back every half hour. Its static
/// operations do nothing outside the menu.
class EnergyController final : public Singleton<EnergyController> {
public:
    static constexpr int ENERGY_REPLENISH_TIME = 1800;

    static EnergyController& AddTo(Node& parent);

    static void OpenBuyEnergyPanel();
    /// After energy or its cap was changed from outside.
    static void SetTextEnergyCount();
    /// After unlimited energy was granted.
    static void PlayUnlimitedEnergyEffect();

private:
    void OnCreated() override;
    void OnPause(bool paused) override;
    void PlayIncreaseEnergyEffect();
    static int CalculateGainEnergy();
    /// At most what is left of it.
    static int CalculateTimePassUnlimitedEnergy();
    static void CreditTimeAway();
    Routine ReplenishEnergy();
    static void RunUnlimitedClock();
    static void RunRefillClock();
    void Refresh();

    Ref<Image> energyIcon;
    Ref<Text> energyCount;
    Ref<Text> timeCountDown;
    Ref<Node> buyEnergyBtn;
    /// The count last shown.
    int currentEnergy = 0;
};

}  // namespace game
