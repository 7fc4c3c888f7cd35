/*
 * Entities carry the id and active state that the registry and missions work with, and the player
 * is exempted from renaming and switching off. Characters pass animation, model and cinematic
 * requests on to other components of the same object, and cope with each of these being absent.
 */
#include "Scripts/MissionSystem/Entities/SpawnableEntity.h"

#include "Engine/Graphs/GraphOwner.h"
#include "Scripts/Enemy/Character/CharacterModelSetter.h"

#include <charconv>

namespace varnel {

VARNEL_REGISTER(SpawnableEntity)
VARNEL_REGISTER(ObjectEntity)
VARNEL_REGISTER(CinematicsCharacter)

bool SpawnableEntity::IsPlayer() const {
    return entityID == kPlayerEntityID || Owner().Tag() == "Player";
}

void SpawnableEntity::Initialize(std::string id) {
    // The id must be stored before IsPlayer is asked, because that test reads it. With id "guard1"
    // a CinematicsCharacter becomes "CinematicsCharacter_guard1".
    entityID = std::move(id);
    if (!IsPlayer())
        Owner().SetName(GetTypeInfo().Name() + "_" + entityID);
}

void SpawnableEntity::Activate() {
    isActive = true;
    Owner().SetActive(true);
}

void SpawnableEntity::Deactivate() {
    // Cleanup comes through here too, so it leaves the player active as well.
    if (IsPlayer())
        return;
    isActive = false;
    Owner().SetActive(false);
}

void ObjectEntity::SetAssetType(std::string_view typeName) {
    if (const std::optional<MyAssetID> named = ParseEnum<MyAssetID>(typeName)) {
        assetType = *named;
        return;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(typeName.data(), typeName.data() + typeName.size(), number);
    // The number must fill the whole text: "12" is taken, while "12x" stops at the x and is
    // refused. A number too large for int sets the error and is refused too.
    if (error == std::errc() && end == typeName.data() + typeName.size()) {
        assetType = static_cast<MyAssetID>(number);
        return;
    }
    Log::Error("ObjectEntity: Could not parse asset type '{}' as MyAssetID", typeName);
}

void CinematicsCharacter::Awake() {
    // A component assigned beforehand is kept; the lookup only fills a gap.
    if (!_animationComponent)
        _animationComponent = GetComponent<AnimationComponent>();
}

Handle<AnimationState> CinematicsCharacter::PlayAnimation(const AnimationTransition& transition) {
    return _animationComponent ? _animationComponent->Play(transition) : nullptr;
}

void CinematicsCharacter::SetModel(const CharacterAssetReference& characterAsset) {
    if (const Handle<CharacterModelSetter> setter = GetComponent<CharacterModelSetter>())
        setter->SetModel(characterAsset);
    else
        Log::Warning("CinematicsCharacter: {} has no CharacterModelSetter for {}", Owner().Name(), characterAsset.ID());
}

void CinematicsCharacter::SetInCinematics(bool isInCinematics) {
    if (const Handle<GraphOwner> graph = GetComponent<GraphOwner>())
        graph->GetBlackboard().Set("InCinematics", isInCinematics);
}

} // namespace varnel
