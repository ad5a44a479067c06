#include <gmock/gmock.h>

#include "app/Settings.h"

namespace ostrel {
namespace {

// The game clock asks a public site over a secure line unless the file says otherwise: the default is shown in the
// file that a first start writes, and an empty value plays offline on the computer's clock.
TEST(Settings, TheClockAsksAPublicSecureSiteUnlessTheFileSaysOtherwise) {
    const struct {
        const char* text;
        const char* clockUrl;
    } cases[] = {
        {"", "https://www.wikipedia.org/"},
        {"# clock_url = http://127.0.0.1:9/\n", "https://www.wikipedia.org/"},
        {"clock_url =\n", ""},
        {"clock_url = http://127.0.0.1:9/\n", "http://127.0.0.1:9/"},
    };
    for (const auto& [text, clockUrl] : cases) {
        DesktopSettings settings;
        ReadSettings("settings.conf", text, settings);
        EXPECT_EQ(settings.ClockUrl, clockUrl) << text;
    }
    const std::string written = DefaultSettingsText();
    EXPECT_THAT(written, testing::HasSubstr("\n# clock_url = https://www.wikipedia.org/\n"));
    DesktopSettings settings;
    ReadSettings("settings.conf", written, settings);
    EXPECT_EQ(settings.ClockUrl, "https://www.wikipedia.org/");
}

}  // namespace
}  // namespace ostrel
