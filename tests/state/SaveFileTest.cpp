/*
 * Checks the save format at two levels: the nrbf codec, which turns a graph of objects into bytes
 * and back, and WriteSave and ReadSave, which map a GameDataModel onto that graph. Expected
 * streams are spelled out byte by byte, so a mistake made alike in writer and reader still shows.
 * Further tests cut, damage or forge streams and accept SaveError as the only way to fail. A
 * stored file guards the loading of old saves.
 */
#include "game/core/state/SaveFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/serial/Nrbf.h"
#include "state/LateGame.h"

namespace ostrel {
namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;

// Lists the keys in the map's own order of iteration, without sorting, so that a test can see
// whether that order survived.
std::vector<int> KeysOf(const auto& map) {
    std::vector<int> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

// Takes ints because values above 0x7F, such as 0xFF, would be a narrowing error in a braced list
// of signed chars.
std::string Bytes(std::initializer_list<int> bytes) {
    std::string text;
    for (const int byte : bytes) text.push_back(static_cast<char>(byte));
    return text;
}

TEST(SaveFile, ALateGameComesBackWholeWithItsMapsInOrder) {
    const GameDataModel game = LateGame();
    const GameDataModel read = ReadSave(WriteSave(game));
    EXPECT_EQ(read, game);
    // The order 3, 1, 2 is that of the late game's map and not a sorted one. A container that
    // sorts its keys would fail here even if every record came back intact.
    EXPECT_EQ(KeysOf(read.Safes), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(KeysOf(read.Managers).front(), 40);
    EXPECT_EQ(read.Businesses[2].Name, "Café Ünïcødé ร้านกาแฟ");
    // The kind of a time is stored along with its moment: one of these is local and the other UTC.
    EXPECT_EQ(read.TimeStamp.Kind(), DateTimeKind::Local);
    EXPECT_EQ(read.CigarFight.TimeClaim.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(read.Managers.at(9).CurRatioHP_ConquerTheWorld, -1);
}

TEST(SaveFile, TheSameGameGivesTheSameBytes) {
    const std::string bytes = WriteSave(LateGame());
    EXPECT_EQ(WriteSave(LateGame()), bytes);
    // Reading and writing again must change nothing, so the order of records and the numbering of
    // objects may depend only on the game's content. The last check shows that the bytes do depend
    // on it.
    EXPECT_EQ(WriteSave(ReadSave(bytes)), bytes);
    EXPECT_NE(WriteSave(GameDataModel()), bytes);
}

// Spelled out from the format's description: the header, the library, a class with its members and types, a string
// of its own, and the end.
TEST(SaveFile, TheCodecWritesTheStreamFormat) {
    nrbf::Document document;
    auto info = std::make_shared<nrbf::ClassInfo>();
    info->name = "A";
    info->library = "L";
    info->memberNames = {"x", "s", "n"};
    info->memberTypes = {{BinaryType::Primitive, PrimitiveType::Int32}, {BinaryType::String}, {BinaryType::Object}};
    nrbf::Object& root = document.Add(nrbf::Object::Kind::Class);
    // Values match memberNames and memberTypes by position: x is 5, s refers to the string "hi"
    // and n is null.
    root.info = info;
    root.values = {nrbf::Value::Of(PrimitiveType::Int32, 5), nrbf::Value::Of(document.AddString("hi")),
                   nrbf::Value::Null()};

    // Numbers are little-endian, and strings carry their length in front. In the stream the root
    // has id 1, the library takes 2, and the string, as the next object, gets 3.
    const std::string expected = Bytes({
        0x00, 1,    0,    0,    0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0,   0, 0,   0, 0,    // header: root 1, version 1.0
        0x0C, 2,    0,    0,    0, 1,    'L',                                             // library 2
        0x05, 1,    0,    0,    0, 1,    'A',  3,    0,    0, 0, 1, 'x', 1, 's', 1, 'n',  // class 1: name, members
        0x00, 0x01, 0x02, 0x08, 2, 0,    0,    0,                                         // types, Int32, library 2
        5,    0,    0,    0,                                                              // x
        0x06, 3,    0,    0,    0, 2,    'h',  'i',                                       // s: string 3
        0x0A,                                                                             // n: null
        0x0B,
    });
    EXPECT_EQ(nrbf::Write(root), expected);
    const nrbf::Document read = nrbf::Read(expected);
    ASSERT_NE(read.root->Member("s"), nullptr);
    EXPECT_EQ(read.root->Member("s")->object->text, "hi");
    // A primitive is kept as raw bits, hence the comparison with an unsigned number.
    EXPECT_EQ(read.root->Member("x")->bits, 5u);
}

// The same for arrays: numbers, and records with a run of nulls, the second record pointing back at the first's class.
TEST(SaveFile, TheCodecWritesArraysAndLaterObjectsInTheStreamFormat) {
    nrbf::Document document;
    const auto info = [](std::string name, std::vector<std::string> members, std::vector<nrbf::MemberType> types) {
        auto made = std::make_shared<nrbf::ClassInfo>();
        made->name = std::move(name);
        made->library = "L";
        made->memberNames = std::move(members);
        made->memberTypes = std::move(types);
        return made;
    };
    const auto element = info("E", {"v"}, {{BinaryType::Primitive, PrimitiveType::Int32}});
    // The references that Add returns are used after later calls of Add: root is filled in last of
    // all. The document must therefore keep its objects where they are while it grows.
    nrbf::Object& root = document.Add(nrbf::Object::Kind::Class);
    root.info = info("R", {"a", "b"},
                     {{BinaryType::PrimitiveArray, PrimitiveType::Int32}, {BinaryType::Class, {}, "E[]", "L"}});
    nrbf::Object& numbers = document.Add(nrbf::Object::Kind::PrimitiveArray);
    numbers.element = {BinaryType::PrimitiveArray, PrimitiveType::Int32};
    // 0xFFFFFFFF is the bit pattern of -1 and comes out as four 0xFF bytes.
    numbers.values = {nrbf::Value::Of(PrimitiveType::Int32, 7), nrbf::Value::Of(PrimitiveType::Int32, 0xFFFFFFFF)};
    nrbf::Object& records = document.Add(nrbf::Object::Kind::Array);
    records.element = {BinaryType::Class, {}, "E", "L"};
    for (const int v : {1, 2}) {
        nrbf::Object& record = document.Add(nrbf::Object::Kind::Class);
        // Both records share one ClassInfo. The writer can thus describe the class in full for
        // object 5 and let object 6 name 5 instead of repeating it.
        record.info = element;
        record.values = {nrbf::Value::Of(PrimitiveType::Int32, v)};
        records.values.push_back(nrbf::Value::Of(record));
        // Puts two nulls between the records, so the array holds record, null, null, record. The
        // stream packs the nulls into two bytes, 0x0D and the count 2.
        if (v == 1) records.values.insert(records.values.end(), 2, nrbf::Value::Null());
    }
    root.values = {nrbf::Value::Of(numbers), nrbf::Value::Of(records)};

    const std::string expected = Bytes({
        0x00,
        1,
        0,
        0,
        0,
        0xFF,
        0xFF,
        0xFF,
        0xFF,
        1,
        0,
        0,
        0,
        0,
        0,
        0,
        0,  // header
        0x0C,
        2,
        0,
        0,
        0,
        1,
        'L',  // library 2
        0x05,
        1,
        0,
        0,
        0,
        1,
        'R',
        2,
        0,
        0,
        0,
        1,
        'a',
        1,
        'b',  // class 1
        0x07,
        0x04,
        0x08,
        3,
        'E',
        '[',
        ']',
        2,
        0,
        0,
        0,
        2,
        0,
        0,
        0,  // its types; library 2
        0x09,
        3,
        0,
        0,
        0,
        0x09,
        4,
        0,
        0,
        0,  // a and b: references
        0x0F,
        3,
        0,
        0,
        0,
        2,
        0,
        0,
        0,
        0x08,
        7,
        0,
        0,
        0,
        0xFF,
        0xFF,
        0xFF,
        0xFF,  // array 3 of
               // Int32
        0x07,
        4,
        0,
        0,
        0,
        0x00,
        1,
        0,
        0,
        0,
        4,
        0,
        0,
        0,
        0x04,
        1,
        'E',
        2,
        0,
        0,
        0,  // array
            // 4
            // of
            // E
        0x09,
        5,
        0,
        0,
        0,
        0x0D,
        2,
        0x09,
        6,
        0,
        0,
        0,  // its elements
        0x05,
        5,
        0,
        0,
        0,
        1,
        'E',
        1,
        0,
        0,
        0,
        1,
        'v',
        0x00,
        0x08,
        2,
        0,
        0,
        0,
        1,
        0,
        0,
        0,  // class 5
        0x01,
        6,
        0,
        0,
        0,
        5,
        0,
        0,
        0,
        2,
        0,
        0,
        0,  // 6, shaped as 5
        0x0B,
    });
    EXPECT_EQ(nrbf::Write(root), expected);
    const nrbf::Document read = nrbf::Read(expected);
    const nrbf::Object& array = *read.root->Member("b")->object;
    // The run of nulls counts with its full length: 1 + 2 + 1 gives 4 elements, and the second
    // record is at index 3. Its value is reached through the class description that it borrows
    // from the first.
    ASSERT_EQ(array.values.size(), 4u);
    EXPECT_EQ(array.values[1].kind, nrbf::Value::Kind::Null);
    EXPECT_EQ(array.values[3].object->Member("v")->bits, 2u);
}

TEST(SaveFile, TheGameIsTheRootAndEveryRecordFollowsOnce) {
    const std::string bytes = WriteSave(LateGame());
    // The header is 17 bytes: the record's kind, then four 32-bit numbers, which are root id 1,
    // header id -1 and version 1.0. The next record therefore starts at index 17.
    EXPECT_EQ(bytes.substr(0, 17), Bytes({0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(bytes[17], 0x0C);  // The library of the game's records.
    EXPECT_EQ(bytes.back(), 0x0B);
    const nrbf::Document read = nrbf::Read(bytes);
    EXPECT_EQ(read.root->info->name, "Ostrel.GameDataModel");
    EXPECT_EQ(read.root->info->memberNames.front(), "RankId");
    EXPECT_EQ(read.root->info->memberNames.back(), "PiggyBankData");
}

// An older file: a game with nothing but its rank.
TEST(SaveFile, MembersThatTheFileLacksReadAsZero) {
    nrbf::Document document;
    auto info = std::make_shared<nrbf::ClassInfo>();
    info->name = "Ostrel.GameDataModel";
    info->library = "Ostrel";
    // One member that the game knows and one that it does not. The reader goes by name, so the
    // unknown one must be passed over without harm to the rank.
    info->memberNames = {"RankId", "Unknown"};
    info->memberTypes = {{BinaryType::Primitive, PrimitiveType::Byte}, {BinaryType::Primitive, PrimitiveType::Int32}};
    nrbf::Object& root = document.Add(nrbf::Object::Kind::Class);
    root.info = info;
    root.values = {nrbf::Value::Of(PrimitiveType::Byte, 4), nrbf::Value::Of(PrimitiveType::Int32, 9)};

    const GameDataModel game = ReadSave(nrbf::Write(root));
    EXPECT_EQ(game.RankId, 4);
    EXPECT_EQ(game.CurrentBalance, 0);
    EXPECT_TRUE(game.Managers.empty());
    EXPECT_TRUE(game.ConquerTheWorldData.Continents.empty());
    // The exception to zero: with no piggy bank in the file, its level reads as 1.
    EXPECT_EQ(game.PiggyBankData.Level, 1);
}

TEST(SaveFile, AStreamCutShortAnywhereIsRefused) {
    GameDataModel game;
    game.RankId = 2;
    game.Managers[5].Name = "Sal";
    game.Managers[5].Skills = {1, 2};
    game.Safes[1].DropRate = {90, 9, 1};
    const std::string bytes = WriteSave(game);
    // Runs from the empty stream up to the one that lacks just its last byte. Even that one is
    // refused, because the closing 0x0B record is missing although the whole game is there.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_THROW(ReadSave(bytes.substr(0, length)), SaveError) << length;
}

// Each byte in turn takes values that matter to lengths, counts and kinds: the reader refuses the stream or reads some
// game, and never reads outside it.
TEST(SaveFile, ADamagedByteNeverLeadsTheReaderAstray) {
    GameDataModel game;
    game.Managers[5].Skills = {1, 2, 3};
    game.Stashs[701].Value = 3;
    game.FamilyCollections[1].MapCollectionStar_Capo[1] = {5};
    const std::string bytes = WriteSave(game);
    int refused = 0;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // 0x7F and 0x80 lie on either side of the bit that says a string's length goes on in the
        // next byte. The last two values flip a single bit of the byte that is there. Some values
        // equal the original byte and leave the stream whole, so a refusal is not expected every
        // time.
        for (const int value : {0x00, 0x01, 0x02, 0x7F, 0x80, 0xFF, bytes[at] ^ 0x01, bytes[at] ^ 0x40}) {
            std::string damaged = bytes;
            damaged[at] = static_cast<char>(value);
            try {
                ReadSave(damaged);
            } catch (const SaveError&) {
                ++refused;
            }
        }
    }
    // Guards against a loop that damages nothing or a reader that accepts everything.
    EXPECT_GT(refused, 0);
}

TEST(SaveFile, HostileStreamsAreRefusedWithoutTheirMemory) {
    // Names object 1 as the root. The body with a missing root holds only object 2, so nothing
    // answers to that id.
    const std::string header = Bytes({0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0});
    // The huge counts are 0x7FFFFFFF, or 2147483647 elements, in streams of a few dozen bytes.
    // Taken at its word, the array of Int32 alone would ask for about 8 GB. The long string gives
    // its length in groups of seven bits, FF FF FF FF 0F, which makes 4294967295. The record that
    // holds itself is a game whose CigarFight refers back to object 1, the game, and following it
    // blindly would not end.
    const std::vector<std::pair<const char*, std::string>> streams{
        {"a huge array of numbers", Bytes({0x0F, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0x08, 0x0B})},
        {"a huge array of nulls",
         Bytes({0x10, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0x0E, 0xFF, 0xFF, 0xFF, 0x7F, 0x0B})},
        {"a huge class", Bytes({0x04, 1, 0, 0, 0, 1, 'A', 0xFF, 0xFF, 0xFF, 0x7F, 0x0B})},
        {"a string longer than the stream", Bytes({0x06, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x0B})},
        {"a missing root", Bytes({0x06, 2, 0, 0, 0, 1, 'x', 0x0B})},
        {"a root that is text", Bytes({0x06, 1, 0, 0, 0, 1, 'x', 0x0B})},
        {"a reference to nothing", Bytes({0x04, 1, 0, 0, 0, 1, 'A', 1, 0, 0, 0, 1, 'm', 0x02, 0x09, 7, 0, 0, 0, 0x0B})},
        {"a record that holds itself",
         Bytes({0x0C, 2,   0,   0,   0,   6,    'O', 's', 't', 'r', 'e',  'l', 0x05, 1,   0,   0,
                0,    20,  'O', 's', 't', 'r',  'e', 'l', '.', 'G', 'a',  'm', 'e',  'D', 'a', 't',
                'a',  'M', 'o', 'd', 'e', 'l',  1,   0,   0,   0,   10,   'C', 'i',  'g', 'a', 'r',
                'F',  'i', 'g', 'h', 't', 0x02, 2,   0,   0,   0,   0x09, 1,   0,    0,   0,   0x0B})},
        {"two objects with one id", Bytes({0x06, 1, 0, 0, 0, 0, 0x06, 1, 0, 0, 0, 0, 0x0B})},
        {"an unknown record", Bytes({0x15, 0x0B})},
        {"bytes after the end", Bytes({0x06, 1, 0, 0, 0, 0, 0x0B, 0})},
    };
    // EXPECT_THROW also fails on an exception of another type, so running out of memory would not
    // pass for a refusal.
    for (const auto& [what, body] : streams) EXPECT_THROW(ReadSave(header + body), SaveError) << what;
}

std::string ReadFixture(const std::string& name) {
    // Finds the fixtures from the place of the test program, not from the working directory. For
    // /w/build/a/b/test the three steps up give /w/build, and its parent /w holds
    // tests/state/fixtures. Moving the program to another depth breaks this.
    const auto root = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path();
    std::ifstream file(root.parent_path() / "tests/state/fixtures" / name, std::ios::binary);
    std::ostringstream bytes;
    // A file that cannot be opened adds nothing here, so the caller gets an empty string and no
    // exception.
    bytes << file.rdbuf();
    return bytes.str();
}

// Written by an early version of the game. Whatever changes, this file must go on loading.
TEST(SaveFile, TheCommittedSmallSaveLoads) {
    const std::string bytes = ReadFixture("small-save.dat");
    // Stops here when the fixture was not found, which would otherwise look like a save that no
    // longer loads.
    ASSERT_FALSE(bytes.empty());
    const GameDataModel game = ReadSave(bytes);
    EXPECT_EQ(game.RankId, 2);
    EXPECT_EQ(game.CurrentBalance, 1234.5);
    EXPECT_EQ(game.CurrentDiamond, 20);
    EXPECT_EQ(game.TimeStamp, DateTime(2027, 1, 4, 9, 0, 0));
    EXPECT_EQ(game.ListBottomUnlock, (std::vector<std::uint8_t>{0, 1, 1, 0, 0}));
    ASSERT_EQ(game.Businesses.size(), 2u);
    EXPECT_EQ(game.Businesses[1].Name, "Laundry");
    EXPECT_EQ(game.Businesses[1].ManagerId, 3);
    EXPECT_FLOAT_EQ(game.Businesses[1].TimerCurrent, 12.5f);
    // The order in the file, 3 before 1, must be kept here too.
    EXPECT_EQ(KeysOf(game.Managers), (std::vector<int>{3, 1}));
    EXPECT_EQ(game.Managers.at(3).Skills, (std::vector<std::uint8_t>{1, 3}));
    EXPECT_EQ(game.Safes.at(2).Name, "Golden Safe");
    EXPECT_EQ(game.ConquerTheWorldData.Continents.size(), 7u);
    EXPECT_EQ(game.CigarFight.CapoIds, (Squad{3, -1, -1, -1, -1}));
    EXPECT_EQ(game.ExclusiveContract.ContractLevelPremium, 255);
}

}  // namespace
}  // namespace ostrel
