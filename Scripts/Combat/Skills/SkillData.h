#pragma once

#include "Engine/Variables/SharedList.h"
#include "Engine/Variables/Variable.h"
#include "Scripts/Core/Singletons/CustomAsset.h"

namespace varnel {

/// A skill or an attack. The asset is shared by all who use it.
class SkillData : public CustomAsset {
public:
    std::string SkillName;
    std::string Description;
    /// Seconds, for skills that end by time.
    float Duration = 1;

    VARNEL_CLASS(SkillData, CustomAsset, SkillName, Description, Duration)
};

class SkillDataVariable : public Variable<Handle<SkillData>> {
    VARNEL_CLASS(SkillDataVariable, Asset, value)
};

class ScriptableListSkillData : public SharedList<Handle<SkillData>> {
    VARNEL_CLASS(ScriptableListSkillData, Asset, items)
};

} // namespace varnel
