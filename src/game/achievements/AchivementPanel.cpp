/*
 * Builds a scrolling list with one row for each defined achievement, and passes every row's claim
 * on through the panel's own signal.
 */
#include "game/achievements/AchivementPanel.h"

#include "game/achievements/ItemAchivement.h"

namespace game {

void AchivementPanel::Build() {
    constexpr Vec2 kList{ItemAchivement::kWidth + 50, 760};
    const ui::FrameOptions frame{
        .title = Loc("achi.title"), .size = {kList.x + 128, 0}, .onClose = [this] { Close(); }};
    Node& list = ui::AddScrollList(ui::AddFrame(Body(), frame).Content(), "AchievementList", kList).Content();
    std::vector<ItemAchivement*> rows;
    for (int index = 0; index < AchivementController::GetAchivementCount(); ++index) {
        const auto id = static_cast<AchivementID>(index);
        if (AchivementController::GetAchivementDataDefault(id)) rows.push_back(&ItemAchivement::AddTo(list, id));
    }
    // Rows are moved only after all have been added; otherwise a row added later would end up
    // below the finished ones.
    for (ItemAchivement* row : rows) {
        row->ReSortItemAchivement();
        row->claimed.Connect(this, [this] { claimed.Emit(); });
    }
}

}  // namespace game
