/*
 * Evens out label sizes once per frame, after finding the labels afresh among the row's active
 * children. Each label is remembered with its words and the size it had when first seen. Changed
 * words reset the current labels to those sizes; otherwise the larger ones are brought down to the
 * smallest size shown.
 */
#include "game/widgets/controls/EvenLabels.h"

#include <algorithm>

namespace game::ui {

std::vector<EvenLabels::Label*> EvenLabels::Current() {
    std::vector<Text*> shown;
    for (const auto& child : GetNode().Children()) {
        Text* text = child->IsActive() ? child->GetInChildren<Text>() : nullptr;
        if (text && text->GetNode().IsActive() && !text->GetText().empty()) shown.push_back(text);
    }
    for (Text* text : shown) {
        if (std::ranges::none_of(labels, [text](const Label& label) { return label.text.Get() == text; }))
            labels.push_back({.text = *text, .madeSize = text->Style().size, .words = text->GetText()});
    }
    // Pointers are taken only after every new label is in, since a growing vector would invalidate
    // them.
    std::vector<Label*> current;
    current.reserve(shown.size());
    for (Text* text : shown) {
        current.push_back(
            &*std::ranges::find_if(labels, [text](const Label& label) { return label.text.Get() == text; }));
    }
    return current;
}

void EvenLabels::LateUpdate() {
    // Below this, two sizes count as one.
    constexpr float kSameSize = 0.5f;
    std::erase_if(labels, [](const Label& label) { return !label.text; });
    const std::vector<Label*> current = Current();
    const bool reworded =
        std::ranges::any_of(current, [](const Label* label) { return label->text->GetText() != label->words; });
    if (reworded) {
        for (Label* label : current) {
            label->words = label->text->GetText();
            label->text->SetFontSize(label->madeSize);
        }
        // The shown sizes are compared in a later frame, not right after the reset.
        return;
    }
    float least = std::numeric_limits<float>::max();
    for (const Label* label : current) least = std::min(least, label->text->ShownSize());
    for (Label* label : current) {
        // With shown sizes 40 and 33, styles above 33.5 are set to 33; the next pass then changes
        // nothing.
        if (label->text->Style().size > least + kSameSize) label->text->SetFontSize(least);
    }
}

Node& EvenLabelSizes(Node& row) {
    row.Add<EvenLabels>();
    return row;
}

}  // namespace game::ui
