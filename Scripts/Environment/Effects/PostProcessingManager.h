#pragma once

#include "Engine/Render/Post/Volume.h"
#include "Scripts/Core/Singletons/CustomAsset.h"

namespace varnel {

/// Remembers the scene's post-processing volume while the game runs; none when the scene has none.
class PostProcessingManager : public CustomAsset {
public:
    Handle<Volume> mVolume;

    /// Kept for the scenes that call it; the camera's field of view is the cameras' own business.
    void SetFOV() {}

protected:
    void Initialize() override;

    VARNEL_CLASS(PostProcessingManager, CustomAsset, mVolume, SetFOV)
};

} // namespace varnel
