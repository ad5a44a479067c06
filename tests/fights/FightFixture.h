#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "backends/headless/HeadlessPlatform.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "game/capos/ManagerCalculator.h"
#include "game/core/config/Config.h"
#include "game/core/hub/GameHandler.h"
#include "game/core/state/PersistData.h"
#include "game/fights/CigarFightConfig.h"
#include "game/fights/FightHandler.h"

namespace ostrel {

// The saved game without a screen, a campaign of the test's own and a reward table with cigars and cash. Fights are
// stepped by hand, in frames that the test chooses.
class FightFixture : public testing::Test {
protected:
    static constexpr int CIGAR_REWARD = 2001, CASH_REWARD = 2002;

    FightFixture() {
        // The state owner is switched off, so that it loads nothing by itself.
        Node& state = Scene::instance().Root().CreateChild("State");
        state.SetActive(false);
        state.Add<PersistData>();
        Game().RankId = 1;
        Config& config = Config::instance();
        config.m_ItemInfo.m_ItemMap[II_Cigar] = {II_Cigar, IT_Cigar, "Cigar", "icon_cigar", ""};
        config.m_ItemInfo.m_ItemMap[II_Cash] = {II_Cash, IT_Cash, "Cash", "icon_cash", ""};
        config.m_RewardConfig.m_RewardMap[CIGAR_REWARD] = {CIGAR_REWARD, RT_CigarFight, {{II_Cigar, 0}}};
        config.m_RewardConfig.m_RewardMap[CASH_REWARD] = {CASH_REWARD, RT_CigarFight, {{II_Cash, 50}}};
    }

    static GameDataModel& Game() { return PersistData::instance().GameData; }
    static FightHandler& Fight() { return FightHandler::instance(); }

    // A rare capo of that level, owned.
    static int AddCapo(int id, int level) {
        ManagerModel& capo = Game().Managers[id];
        capo.ManagerId = id;
        capo.ManagerType = 1;
        capo.Unlocked = true;
        capo.Level = level;
        capo.MaxLevel = 200;
        capo.RarityType = 1;
        capo.Star = 1;
        return id;
    }
    static int PowerOf(int capoId) { return ManagerCalculator::instance().GetFightPower(capoId); }

    // A stage of fights against rare enemies of one star, each fight a row of enemy levels; level 0 is no enemy.
    static void AddStage(int stateId, const std::vector<std::vector<float>>& fights, int rewardId = CIGAR_REWARD) {
        tagCigarFightMap& campaign = CigarFightConfig::instance().m_CigarFightConfig;
        campaign.m_MaxFightIDMap[stateId] = static_cast<int>(fights.size());
        campaign.m_MaxState = std::max(campaign.m_MaxState, stateId);
        for (int fightId = 1; fightId <= static_cast<int>(fights.size()); ++fightId) {
            tagFightConfig& row = campaign.m_CigarFightMap[stateId][fightId];
            row = {stateId, fightId, rewardId, static_cast<float>(fightId), {}};
            int enemyId = 100;
            for (const float level : fights[fightId - 1]) {
                if (level > 0) row.EnemyVec.push_back({++enemyId, level, 1, 1, ET_Normal});
            }
        }
    }

    // Frames of that length, each followed by the fight's tick, until the fight ends or the frames run out.
    void Play(float seconds, int frames = 100000) {
        for (int frame = 0; frame < frames && Fight().m_MatchState == FightHandler::PLAYING; ++frame) {
            engine->Frame(seconds);
            Fight().Update();
        }
    }

    HeadlessPlatform platform;
    std::optional<Engine> engine{std::in_place, platform};
};

}  // namespace ostrel
