#pragma once

#include <string>
#include <vector>

#include "engine/text/Text.h"
#include "game/Prelude.h"

namespace game::ui {

/// Gives the labels of a row of buttons or cards one size: that of the one that had to shrink most to fit. A label
/// is the first text of each shown child of the row. When a label's words change, as with the language, they all go
/// back to the size that they were made with and fit again.
class EvenLabels final : public Component {
private:
    struct Label {
        Ref<Text> text;
        float madeSize = 0;
        std::string words;
    };

    void LateUpdate() override;
    /// The labels of the shown children, keeping what is known of them.
    std::vector<Label*> Current();

    std::vector<Label> labels;
};

/// Returns `row`.
Node& EvenLabelSizes(Node& row);

}  // namespace game::ui
