#pragma once

#include "Scripts/Combat/Skills/SkillData.h"

namespace varnel {

/// A movement skill that the player can buy.
class SwingSkillData : public SkillData {
public:
    /// The price in stars, unless the remote skill table names another.
    float Cost = 0;

    VARNEL_CLASS(SwingSkillData, SkillData, Cost)
};

} // namespace varnel
