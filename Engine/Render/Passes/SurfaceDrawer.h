#pragma once

#include "Engine/Render/Passes/FrameQueue.h"
#include "Engine/Render/Passes/FrameUniforms.h"

#include <map>

namespace varnel {

/// How a list of surfaces is drawn: lit into the picture, or as depth into the sun's shadow map.
enum class SurfaceStage { Lit, Shadow };

/// Draws lists of surfaces with their materials' shaders. Runs of the same mesh and material that are not skinned
/// take one instanced draw call. Programs are compiled when a material is first drawn, for its keywords and for how
/// many bones a vertex follows.
class SurfaceDrawer {
public:
    /// Uploads the frame's poses (FrameQueue::Poses) for the skinned items drawn after it, which find theirs by
    /// SurfaceItem::poseIndex. A pose has at most MeshData::kMaxBones bones; further ones are left out.
    void SetPoses(std::span<const std::span<const Mat4>> poses);
    /// Only opaque items may be drawn as shadow.
    void Draw(std::span<const SurfaceItem> items, SurfaceStage stage, const FrameUniforms& frame);
    void Sweep();

    /// The shader a material draws with: its own, or "Standard".
    [[nodiscard]] static const Shader* ShaderOf(const Material& material);

private:
    /// Not skinned, on up to two bones a vertex, on up to four.
    enum class Skinning { None, TwoBones, FourBones };
    struct Programs {
        Handle<Shader> shader;
        std::vector<std::string> keywords;
        /// Indexed by stage and skinning.
        std::array<const Gl::Program*, 6> variants{};
    };

    [[nodiscard]] Skinning SkinningOf(const SurfaceItem& item);
    [[nodiscard]] const Gl::Program& ProgramFor(const Material& material, SurfaceStage stage, Skinning skinning);
    [[nodiscard]] const Gl::Program& Compile(std::string_view vertex, std::string_view fragment,
                                             std::vector<std::string> defines);
    void Begin(const Gl::Program& program, const Material& material, SurfaceStage stage, const FrameUniforms& frame);
    void DrawRun(std::span<const SurfaceItem> run, SurfaceStage stage);

    std::map<std::string, std::unique_ptr<Gl::Program>, std::less<>> _compiled;
    std::map<ObjectId, Programs> _byMaterial;
    MeshUploads _meshes;
    std::vector<MeshInstance> _instances;
    std::vector<Vec4> _boneRows;
    /// Grows to hold the most poses a frame has had.
    std::optional<Gl::Texture> _bonePalette;
    const Gl::Program* _program = nullptr;
};

/// Sets a material's properties, and where it leaves one out its shader's, on the program in use.
void ApplyProperties(const Gl::Program& program, const ShaderProperties& properties);

} // namespace varnel
