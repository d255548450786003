#pragma once

#include "game/account/AccountPanel.h"
#include "game/data/GameData.h"
#include "game/widgets/Widgets.h"

namespace game {

/// Lets the player choose between the local save and the cloud copy when neither is ahead in everything. Closing it
/// leaves both as they are, and the player a guest.
class AccountAlert final : public AccountPanel {
public:
    static AccountAlert& Spawn(const GameData& localData, const GameData& remoteData);

    AccountAlert(const GameData& localData, const GameData& remoteData) : local(localData), remote(remoteData) {}

private:
    /// What the panel shows of a save.
    struct Summary {
        Summary(const GameData& save) : level(save.Level()), gold(save.gold), ruby(save.ruby) {}

        int level;
        int gold;
        int ruby;
    };

    void Build() override;
    Toggle& AddChoice(Node& row, std::string name, const Loc& title, std::string_view icon, const Summary& save);
    void OnClickToggle(Node& tick);
    /// The player stays a guest, with the local save as it is.
    void OnClickClose();
    void OnClickContinue();

    Summary local;
    Summary remote;
    Ref<Toggle> cloudToggle;
    Ref<ui::PushButton> continueBtn;
};

}  // namespace game
