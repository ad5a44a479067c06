/*
 * Checks the AudioManager against a speaker that only records what it is told to play. Effects and
 * music have separate switches kept in the preferences. A test that needs a stored choice or
 * particular clip lengths therefore prepares them first and calls Init afterwards.
 */
#include "FrameworkFixture.h"
#include "engine/runtime/Application.h"
#include "game/core/config/ConstKeyPrefs.h"
#include "game/core/framework/AudioManager.h"
#include "game/core/state/PersistData.h"
#include "platform/Preferences.h"

namespace ostrel {
namespace {

class AudioTest : public FrameworkFixture {
protected:
    AudioTest() { AddSavedGame(1); }
    static AudioManager& Audio() { return AudioManager::instance(); }
    SilentAudio& Speaker() { return platform.Speaker; }
};

TEST_F(AudioTest, ANewGameHasBothOnAndIsSilentBeforeInit) {
    Audio().PlaySound(ConstAudio::SOUND_CLICK);
    EXPECT_THAT(Speaker().Effects, testing::IsEmpty());
    Audio().Init();
    EXPECT_TRUE(Audio().IsSoundOn());
    EXPECT_TRUE(Audio().IsMusicOn());
    Audio().PlaySound(ConstAudio::SOUND_CLICK);
    // A name the manager does not know is passed over and never reaches the speaker.
    Audio().PlaySound("no_such_effect");
    EXPECT_THAT(Speaker().Effects, testing::ElementsAre(ConstAudio::SOUND_CLICK));
}

TEST_F(AudioTest, SwitchedOffNothingPlaysAndTheChoiceIsKept) {
    Prefs().SetInt(ConstKeyPrefs::MUSIC, 0);
    Audio().Init();
    EXPECT_FALSE(Audio().IsMusicOn());
    Audio().PlayMusicStreet();
    EXPECT_EQ(Speaker().Music, "");

    // Switching on starts the street tune at once, without another call to PlayMusicStreet.
    Audio().TurnMusic(true);
    EXPECT_EQ(Speaker().Music, ConstAudio::MUSIC_STREET_1);
    EXPECT_EQ(Prefs().GetInt(ConstKeyPrefs::MUSIC), 1);
    Audio().TurnMusic(false);
    EXPECT_EQ(Speaker().Music, "");

    Audio().TurnSound(false);
    Audio().PlaySound(ConstAudio::SOUND_CLICK);
    EXPECT_THAT(Speaker().Effects, testing::IsEmpty());
    // An unset key would give the default of 1, so reading 0 proves that the choice was written.
    EXPECT_EQ(Prefs().GetInt(ConstKeyPrefs::SOUND, 1), 0);
}

TEST_F(AudioTest, TheSecondStreetTunePlaysNowAndThenFromRankThree) {
    Audio().Init();
    const auto secondTunes = [&](int starts) {
        int second = 0;
        for (int i = 0; i < starts; ++i) {
            Audio().PlayMusicStreet();
            second += Speaker().Music == ConstAudio::MUSIC_STREET_2;
        }
        return second;
    };
    SavedGame().RankId = 2;
    EXPECT_EQ(secondTunes(200), 0);
    SavedGame().RankId = 5;
    // The band is 30 to 38 percent of 3000 starts. With a chance of 34 percent the mean is 1020
    // and the standard deviation about 26, so chance alone would hardly ever leave it.
    EXPECT_THAT(secondTunes(3000), testing::AllOf(testing::Gt(900), testing::Lt(1140)));
}

TEST_F(AudioTest, LengthsAreTheEffectsAlone) {
    // A nullopt stands for a missing clip. Music gets a length of 1 here, so the 0 expected for it
    // below comes from the manager and not from the speaker.
    Speaker().LengthOf = [](const std::string& clip) -> std::optional<float> {
        if (clip == ConstAudio::SOUND_SHOOT) return std::nullopt;
        return clip == ConstAudio::SOUND_SPIN_WHEEL ? 2.5f : 1.f;
    };
    Audio().Init();
    EXPECT_FLOAT_EQ(Audio().GetLengthInSecond(ConstAudio::SOUND_SPIN_WHEEL), 2.5f);
    EXPECT_EQ(Audio().GetLengthInSecond(ConstAudio::MUSIC_FIGHT_1), 0);
    // A missing clip is reported, and asking for it plays nothing.
    EXPECT_EQ(Audio().GetLengthInSecond(ConstAudio::SOUND_SHOOT), 0);
    // Exactly one fault, so Init and the question about the length together report the clip once.
    EXPECT_THAT(platform.ContentFaults, testing::ElementsAre(testing::HasSubstr(ConstAudio::SOUND_SHOOT)));
    Audio().PlaySound(ConstAudio::SOUND_SHOOT);
    EXPECT_THAT(Speaker().Effects, testing::IsEmpty());
}

}  // namespace
}  // namespace ostrel
