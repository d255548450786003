#pragma once

#include "game/widgets/Basics.h"

namespace game::ui {

/// The red dot on the corner of a button that says something is waiting there. It starts hidden.
class Badge : public Component {
public:
    /// Shows the number, or hides for 0.
    void SetCount(int count);
    /// Shows an exclamation mark, or hides.
    void SetShown(bool shown);
};

/// On the top right corner of `parent`.
Badge& AddBadge(Node& parent);

}  // namespace game::ui
