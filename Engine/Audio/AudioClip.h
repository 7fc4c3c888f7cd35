#pragma once

#include "Engine/Assets/Asset.h"

namespace varnel {

/// A sound or a piece of music.
class AudioClip : public Asset {
public:
    /// Seconds.
    [[nodiscard]] float Length() const { return length; }

private:
    float length = 0;

    VARNEL_CLASS(AudioClip, Asset, length)
};

} // namespace varnel
