#include "Scripts/MissionSystem/Entities/SpawnRecords.h"

#include "Engine/Math/Rotation.h"

namespace varnel {
namespace {

constexpr float kDirectionLength = 10;

} // namespace

Vec3 YawDirection(float yawDegrees) {
    return AngleAxis(yawDegrees, kUp) * kForward * kDirectionLength;
}

CharacterID NPCToSpawn::ParsedType() const {
    return ParseEnum<CharacterID>(Type).value_or(CharacterID::INVALID);
}

GenericAnimationName NPCToSpawn::ParsedAnimationName() const {
    return ParseEnum<GenericAnimationName>(AnimationID).value_or(GenericAnimationName::Idle);
}

} // namespace varnel
