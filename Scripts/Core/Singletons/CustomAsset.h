#pragma once

#include "Engine/Assets/Asset.h"

namespace varnel {

/// Base of the game's data assets. Initialize and Deinitialize bracket the asset's life in a running game; tools that
/// only work on content call neither.
class CustomAsset : public Asset {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void Initialize() {}
    virtual void Deinitialize() {}

    VARNEL_CLASS(CustomAsset, Asset)
};

} // namespace varnel
