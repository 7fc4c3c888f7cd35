#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Scene/Template.h"

namespace varnel {

/// The settings of a grid of posts joined by beams. Laying the grid out is an authoring step that the game does not
/// carry: in the game GenerateGrid only warns, and the other operations do nothing.
class PostAndBeamGridGenerator : public Component {
public:
    int columnsX = 3;
    int columnsZ = 3;
    /// Metres between posts.
    float gridSpacingX = 2;
    float gridSpacingZ = 2;
    Handle<Template> postTemplate;
    Handle<Template> beamTemplate;
    bool generateXBeams = true;
    bool generateZBeams = true;
    float beamYOffset = 0;
    /// Degrees.
    Vec3 initialXBeamRotation;
    Vec3 initialZBeamRotation;
    Handle<SceneObject> postsParent;
    Handle<SceneObject> beamsParent;
    std::vector<Handle<SceneObject>> generatedPosts;
    std::vector<Handle<SceneObject>> generatedBeams;
    bool stretchBeamTemplates = true;
    float beamSpacingMultiplier = 1;

    void GenerateGrid();
    void ClearExistingGrid() {}
    void CreatePosts() {}
    void CreateXBeams() {}
    void CreateZBeams() {}
    [[nodiscard]] float GetPostHeight() const { return 0; }
    [[nodiscard]] Bounds GetTemplateBounds(Handle<Template>) const { return {}; }

    VARNEL_CLASS(PostAndBeamGridGenerator, Component, columnsX, columnsZ, gridSpacingX, gridSpacingZ, postTemplate,
                 beamTemplate, generateXBeams, generateZBeams, beamYOffset, initialXBeamRotation, initialZBeamRotation,
                 postsParent, beamsParent, generatedPosts, generatedBeams, stretchBeamTemplates, beamSpacingMultiplier,
                 GenerateGrid)
};

} // namespace varnel
