#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/serial/Nrbf.h"
#include "engine/serial/NrbfRecords.h"
#include "game/core/state/SaveFile.h"
#include "game/core/state/SaveSlot.h"

// Saves that a player could doctor to make the game's start as slow and as large as a file of the size limit allows:
// one collection of the real save grown to the size limit, or to the most that the reader still takes, and records
// that no member refers to added to the real stream until it reaches the limit.
namespace ostrel {

struct DoctoredSave {
    std::string what;
    std::string bytes;
};

namespace doctored {

// Adds that many entries to one collection of the game.
struct Growth {
    const char* what;
    std::function<void(GameDataModel&, int)> grow;
};

inline std::vector<Growth> Growths() {
    const auto push = [](auto member, auto entry) {
        return [=](GameDataModel& game, int count) {
            for (int i = 0; i < count; ++i) (game.*member).push_back(entry);
        };
    };
    return {
        {"stash entries",
         [](GameDataModel& game, int count) {
             for (int id = 100'000; id < 100'000 + count; ++id) game.Stashs[id] = {.Id = id, .ItemId = id, .Value = 1};
         }},
        {"capos that the catalogue lacks",
         [](GameDataModel& game, int count) {
             const ManagerModel first = game.Managers.begin()->second;
             for (int id = 100'000; id < 100'000 + count; ++id) {
                 game.Managers[id] = first;
                 game.Managers[id].ManagerId = id;
             }
         }},
        {"businesses",
         [](GameDataModel& game, int count) {
             const BusinessModel first = game.Businesses.front();
             for (int i = 0; i < count; ++i) {
                 game.Businesses.push_back(first);
                 game.Businesses.back().Id += i + 1;
             }
         }},
        {"missions", push(&GameDataModel::Missions, MissionModel{})},
        {"daily tasks", push(&GameDataModel::DailyTasks, DailyTaskModel{})},
        {"waiting missions", push(&GameDataModel::ListMissionIdRemains, 1)},
        {"bottom buttons", push(&GameDataModel::ListBottomUnlock, std::uint8_t{1})},
        {"skills of one capo",
         [](GameDataModel& game, int count) { game.Managers.begin()->second.Skills.resize(count + 3, 1); }},
        {"contract rewards",
         [](GameDataModel& game, int count) {
             game.ExclusiveContract.ContractLevelRewards.resize(count, 1);
             game.ExclusiveContract.ContractLevelReceivedRewards.resize(count, true);
         }},
        {"continents",
         [](GameDataModel& game, int count) {
             for (int id = 8; id < 8 + count; ++id) {
                 game.ConquerTheWorldData.Continents[id] = game.ConquerTheWorldData.Continents.begin()->second;
                 game.ConquerTheWorldData.Continents[id].Id = id;
             }
         }},
        {"black-market offers",
         [](GameDataModel& game, int count) {
             game.ConquerTheWorldData.BlackMarketCapos.resize(count, game.Managers.begin()->first);
         }},
        {"capos of a family collection",
         [](GameDataModel& game, int count) {
             game.FamilyCollections[1].MapCollectionStar_Capo[1].resize(count, game.Managers.begin()->first);
         }},
        {"a safe's drop rates", [](GameDataModel& game, int count) { game.Safes[1].DropRate.resize(count, 1); }},
        {"a business's name", [](GameDataModel& game, int count) { game.Businesses.front().Name.append(count, 'x'); }},
    };
}

inline GameDataModel Grown(const GameDataModel& real, const Growth& growth, int count) {
    GameDataModel game = real;
    growth.grow(game, count);
    return game;
}

// Nearly the most entries, up to that many, whose save still holds: a few per cent fewer at worst.
inline int Most(const GameDataModel& real, const Growth& growth, int most,
                const std::function<bool(const std::string&)>& holds) {
    if (holds(WriteSave(Grown(real, growth, most)))) return most;
    int held = 0;
    while (most - held > std::max(1, most / 32)) {
        const int middle = held + (most - held) / 2;
        (holds(WriteSave(Grown(real, growth, middle))) ? held : most) = middle;
    }
    return held;
}

// The most entries that keep the file within the size limit. The file grows by about the same for each, but for the
// spare room of a list.
inline int MostWithin(const GameDataModel& real, const Growth& growth) {
    constexpr int SAMPLE = 1000;
    const double base = static_cast<double>(WriteSave(real).size());
    const double each = (static_cast<double>(WriteSave(Grown(real, growth, SAMPLE)).size()) - base) / SAMPLE;
    const int estimate = static_cast<int>((static_cast<double>(SaveSlot::MAX_SAVE_BYTES) - base) / each);
    return Most(real, growth, estimate,
                [](const std::string& bytes) { return bytes.size() <= SaveSlot::MAX_SAVE_BYTES; });
}

// The most entries, up to that many, that the reader still takes.
inline int MostRead(const GameDataModel& real, const Growth& growth, int most) {
    return Most(real, growth, most, [](const std::string& bytes) {
        try {
            ReadSave(bytes);
            return true;
        } catch (const SaveError&) {
            return false;
        }
    });
}

// A stream's numbers, little-endian.
inline void Put(std::string& bytes, std::int32_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * i)));
}

// The real stream with records added before its end, one at a time from the next free id, until the next would pass
// the size limit.
inline std::string Stuffed(const std::string& real, const std::function<void(std::string&, std::int32_t)>& record,
                           const std::string& head = "") {
    std::string bytes = real.substr(0, real.size() - 1) + head;
    std::string next;
    for (std::int32_t id = 1'000'000;; ++id) {
        next.clear();
        record(next, id);
        if (bytes.size() + next.size() + 1 > SaveSlot::MAX_SAVE_BYTES) break;
        bytes += next;
    }
    return bytes + real.back();
}

}  // namespace doctored

// Two for each growth, and seven streams.
inline std::size_t DoctoredSaveCount() { return 2 * doctored::Growths().size() + 7; }

inline std::vector<DoctoredSave> DoctoredSaves(const std::string& real) {
    using namespace doctored;
    namespace record = nrbf::record;
    std::vector<DoctoredSave> saves;
    const GameDataModel game = ReadSave(real);
    for (const Growth& growth : Growths()) {
        const int within = MostWithin(game, growth);
        saves.push_back({std::string(growth.what) + " to the size limit", WriteSave(Grown(game, growth, within))});
        const int read = MostRead(game, growth, within);
        saves.push_back({std::string(growth.what) + ", the most that reads", WriteSave(Grown(game, growth, read))});
    }

    // The runs of nulls that once made an array eight times the file's size.
    const auto nulls = [](std::int32_t length) {
        return [length](std::string& bytes, std::int32_t id) {
            bytes += static_cast<char>(record::ArraySingleObject);
            Put(bytes, id);
            Put(bytes, length);
            bytes += static_cast<char>(record::ObjectNullMultiple);
            Put(bytes, length);
        };
    };
    saves.push_back({"runs of 64 Ki nulls", Stuffed(real, nulls(1 << 16))});
    saves.push_back({"runs of as many nulls as the file has bytes", Stuffed(real, nulls(SaveSlot::MAX_SAVE_BYTES))});
    saves.push_back({"empty texts", Stuffed(real, [](std::string& bytes, std::int32_t id) {
                         bytes += static_cast<char>(record::BinaryObjectString);
                         Put(bytes, id);
                         bytes += '\0';
                     })});
    saves.push_back({"null references", Stuffed(real, [](std::string& bytes, std::int32_t id) {
                         bytes += static_cast<char>(record::ArraySingleObject);
                         Put(bytes, id);
                         Put(bytes, 1);
                         bytes += static_cast<char>(record::ObjectNull);
                     })});
    // A class without members, described once, and then its objects: nine bytes each.
    std::string memberless{static_cast<char>(record::SystemClassWithMembersAndTypes)};
    Put(memberless, 999'999);
    memberless += "\x01X";
    Put(memberless, 0);
    saves.push_back({"objects without members", Stuffed(
                                                    real,
                                                    [](std::string& bytes, std::int32_t id) {
                                                        bytes += static_cast<char>(record::ClassWithId);
                                                        Put(bytes, id);
                                                        Put(bytes, 999'999);
                                                    },
                                                    memberless)});
    // One array of bytes as long as the file, and one of references to the root.
    std::string bytes{static_cast<char>(record::ArraySinglePrimitive)};
    Put(bytes, 999'999);
    const auto length = static_cast<std::int32_t>(SaveSlot::MAX_SAVE_BYTES - real.size() - 16);
    Put(bytes, length);
    bytes += static_cast<char>(nrbf::PrimitiveType::Byte);
    bytes.append(static_cast<std::size_t>(length), '\x01');
    saves.push_back({"an array of bytes as long as the file", real.substr(0, real.size() - 1) + bytes + real.back()});
    std::string references{static_cast<char>(record::ArraySingleObject)};
    Put(references, 999'999);
    const std::int32_t count = length / 5;
    Put(references, count);
    for (std::int32_t i = 0; i < count; ++i) {
        references += static_cast<char>(record::MemberReference);
        Put(references, 1);
    }
    saves.push_back({"references to the root", real.substr(0, real.size() - 1) + references + real.back()});
    return saves;
}

}  // namespace ostrel
