/*
 * Fixes the block and the key count once at construction, while the two level queries ask the
 * store again at each call.
 */
#include "game/menu/levels/LevelBlocks.h"

#include "game/data/GameStore.h"

namespace game {

LevelBlocks::LevelBlocks(int chapter) : chapter(chapter), highest(GameStore::For(chapter).GetHighestLevel(chapter)) {
    const std::vector<int>& milestones = GameStore::For(chapter).GetLevelProgressUnlock(chapter);
    const auto last = milestones.end() - 1;
    // The search leaves out the last milestone, so a level beyond them all still lands in the last
    // block. With milestones 10, 20 and 30, a highest level of 10 gives 10 and 20, 11 gives 20 and
    // 30, and 35 gives 30 twice. The list must not be empty.
    const auto block = std::lower_bound(milestones.begin(), last, highest);
    end = *block;
    nextEnd = *(block == last ? block : block + 1);
    keys = CountKeys(end);
}

int LevelBlocks::CountKeys(int upToLevel) const {
    int count = 0;
    for (int level = 1; level <= upToLevel; ++level) count += GameStore::For(chapter).IsKeyGranted(chapter, level);
    return count;
}

int LevelBlocks::FocusLevel(int shownUpTo) const {
    GameStore& store = GameStore::For(chapter);
    const int next = store.GetNextLevel(chapter);
    const int keyLevel = store.GetFocusKeyLevel(chapter);
    // With 10 levels shown, next level 11 and key level 4, the answer is 4.
    return keyLevel <= next && next <= shownUpTo ? next : std::min(keyLevel, shownUpTo);
}

int LevelBlocks::CurrentLevel() const {
    GameStore& store = GameStore::For(chapter);
    const int next = store.GetNextLevel(chapter);
    if (highest < next) return next;
    return highest < 2 ? highest : store.GetTotalLevelsPerRestaurant(chapter) + 1;
}

}  // namespace game
