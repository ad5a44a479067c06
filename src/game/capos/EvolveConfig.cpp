/*
 * Loads the evolution table into MapEvolve, one entry per star, with the conditions kept in table
 * order.
 */
#include "game/capos/EvolveConfig.h"

#include "game/core/config/Table.h"

namespace ostrel {

void EvolveConfig::Init() {
    // Lets a repeated Init start afresh instead of meeting its own earlier rows.
    MapEvolve.clear();
    for (const TableRow& row : LoadTable("EvolveConfig").Rows("Evolve")) {
        tagEvolve evolve;
        evolve.StarID = row.Byte("StarID");
        // Spelt so in the table.
        for (const TableRow& condition : row.Rows("Conditon")) {
            // Positional: the order must match the fields of tagCondition.
            evolve.ArrConditions.push_back({condition.Byte("ID"), condition.Byte("Own"), condition.Byte("SameManage"),
                                            condition.Byte("SameCountry"), condition.Byte("Rarity")});
        }
        row.AddUnique(MapEvolve, "StarID", evolve.StarID, std::move(evolve));
    }
}

}  // namespace ostrel
