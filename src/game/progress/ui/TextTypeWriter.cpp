/*
 * Reveals a laid-out text by raising the label's count of visible characters against a clock.
 * Prepare has to come before Show, since the typing walks the decoded copy that Prepare stores.
 */
#include "game/progress/ui/TextTypeWriter.h"

#include "engine/runtime/Time.h"
#include "game/core/config/ConstAudio.h"
#include "game/core/framework/AudioManager.h"
#include "platform/Utf8.h"

namespace ostrel {

OSTREL_COMPONENT(TextTypeWriter);

namespace {

bool EndsWord(char32_t character) {
    return character == U' ' || character == U'\n' || character == U'\u3000' || character == U'\u200B';
}

}  // namespace

void TextTypeWriter::Prepare(std::string_view story) {
    StopAllRoutines();
    text_->SetText(story);
    text_->SetVisibleCharacters(0);
    // Taken from the label's plain text, so that the count matches what the label shows.
    story_ = Utf8::Decode(text_->PlainText());
}

void TextTypeWriter::Skip() {
    StopAllRoutines();
    text_->SetVisibleCharacters(-1);
}

Routine TextTypeWriter::PlayText() {
    co_await Yielders::Get(0.2f);
    AudioManager& audio = AudioManager::instance();
    audio.PlaySound(ConstAudio::SOUND_TYPEWRITER_1, 0.36f);
    // Each character has its own moment, so that the pace does not depend on the frame rate.
    const double start = Time::Elapsed();
    int count = 0;
    for (const char32_t character : story_) {
        // A slow frame is caught up at once: if 0.1 seconds pass after the first character, the
        // second, third and fourth appear together, as 0.03 * 3 is due but 0.03 * 4 is not.
        text_->SetVisibleCharacters(++count);
        if (EndsWord(character))
            audio.PlaySound(count % 4 == 0 ? ConstAudio::SOUND_TYPEWRITER_1 : ConstAudio::SOUND_TYPEWRITER_2, 0.28f);
        while (Time::Elapsed() < start + speed * count) co_await NextFrame();
    }
}

}  // namespace ostrel
