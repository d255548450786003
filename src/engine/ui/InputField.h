#pragma once

#include "engine/input/TapArea.h"
#include "engine/text/Text.h"

namespace engine {

/// One line that the player types into, on a canvas. A tap gives it the keyboard; Enter or a tap elsewhere ends that.
/// It adds its own text and caret to its node, and leaves the background to whoever builds it.
class InputField : public TapArea {
public:
    explicit InputField(const TextStyle& style = {}, size_t maxLength = 32) : style(style), maxLength(maxLength) {}

    const std::string& Value() const { return value; }
    /// Drops control characters and whatever is past the greatest length.
    InputField& SetValue(std::string_view text);
    /// Shown faintly while the field is empty and idle.
    InputField& SetPlaceholder(std::string text);

    void SetFocused(bool focus);

    Signal<const std::string&> changed;
    /// On Enter.
    Signal<const std::string&> submitted;

private:
    void OnCreated() override;
    void OnDisabled() override { SetFocused(false); }
    void LateUpdate() override;
    void ListenToInput();
    void ShowValue();

    TextStyle style;
    size_t maxLength;
    std::string value;
    std::string placeholder;
    Ref<Text> label;
    Ref<Node> caret;
    bool focused = false;
    double editedAt = 0;
};

}  // namespace engine
