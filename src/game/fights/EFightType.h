/*
 * Numbers the kinds of fight, with zero as the null kind.
 */
#pragma once

namespace ostrel {

enum EFightType : int { FT_Null = 0, FT_CigarFight = 1, FT_TakeBusiness = 2, FT_ConquerTheWorld = 3 };

}  // namespace ostrel
