#pragma once

#include "game/widgets/Panel.h"

namespace game {

/// Tells of a newer version and leads to the store. For an obligatory update it cannot be closed.
class UpdateVersionPanel final : public Panel {
public:
    static void Init(bool isObligatory) { OpenPanel<UpdateVersionPanel>("UpdatePanel", isObligatory); }

    explicit UpdateVersionPanel(bool isObligatory) : Panel(UIType::UpdatePanel), isObligatory(isObligatory) {}

private:
    void Build() override;
    void Update() override;

    bool isObligatory;
};

}  // namespace game
