#pragma once

#include "Scripts/Core/Singletons/CustomAsset.h"

namespace varnel {

/// A cinematic: what the actors of a mission do while the player watches.
class CinematicsDataSO : public CustomAsset {
public:
    std::string Description;

    VARNEL_CLASS(CinematicsDataSO, CustomAsset, Description)
};

} // namespace varnel
