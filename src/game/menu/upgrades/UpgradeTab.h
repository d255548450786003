#pragma once

#include <vector>

#include "game/menu/upgrades/UpgradeBtn.h"
#include "game/widgets/Widgets.h"

namespace game {

/// What the machine and ingredient tabs share: the restaurant's things in a list, the selected one described beside
/// it, and the purchase of its next level.
class UpgradeTab : public Component {
public:
    /// In the order of the restaurant's record.
    std::vector<Ref<UpgradeBtn>> buttons;
    Ref<UpgradeBtn> current;
    Ref<ui::PushButton> upgradeBtn;

    void OnClickUpgrade();
    /// Raises the selected one by a level that has been paid for.
    void ApplyUpgrade();
    /// What leads to the recommended upgrade, scrolled into view; null when that cannot be afforded.
    const Node* NextUsefulButton();

protected:
    /// `settleSeconds` pass between an upgrade and its showing.
    UpgradeTab(const UpgradeKind& kind, float settleSeconds) : kind(kind), settleSeconds(settleSeconds) {}

    void OnCreated() override;
    void BringIntoView(const UpgradeBtn& button);
    /// Adds a line that shows a value and, below the top level, what it will become.
    void AddStat(std::string_view icon, const std::string& nameKey, const std::string& now, const std::string& next);

private:
    virtual void AddStats(int id) = 0;

    void Layout();
    void SelectFirstChoice();
    void OnSelect(UpgradeBtn& button);
    void UpdateDetailPanelView();

    const UpgradeKind& kind;
    float settleSeconds;
    Ref<ScrollView> scrollRect;
    Ref<Text> nameText;
    Ref<Image> picture;
    Ref<Node> stats;
    Ref<Node> rewardExp;
    Ref<Node> topLevelNote;
    bool isUpgrading = false;
};

}  // namespace game
