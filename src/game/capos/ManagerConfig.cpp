/*
 * Reads the capo table into m_Managers, in the table's order, and finds a capo's row by its id.
 * GetManager searches what the last Init left, so before the first Init it finds nobody.
 */
#include "game/capos/ManagerConfig.h"

#include <algorithm>

#include "game/core/config/Table.h"

namespace ostrel {

void ManagerConfig::Init() {
    m_Managers.clear();
    for (const TableRow& row : LoadTable("ManagerConfig").Rows("Manager")) {
        tagManagerConfig& capo = m_Managers.emplace_back();
        capo.ManagerId = row.Int("ManagerID");
        capo.Name = row.String("Name");
        capo.ManagerType = row.Byte("ManagerType");
        capo.Country = row.Byte("Country");
        capo.Unlocked = row.Bool("Unlocked");
        capo.RarityType = row.Byte("RarityType");
        capo.Level = row.Int("Level");
        capo.Star = row.Byte("Star");
        capo.BusinessTarget = row.Byte("BusinessTarget");
        capo.CapoNumber = row.Int("CapoNumber");
        for (const TableRow& skill : row.Rows("Skill")) capo.Skills.push_back(skill.Byte("ID"));
    }
}

// The pointer leads into m_Managers, so another Init, which clears the vector, invalidates it. If
// two rows share an id, the first wins.
const tagManagerConfig* ManagerConfig::GetManager(int capoId) const {
    const auto found = std::ranges::find(m_Managers, capoId, &tagManagerConfig::ManagerId);
    return found == m_Managers.end() ? nullptr : &*found;
}

}  // namespace ostrel
