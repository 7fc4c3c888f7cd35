/*
 * Selects one transition by index from a list; a bad index is reported when the content loads, and
 * later calls with it get a default transition instead.
 */
#include "Scripts/Player/Animation/AnimationSO.h"

namespace varnel {

VARNEL_REGISTER(AnimationSO)
VARNEL_REGISTER(AnimationDictionarySO)

const AnimationTransition& AnimationSO::Transition() const {
    // Static, so the returned reference outlives the call.
    static const AnimationTransition kNothing;
    const bool isInRange = _animationIndex >= 0 && static_cast<std::size_t>(_animationIndex) < _transitions.size();
    return isInRange ? _transitions[static_cast<std::size_t>(_animationIndex)] : kNothing;
}

void AnimationSO::OnLoaded(ContentReader& reader) {
    if (_animationIndex < 0 || static_cast<std::size_t>(_animationIndex) >= _transitions.size())
        reader.Error("_animationIndex", fmt::format("there are {} transitions", _transitions.size()));
}

} // namespace varnel
