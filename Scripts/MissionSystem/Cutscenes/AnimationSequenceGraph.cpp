/*
 * Registers the animation sequence graph and its node type with the engine.
 */
#include "Scripts/MissionSystem/Cutscenes/AnimationSequenceGraph.h"

namespace varnel {

VARNEL_REGISTER(AnimationSequenceGraph)
VARNEL_REGISTER(AnimationSequenceNode)

} // namespace varnel
