/*
 * Turns the typed text, backspace and Enter signals of Input into edits of one string, while the
 * field is focused. Every edit goes through SetValue, which filters the text and, if it differs,
 * redraws the label and emits `changed`. ShowValue also notes the time, from which LateUpdate
 * blinks the caret.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr Insets kMargins{.left = 24, .right = 24};
constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1;
constexpr float kPlaceholderAlpha = 0.45f;

}  // namespace

void InputField::OnCreated() {
    style.rich = style.wrap = false;
    label = GetNode().AddChild("Text").Stretch(kMargins).Add<Text>("", style);
    caret = label->GetNode().AddChild("Caret").SetSize({kCaretWidth, style.size}).SetPivot(anchor::kLeft);
    caret->Add<Image>(style.color);
    ShowValue();
    ListenToInput();
}

void InputField::ListenToInput() {
    Input& input = App().GetInput();
    input.pointerPressed.Connect(this, [this](const Pointer&, const TapArea* area) { SetFocused(area == this); });
    input.textTyped.Connect(this, [this](std::string_view typed) {
        if (focused) SetValue(value + std::string(typed));
    });
    input.backspacePressed.Connect(this, [this] {
        const std::u32string characters = DecodeUtf8(value);
        // Removes one whole code point rather than one byte, so a letter of two bytes in UTF-8 is
        // not cut in half.
        if (focused && !characters.empty()) SetValue(EncodeUtf8(characters.substr(0, characters.size() - 1)));
    });
    input.enterPressed.Connect(this, [this] {
        if (!focused) return;
        // Focus ends before the signal, so a handler may focus the field again.
        SetFocused(false);
        submitted.Emit(value);
    });
}

InputField& InputField::SetValue(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [](char32_t code) { return code < U' '; });
    const std::string accepted = EncodeUtf8(characters.substr(0, maxLength));
    // Typing into a full field gives the same text back, so nothing is emitted.
    if (std::exchange(value, accepted) == accepted) return *this;
    ShowValue();
    changed.Emit(value);
    return *this;
}

InputField& InputField::SetPlaceholder(std::string text) {
    placeholder = std::move(text);
    ShowValue();
    return *this;
}

void InputField::SetFocused(bool focus) {
    if (std::exchange(focused, focus) != focus) ShowValue();
}

void InputField::ShowValue() {
    // The value and placeholder can be set before OnCreated has made the label; it calls ShowValue
    // itself then.
    if (!label) return;
    const bool idle = value.empty() && !focused;
    label->SetText(idle ? placeholder : value).SetTint(Color{}.WithAlpha(idle ? kPlaceholderAlpha : 1));
    caret->SetActive(focused);
    editedAt = Time::RealNow();
}

void InputField::LateUpdate() {
    if (!focused) return;
    caret->SetPosition(label->DrawnRect().At(anchor::kRight));
    // Lit for the first half of each second since the last change: after one at 10.0 it shows
    // until 10.5 and hides until 11.0.
    caret->SetAlpha(std::fmod(Time::RealNow() - editedAt, kBlinkSeconds) < kBlinkSeconds / 2 ? 1 : 0);
}

}  // namespace engine
