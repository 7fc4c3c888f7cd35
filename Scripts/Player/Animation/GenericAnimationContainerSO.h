#pragma once

#include "Engine/Animation/Clips/AnimationTransition.h"
#include "Engine/Core/OrderedMap.h"
#include "Scripts/Core/Singletons/SingletonAsset.h"
#include "Scripts/Core/Variables/PlayerFeats.h"

namespace varnel {

/// Motions that any character may be asked to play: reactions, idles and little scenes of missions.
/// `Null` is none at all.
enum class GenericAnimationName {
    Null = -1,
    Surprised,
    Die,
    Prepare,
    Idle,
    Walking,
    EvilLaugh,
    HeroLanding,
    Scared,
    Walking_Intimidating,
    HeroLanding_GrapplePoint,
    Choking,
    Being_Choked,
    Intimidated_Walk_Back,
    Crouch_to_Stand,
    Sitting,
    Sit_to_Stand,
    Ground_Kick,
    Pick_item_from_table
};
VARNEL_ENUM(GenericAnimationName, Null, Surprised, Die, Prepare, Idle, Walking, EvilLaugh, HeroLanding, Scared,
            Walking_Intimidating, HeroLanding_GrapplePoint, Choking, Being_Choked, Intimidated_Walk_Back,
            Crouch_to_Stand, Sitting, Sit_to_Stand, Ground_Kick, Pick_item_from_table)

/// How a character reels from a blow.
VARNEL_DEFINE_ENUM(HitAnimationName, Default)

/// The game's shared animations, in Data/GenericAnimations.json. Lookups are plain: a name the content lacks is the
/// caller's concern.
class GenericAnimationContainerSO : public SingletonAsset<GenericAnimationContainerSO> {
public:
    OrderedMap<GenericAnimationName, AnimationTransition> Animations;
    OrderedMap<HitAnimationName, AnimationTransition> HitAnimations;
    /// The tricks that the right stick plays in the air.
    OrderedMap<AerialFreestyleName, AnimationTransition> SwingFreestyleAnimations;

    VARNEL_CLASS(GenericAnimationContainerSO, CustomAsset, Animations, HitAnimations, SwingFreestyleAnimations)
};

} // namespace varnel
