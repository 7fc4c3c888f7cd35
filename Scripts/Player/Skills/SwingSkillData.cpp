#include "Scripts/Player/Skills/SwingSkillData.h"

namespace varnel {

VARNEL_REGISTER(SwingSkillData)

} // namespace varnel
