// The readers of what comes from outside, the save, the preferences and the clock's date header, on damaged copies of
// real ones. None may crash, hang, or take memory out of proportion to what it reads; a save that it accepts is one
// that writes back as it reads.
#include <gtest/gtest.h>

#include <cstdio>

#include "Corpus.h"
#include "HeldMemory.h"
#include "Mutator.h"
#include "backends/headless/MemoryFiles.h"
#include "engine/runtime/DateTime.h"
#include "game/core/state/SaveFile.h"
#include "platform/Preferences.h"
#include "state/LateGame.h"

namespace ostrel {
namespace {

constexpr char PREFERENCES[] = "/data/preferences.txt";

// What reading a file of that size may hold at once: the game it gives, and the reader's own tables.
std::size_t MemoryFor(const std::string& bytes) { return (4 << 20) + 256 * bytes.size(); }

// Runs the read, and fails when it held more than its share at any moment.
template <class Read>
void Bounded(const std::string& input, std::uint64_t seed, Read read) {
    const std::size_t before = HeldBytes();
    ResetPeak();
    read();
    EXPECT_LE(PeakBytes() - before, MemoryFor(input)) << "seed " << seed << ", " << input.size() << " bytes";
}

std::vector<std::string> Saves() {
    return {CorpusFile("rank6-save.dat"), WriteSave(LateGame()), WriteSave(GameDataModel{})};
}

void FuzzSaves(std::uint64_t seed, int count) {
    Mutator mutator(Saves(), seed);
    int read = 0;
    for (int input = 0; input < count; ++input) {
        const std::string bytes = mutator.Next();
        Bounded(bytes, seed, [&] {
            try {
                // Whatever reads is a game that the writer takes, and that reads back as itself.
                const std::string again = WriteSave(ReadSave(bytes));
                EXPECT_EQ(WriteSave(ReadSave(again)), again) << "seed " << seed << ", input " << input;
                ++read;
            } catch (const SaveError&) {
            }
        });
        if (testing::Test::HasFailure()) return;
    }
    // The damage is of every degree: some copies still read.
    EXPECT_GT(read, 0);
}

std::string Saved(MemoryFiles& files) {
    Preferences(files).Save();
    return files.Read(PREFERENCES);
}

void FuzzPreferences(std::uint64_t seed, int count) {
    const std::string real = CorpusFile("preferences.txt");
    Mutator mutator({real, "int \"a\" 1\nstring \"b\" \"x \\\" y\"\nend\n"}, seed);
    for (int input = 0; input < count; ++input) {
        const std::string text = mutator.Next();
        Bounded(text, seed, [&] {
            MemoryFiles files;
            files.Write(BackupPath(PREFERENCES), real);
            files.Write(PREFERENCES, text);
            // What was read is what is saved: a second reading of the saved file changes nothing.
            const std::string once = Saved(files);
            EXPECT_EQ(Saved(files), once) << "seed " << seed << ", input " << input;
        });
        if (testing::Test::HasFailure()) return;
    }
}

// The header as a server writes it, from the reading: an independent writer for the reader's results.
std::string HttpDate(const DateTime& date) {
    static constexpr const char* DAYS[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* MONTHS[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto seconds = static_cast<int>(date.TimeOfDay().Ticks / TICKS_PER_SECOND);
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", DAYS[static_cast<int>(date.DayOfWeek())],
                  date.Day(), MONTHS[date.Month() - 1], date.Year(), seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

void FuzzDates(std::uint64_t seed, int count) {
    const std::vector<std::string> headers{"Mon, 04 Jan 2027 09:00:00 GMT", "Tue, 29 Feb 2028 23:59:58 GMT",
                                           "Fri, 31 Dec 9999 23:59:59 GMT", "Mon, 01 Jan 0001 00:00:00 GMT",
                                           "Sun, 06 Nov 1994 08:49:37 GMT"};
    for (const std::string& header : headers) {
        const std::optional<DateTime> date = DateTime::ParseHttpDate(header);
        ASSERT_TRUE(date) << header;
        EXPECT_EQ(HttpDate(*date), header);
    }
    Mutator mutator(headers, seed);
    for (int input = 0; input < count; ++input) {
        const std::string text = mutator.Next();
        Bounded(text, seed, [&] {
            // Only a date that the server could have written is read, and it is read as written.
            if (const std::optional<DateTime> date = DateTime::ParseHttpDate(text)) {
                EXPECT_EQ(HttpDate(*date), text) << "seed " << seed;
            }
        });
        if (testing::Test::HasFailure()) return;
    }
}

TEST(Fuzz, DamagedSavesAreRefusedOrReadAsAGameThatWritesBackTheSame) { FuzzSaves(1, 3000); }
TEST(Fuzz, DamagedPreferencesReadAsWhatTheySaveAgain) { FuzzPreferences(1, 3000); }
TEST(Fuzz, OnlyADateThatAServerWritesIsRead) { FuzzDates(1, 20000); }

TEST(LongFuzz, DamagedSavesAreRefusedOrReadAsAGameThatWritesBackTheSame) {
    for (std::uint64_t seed = 2; seed <= 41; ++seed) FuzzSaves(seed, 5000);
}
TEST(LongFuzz, DamagedPreferencesReadAsWhatTheySaveAgain) {
    for (std::uint64_t seed = 2; seed <= 21; ++seed) FuzzPreferences(seed, 10000);
}
TEST(LongFuzz, OnlyADateThatAServerWritesIsRead) {
    for (std::uint64_t seed = 2; seed <= 21; ++seed) FuzzDates(seed, 100000);
}

}  // namespace
}  // namespace ostrel
