#include "Scripts/Combat/Skills/SkillData.h"

namespace varnel {

VARNEL_REGISTER(SkillData)
VARNEL_REGISTER(SkillDataVariable)
VARNEL_REGISTER(ScriptableListSkillData)

} // namespace varnel
