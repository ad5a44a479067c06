#pragma once

#include "engine/ui/Text.h"

namespace ostrel {

// Types a text into the label on its node, character by character, with the sound of the keys.
class TextTypeWriter : public Component {
public:
    // Seconds per character.
    static constexpr float speed = 0.03f;

    // Lays the text out unseen, so that its lines do not move while it is typed.
    void Prepare(std::string_view story);
    // Of the prepared text.
    float TypingSeconds() const { return speed * static_cast<float>(story_.size()); }
    void Show() { StartRoutine(PlayText()); }
    void Skip();

private:
    Routine PlayText();

    Child<Text> text_{this, ""};
    std::u32string story_;
};

}  // namespace ostrel
