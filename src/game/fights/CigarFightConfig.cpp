/*
 * Loads the campaign's fights into nested maps by stage and fight, and walks through them. Init
 * has to run first; lookups then hand out pointers into those maps. The saved position names the
 * fight to win next, so the last one won is found by stepping one back from it, and a finished
 * campaign stands at fight 1 of the stage after the last.
 */
#include "game/fights/CigarFightConfig.h"

#include "game/core/config/Table.h"
#include "game/core/state/PersistData.h"

namespace ostrel {

namespace {

tagEnemy ReadEnemy(const TableRow& row) {
    return {row.Int("ID"), row.Float("Level"), row.Byte("Star"), row.Byte("Rarity"),
            row.Has("Boss") ? row.Byte("Boss") : static_cast<std::uint8_t>(ET_Normal)};
}

}  // namespace

void CigarFightConfig::Init() {
    tagCigarFightMap& campaign = m_CigarFightConfig;
    for (const TableRow& state : LoadTable("CigarFightConfig").Rows("State")) {
        const int stateId = state.Int("ID");
        state.AddUnique(campaign.m_MaxFightIDMap, "ID", stateId, state.Int("MaxFightID"));
        // Taking the highest ID keeps the result independent of the order of the rows.
        if (stateId > campaign.m_MaxState) campaign.m_MaxState = stateId;
        std::map<int, tagFightConfig> fights;
        for (const TableRow& fight : state.Rows("Fight")) {
            tagFightConfig row{stateId, fight.Int("ID"), fight.Int("RewardID"), fight.Float("LCI"), {}};
            for (const TableRow& enemy : fight.Rows("Enemy")) row.EnemyVec.push_back(ReadEnemy(enemy));
            fight.AddUnique(fights, "ID", row.FightID, std::move(row));
        }
        campaign.m_CigarFightMap[stateId] = std::move(fights);
    }
}

const tagFightConfig* CigarFightConfig::GetFightConfig(tagFightId id) const {
    const auto state = m_CigarFightConfig.m_CigarFightMap.find(id.StateId);
    if (state == m_CigarFightConfig.m_CigarFightMap.end()) return nullptr;
    const auto fight = state->second.find(id.FightId);
    return fight == state->second.end() ? nullptr : &fight->second;
}

const tagFightConfig* CigarFightConfig::GetPreFightConfig(tagFightId& id) const {
    // The id is not looked up first, because a finished campaign's position has no row of its own
    // and must still step back to the last fight.
    if (id.FightId > 1) {
        --id.FightId;
    } else {
        if (id.StateId < 2) return nullptr;
        const auto previous = m_CigarFightConfig.m_MaxFightIDMap.find(id.StateId - 1);
        if (previous == m_CigarFightConfig.m_MaxFightIDMap.end()) return nullptr;
        // From fight 1 of stage 3 this goes to the last fight of stage 2.
        id = {id.StateId - 1, previous->second};
    }
    return GetFightConfig(id);
}

const tagFightConfig* CigarFightConfig::GetNextFightConfig(tagFightId& id) const {
    // An unknown stage ends here, before at() below could throw for it.
    if (!GetFightConfig(id)) return nullptr;
    if (id.FightId < m_CigarFightConfig.m_MaxFightIDMap.at(id.StateId)) {
        ++id.FightId;
    } else {
        if (id.StateId >= m_CigarFightConfig.m_MaxState) return nullptr;
        id = {id.StateId + 1, 1};
    }
    return GetFightConfig(id);
}

std::uint8_t CigarFightConfig::GetBoss(const tagFightConfig* row) const {
    if (!row) return NO_BOSS;
    // Stopping below NO_BOSS keeps the index within a byte and distinct from the value for no
    // boss.
    for (std::size_t index = 0; index < row->EnemyVec.size() && index < NO_BOSS; ++index) {
        if (row->EnemyVec[index].Boss != ET_Normal) return static_cast<std::uint8_t>(index);
    }
    return NO_BOSS;
}

bool CigarFightConfig::CheckEndFight(tagFightId id) const {
    return id.FightId == 1 && id.StateId >= m_CigarFightConfig.m_MaxState + 1;
}

tagFightId CigarFightConfig::Position() const {
    const CigarFightModel& campaign = SavedGame().CigarFight;
    return {campaign.StateId, campaign.FightId};
}

const tagFightConfig* CigarFightConfig::GetLastWonFight() const {
    // A copy, since GetPreFightConfig moves the id it is given. At fight 1 of stage 1 the answer
    // is null.
    tagFightId position = Position();
    return GetPreFightConfig(position);
}

}  // namespace ostrel
