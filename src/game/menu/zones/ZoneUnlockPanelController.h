#pragma once

#include "game/widgets/Panel.h"

namespace game {

/// The ferry's pop-up: it offers the passage to a zone, or says that more keys are needed.
class ZoneUnlockPanelController final : public Panel {
public:
    /// With `Zones::kUnset` it is the pop-up of a locked zone.
    static void Init(int zoneindex) { OpenPanel<ZoneUnlockPanelController>("ZoneUnlockPanel", zoneindex); }

    explicit ZoneUnlockPanelController(int zone) : Panel(UIType::ZoneUnlockPanel), zone(zone) {}

    void OnClickGo();
    void OnClickFind();

private:
    void Build() override;

    int zone;
};

}  // namespace game
