#pragma once

#include <string>

#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"

namespace ostrel {

// Shows digits in its child "Value", and takes them from the keyboard between a tap on it and Enter or a tap
// elsewhere. The first digit typed replaces what stood there. Attribute: maxDigits.
class NumberField : public PointerTarget {
public:
    const std::string& GetText() const { return text_; }
    // Raises no event.
    void SetText(std::string text);
    // 0 while the field is empty.
    int Value() const;

    Event<> OnChanged, OnEndEdit;

private:
    void Configure(Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override { editing_ = false; }
    void Update() override;
    void OnTap() override;
    void Type(std::string_view typed);
    void Erase();
    void EndEdit();
    void Redraw();

    Child<Text> label_{this, "Value"};
    std::string text_;
    int maxDigits_ = 9;
    bool editing_ = false, replacing_ = false;
};

}  // namespace ostrel
