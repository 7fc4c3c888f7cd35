#pragma once

#include "Engine/Animation/Clips/AnimationTransition.h"
#include "Engine/Core/OrderedMap.h"
#include "Scripts/Core/Singletons/CustomAsset.h"

namespace varnel {

/// The animations a state, command or task can play, of which one is in use. States pick the index when one motion
/// has variants, as the leap off a wall has one for each side.
class AnimationSO : public CustomAsset {
public:
    [[nodiscard]] int AnimationIndex() const { return _animationIndex; }
    /// Must name one of the transitions before `Transition` is read.
    void SetAnimationIndex(int index) { _animationIndex = index; }
    /// The transition in use. An index outside the list is an authoring fault, reported when the asset loads; it
    /// then gives an empty transition, which plays nothing.
    [[nodiscard]] const AnimationTransition& Transition() const;
    [[nodiscard]] std::span<const AnimationTransition> Transitions() const { return _transitions; }

    void OnLoaded(ContentReader& reader) override;

private:
    int _animationIndex = 0;
    std::vector<AnimationTransition> _transitions;

    VARNEL_CLASS(AnimationSO, CustomAsset, _animationIndex, _transitions)
};

/// Animations looked up by name, such as the swing release's.
class AnimationDictionarySO : public CustomAsset {
public:
    /// Null, silently, when the key is missing; what follows is the caller's choice. Valid while the asset lives.
    [[nodiscard]] const AnimationTransition* GetTransition(std::string_view key) const { return _dict.Find(key); }

private:
    OrderedMap<std::string, AnimationTransition> _dict;

    VARNEL_CLASS(AnimationDictionarySO, CustomAsset, _dict)
};

} // namespace varnel
