#pragma once

namespace game {

struct ItemOrangeHarvestDataDefault {
    int levelCount = 0;
};

// TODO(unbuilt): the event's configuration. This is what the end of a level asks of it.
class OrangeHarvestDataController {
public:
    static bool GetActiveEvent() { return false; }
    static int GetItemOrangeHarvestLength() { return 0; }
    static ItemOrangeHarvestDataDefault GetItemOrangeHarvestData(int /*index*/) { return {}; }
};

}  // namespace game
