#pragma once

#include "Scripts/Core/Assets/GameAssetDatabase.h"
#include "Scripts/Core/Audio/AudioDictionarySO.h"
#include "Scripts/Core/Variables/ScriptableVariableHolder.h"

namespace varnel {

/// The game-wide data assets in one place, for tools that walk them all. The game itself reaches each through its own
/// Instance. Assets of the layers above are held by their base, and a tool that needs one casts it.
class AllSOManager : public SingletonAsset<AllSOManager> {
public:
    Handle<Asset> MissionManagerSO;
    Handle<Asset> CinematicsContainerSO;
    Handle<Asset> GenericAnimationContainerSO;
    Handle<Asset> DialogueContainerSO;
    Handle<Asset> CharacterDataSO;
    Handle<Asset> CombatAttackDataDictionarySO;
    Handle<Asset> CombatAnimatorHandler;
    Handle<Asset> MyAssetManagerSO;
    Handle<varnel::AudioDictionarySO> AudioDictionarySO;
    Handle<varnel::ScriptableVariableHolder> ScriptableVariableHolder;
    Handle<Asset> SkillManagerSO;
    Handle<varnel::GameAssetDatabase> GameAssetDatabase;

    VARNEL_CLASS(AllSOManager, CustomAsset, MissionManagerSO, CinematicsContainerSO, GenericAnimationContainerSO,
                 DialogueContainerSO, CharacterDataSO, CombatAttackDataDictionarySO, CombatAnimatorHandler,
                 MyAssetManagerSO, AudioDictionarySO, ScriptableVariableHolder, SkillManagerSO, GameAssetDatabase)
};

} // namespace varnel
