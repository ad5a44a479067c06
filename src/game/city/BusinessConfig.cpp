/*
 * Loads the table of business kinds into a map keyed by ID, one record per row.
 */
#include "game/city/BusinessConfig.h"

#include "game/core/config/Table.h"

namespace ostrel {

void BusinessConfig::Init() {
    for (const TableRow& row : LoadTable("BusinessConfig").Rows("Business")) {
        tagBusinessConfig kind;
        kind.ID = row.Int("ID");
        kind.Type = row.Byte("Type");
        kind.Name = row.String("Name");
        kind.ImageName = row.String("ImageName");
        kind.ProfitPosX = row.Float("ProfitPosX");
        kind.ProfitPosY = row.Float("ProfitPosY");
        // Moving the record leaves its integer ID readable, so the order in which the arguments
        // are evaluated doesn't matter.
        row.AddUnique(m_BusinessMap, "ID", kind.ID, std::move(kind));
    }
}

}  // namespace ostrel
