#pragma once

#include "Engine/Core/Enums.h"

namespace varnel {

/// Objects that code spawns by name. Each value's name is the id of a template record in the asset database.
VARNEL_DEFINE_ENUM(MyAssetID, FX_Explosion, UFO, FX_LocationIndicator, CinematicsCharacter, GroundHit, FX_Punch, Pod,
                   BriefcaseOnTable, FX_Spark, BriefcaseOnTable_Empty)

/// Character models by name. Each value's name is the id of a character record in the asset database.
enum class CharacterID { INVALID = -1, alien1, alien2, player, civilian1, civilian2, insurgent, scientist };
VARNEL_ENUM(CharacterID, INVALID, alien1, alien2, player, civilian1, civilian2, insurgent, scientist)

} // namespace varnel
