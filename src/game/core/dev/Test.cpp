/*
 * Reads the export names and language code from the scene's attributes, loads those exports as
 * resources and hands their text to LanguageConverter. Convert and LoadlizeToCSV both go through
 * Exports, which gives them three texts to index. The other two methods work on the interface
 * alone.
 */
#include "game/core/dev/Test.h"

#include <sstream>

#include "engine/runtime/Application.h"
#include "engine/ui/Text.h"
#include "game/city/ui/RankBuildingInfoPopup.h"
#include "game/core/dev/LanguageConverter.h"
#include "game/core/framework/LocalizeManager.h"
#include "platform/Files.h"

namespace ostrel {

OSTREL_COMPONENT(Test);

namespace {
constexpr int LABELS = 1000, EVERY = 100;
constexpr float OPEN_AFTER = 0.5f;  // seconds
}  // namespace

void Test::Configure(Attributes& attributes) {
    std::string exports;
    attributes.Read("exports", exports);
    std::istringstream names(exports);
    // Splits at any run of white space, so extra spaces between names give no empty name.
    for (std::string name; names >> name;) txtLanguaes_.push_back(name);
    attributes.Read("language", languageIndex);
}

// What the exports hold; one that is missing counts as empty, and is reported.
std::vector<std::string> Test::Exports() const {
    std::vector<std::string> texts;
    for (const std::string& name : txtLanguaes_) {
        std::optional<std::string> text = Application::GetPlatform().files->ReadResource(name);
        if (!text) Log::Developer("no export " + name);
        texts.push_back(text.value_or(""));
    }
    // The callers index 0 to 2 whatever was configured: one name gives two empty texts after it,
    // and a fourth name is dropped.
    texts.resize(3);
    return texts;
}

std::string Test::Convert() {
    // Kept in a local because the converter gets only views of these strings.
    const std::vector<std::string> texts = Exports();
    return LanguageConverter::Convert(*Application::GetPlatform().files, {texts[0], texts[1], texts[2]}, languageIndex);
}

std::string Test::LoadlizeToCSV() {
    const std::vector<std::string> texts = Exports();
    const std::string path = LanguageConverter::WriteUntranslated(*Application::GetPlatform().files,
                                                                  {texts[0], texts[1], texts[2]}, languageIndex);
    // The path is captured by value, as the action runs after this method has returned.
    Delay(OPEN_AFTER, [path] { Application::GetPlatform().files->Open(path); });
    return path;
}

void Test::_Test() {
    RankBuildingInfoPopup::instance().Show();
    Log::Developer(Localize(KeyConfigText::lbl_capo));
}

void Test::_Update() {
    // The count is compared before it goes up, so calls 1, 101 and 201 do the work.
    if (frame++ % EVERY != 0) return;
    const std::vector<Text*> texts = GetNode().GetAll<Text>();
    for (int i = 0; i < LABELS && i < static_cast<int>(texts.size()); ++i) texts[i]->SetText(std::to_string(i));
}

}  // namespace ostrel
