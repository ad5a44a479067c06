/*
 * Edits a number as text. Keyboard events go through Type, Erase and EndEdit, which act only while
 * a tap has set `editing_`. The caret is added in the label alone, so `text_` stays free of it.
 */
#include "engine/ui/NumberField.h"

#include <charconv>

namespace ostrel {

OSTREL_COMPONENT(NumberField);

void NumberField::Configure(Attributes& attributes) { attributes.Read("maxDigits", maxDigits_); }

void NumberField::OnEnable() {
    Keyboard& keyboard = Keyboard::instance();
    WhileShown(keyboard.OnText, [this](std::string_view typed) { Type(typed); });
    WhileShown(keyboard.OnBackspace, [this] { Erase(); });
    WhileShown(keyboard.OnEnter, [this] { EndEdit(); });
    Redraw();
}

void NumberField::SetText(std::string text) {
    text_ = std::move(text);
    Redraw();
}

int NumberField::Value() const {
    int value = 0;
    // Without leading digits, or with a number too large for an int, from_chars leaves the 0 in
    // place.
    std::from_chars(text_.data(), text_.data() + text_.size(), value);
    return value;
}

void NumberField::OnTap() {
    editing_ = replacing_ = true;
    Redraw();
}

void NumberField::Update() {
    const Pointer& pointer = Pointer::instance();
    if (pointer.WentDown() && !GetNode().ScreenBounds().Contains(pointer.Position())) EndEdit();
}

void NumberField::Type(std::string_view typed) {
    for (const char digit : typed) {
        if (!editing_ || digit < '0' || digit > '9') continue;
        // Comes before the length check, so that a full field can be typed over.
        if (std::exchange(replacing_, false)) text_.clear();
        if (std::ssize(text_) >= maxDigits_) break;
        SetText(text_ + digit);
        OnChanged();
    }
}

void NumberField::Erase() {
    if (!editing_ || text_.empty()) return;
    // Right after a tap the whole text goes; later only the last digit.
    SetText(std::exchange(replacing_, false) ? "" : text_.substr(0, text_.size() - 1));
    OnChanged();
}

void NumberField::EndEdit() {
    // A press elsewhere after Enter thus raises no second OnEndEdit.
    if (!std::exchange(editing_, false)) return;
    Redraw();
    OnEndEdit();
}

void NumberField::Redraw() { label_->SetText(editing_ ? text_ + "|" : text_); }

}  // namespace ostrel
