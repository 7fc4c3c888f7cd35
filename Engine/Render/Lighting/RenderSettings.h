#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Scene/Component.h"

namespace varnel {

/// The air and light of the whole world. Reach it through Atmosphere().
struct RenderSettings {
    /// What shadowed surfaces get. The sky's "_ShadowTint" colours it.
    Color ambientLight{0.5f, 0.5f, 0.5f};
    /// Per metre: what is 1 / density away is about two thirds haze. The haze has the sky's "_FogColor".
    float fogDensity = 0.0012f;
    /// A material of the "Sky" shader; "SkyDay" when absent. The picture eases from one sky to the next.
    /// Content/Materials/Sky.json has "SkyDay", "SkyNight", "SkySunrise", "SkySunset" and "Clouds".
    Handle<Material> skybox;
    /// Its "_Alpha" is the opacity of the sky's clouds; "Clouds" when absent.
    Handle<Material> clouds;
    /// The light of lamps and shops, on renderers that have a lightmap. It fades out at that height in metres.
    Color streetGlow{0.62f, 0.42f, 0.2f};
    float streetGlowHeight = 22;

    VARNEL_RECORD(RenderSettings, ambientLight, fogDensity, skybox, clouds, streetGlow, streetGlowHeight)
};

[[nodiscard]] inline RenderSettings& Atmosphere() {
    return Service<RenderSettings>();
}

/// Puts a scene's settings in force as it wakes.
class SceneAtmosphere : public Component {
public:
    RenderSettings settings;

private:
    void Awake() override { Atmosphere() = settings; }

    VARNEL_CLASS(SceneAtmosphere, Component, settings)
};

} // namespace varnel
