#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "backends/headless/HeadlessPlatform.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "game/core/config/Config.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/progress/ExclusiveContractConfig.h"
#include "game/progress/MissionConfig.h"

namespace ostrel {

// A game with a saved state and the progress tables, but nothing loaded: each test sets up what it plays with. Rewards
// 1 to 9 pay that many diamonds, so that what a claim pays shows in the diamonds alone.
class ProgressGame : public testing::Test {
protected:
    ProgressGame() {
        platform.Disk.SetResource("XmlConfigs/MissionConfig.xml", MISSION_TABLE);
        platform.Disk.SetResource("XmlConfigs/ExclusiveContractConfig.xml", CONTRACT_TABLE);
        platform.Disk.SetResource("Sprites.xml", R"(<Sprites><Atlas file="icons" size="512 128">
            <Sprite name="icon_cash" rect="0 0 128 128"/><Sprite name="icon_safe" rect="128 0 128 128"/>
            <Sprite name="icon_capo" rect="256 0 128 128"/><Sprite name="icon_diamond" rect="384 0 128 128"/>
        </Atlas></Sprites>)");
        engine.emplace(platform);
        Node& state = Scene::instance().Root().CreateChild("State");
        state.SetActive(false);
        state.Add<PersistData>();
        SavedGame().RankId = 1;

        Config& config = Config::instance();
        config.m_ItemInfo.m_ItemMap[II_Diamond] = {II_Diamond, IT_Diamond, "Diamond", "icon_diamond", ""};
        config.m_ItemInfo.m_ItemMap[II_Key_Golden] = {II_Key_Golden, IT_Key, "Key", "icon_key_golden", ""};
        for (int id = 1; id <= 9; ++id)
            config.m_RewardConfig.m_RewardMap[id] = {id, RT_Mission, {{II_Diamond, static_cast<double>(id)}}};
    }

    static GameHandler& Hub() { return GameHandler::instance(); }
    static int Diamonds() { return Hub().CurrentDiamond; }
    // A finger on the screen and off again, a frame of a twentieth of a second each; a node is tapped in its middle.
    void Tap(Vec2 at) {
        for (const auto kind : {WindowEvent::Kind::PointerDown, WindowEvent::Kind::PointerUp}) {
            platform.Input.Push({kind, at.x + SCREEN_SIZE.x / 2, SCREEN_SIZE.y / 2 - at.y});
            engine->Frame(0.05f);
        }
    }
    void Tap(const Node& node) { Tap(node.ScreenBounds().Centre()); }

    // Frames of a tenth of a second, with the clock going on by as much.
    void Play(double seconds) {
        for (double left = seconds; left > 0; left -= 0.1) {
            platform.Time.Advance(0.1);
            engine->Frame(0.1f);
        }
    }

    // Rank 1: missions 1 to 4, two at a time. Rank 2: missions 1 and 2, with mission 3 outside its window. Rank 3
    // has no missions. Goals of 0 are left to the kinds.
    static constexpr const char* MISSION_TABLE = R"(<Missions>
        <Rank ID="1" MaxJoinMissionSum="2" MinMissionID="1" MaxMissionID="4" MinCapoLevel="1" MaxCapoLevel="10">
            <Mission ID="1" RewardID="1" MissionIcon="icon_cash" EventID="7" BindParam="0" FinishParam="2"/>
            <Mission ID="2" RewardID="2" MissionIcon="icon_safe" EventID="8" BindParam="0" FinishParam="1"/>
            <Mission ID="3" RewardID="3" MissionIcon="icon_capo" EventID="12" BindParam="0" FinishParam="2.5"/>
            <Mission ID="4" RewardID="4" MissionIcon="icon_cash" EventID="15" BindParam="0" FinishParam="1"/>
        </Rank>
        <Rank ID="2" MaxJoinMissionSum="1" MinMissionID="1" MaxMissionID="2" MinCapoLevel="5" MaxCapoLevel="20">
            <Mission ID="1" RewardID="1" MissionIcon="icon_cash" EventID="16" BindParam="0" FinishParam="1"/>
            <Mission ID="3" RewardID="3" MissionIcon="icon_cash" EventID="16" BindParam="0" FinishParam="1"/>
        </Rank>
        <Rank ID="3" MaxJoinMissionSum="0" MinMissionID="1" MaxMissionID="0" MinCapoLevel="9" MaxCapoLevel="30"/>
    </Missions>)";

    // One task of each kind on day 1; the complete-all task is worth the most. Three levels, with a premium row on
    // each and a basic row on levels 1 and 3 only.
    static constexpr const char* CONTRACT_TABLE = R"(<Contract MaxContractLevel="3">
        <DailyTask>
            <Day ID="1">
                <Task ID="11" EventID="1" BindParam="0" FinishParam="1" ContractPoint="10"/>
                <Task ID="12" EventID="2" BindParam="0" FinishParam="3" ContractPoint="10"/>
                <Task ID="13" EventID="3" BindParam="0" FinishParam="2" ContractPoint="5"/>
                <Task ID="14" EventID="4" BindParam="0" FinishParam="2.5" ContractPoint="3"/>
                <Task ID="15" EventID="5" BindParam="0" FinishParam="1" ContractPoint="10"/>
                <Task ID="16" EventID="6" BindParam="0" FinishParam="1" ContractPoint="10"/>
                <Task ID="17" EventID="7" BindParam="0" FinishParam="1" ContractPoint="10"/>
                <Task ID="18" EventID="8" BindParam="0" FinishParam="1" ContractPoint="10"/>
                <Task ID="19" EventID="9" BindParam="0" FinishParam="1" ContractPoint="40"/>
            </Day>
            <Day ID="2"/>
        </DailyTask>
        <BasicRewards>
            <Level ID="1" LevelID="1" RewardID="1"/>
            <Level ID="3" LevelID="3" RewardID="3"/>
        </BasicRewards>
        <PremiumRewards>
            <Level ID="11" LevelID="1" RewardID="5"/>
            <Level ID="12" LevelID="2" RewardID="6"/>
            <Level ID="13" LevelID="3" RewardID="7"/>
        </PremiumRewards>
    </Contract>)";

    HeadlessPlatform platform;
    std::optional<Engine> engine;
};

}  // namespace ostrel
