#pragma once

#include <string>

#include "engine/EngineFixture.h"
#include "engine/ui/Text.h"
#include "game/core/framework/LocalizeManager.h"
#include "game/core/state/PersistData.h"

namespace ostrel {

// An empty engine whose labels read the language files that the test writes.
class FrameworkFixture : public EngineFixture {
protected:
    FrameworkFixture() {
        TextSource::instance().Lookup = [](std::string_view key) { return Localize(key); };
    }

    // One "key=value" a line.
    void SetLanguage(int code, const std::string& lines) {
        std::string xml = "<LocalizationConfig>\n<config>\n";
        std::size_t start = 0;
        while (start < lines.size()) {
            std::size_t end = lines.find('\n', start);
            if (end == std::string::npos) end = lines.size();
            const std::string line = lines.substr(start, end - start);
            start = end + 1;
            if (line.empty()) continue;
            const std::size_t equals = line.find('=');
            xml += "<add key=\"" + line.substr(0, equals) + "\" value=\"" + line.substr(equals + 1) + "\"/>\n";
        }
        platform.Disk.SetResource("XmlConfigs/Language" + std::to_string(code) + ".xml",
                                  xml + "</config>\n</LocalizationConfig>\n");
    }

    // A saved game at that rank that nothing loads: its owner stands switched off.
    PersistData& AddSavedGame(std::uint8_t rank) {
        Node& state = Root().CreateChild("State");
        state.SetActive(false);
        PersistData& owner = state.Add<PersistData>();
        owner.GameData.RankId = rank;
        return owner;
    }

    void PressBack() {
        platform.Input.Push({WindowEvent::Kind::Back});
        Step();
    }
};

}  // namespace ostrel
