/*
 * Draws lists of meshes with as few program changes and draw calls as their order allows. Draw
 * cuts a list into runs of neighbours that fit one instanced call; Begin sets up program, uniforms
 * and state when material or skinning changes, and DrawRun then draws with the _program that Begin
 * left. ProgramFor remembers each material's programs, while Compile shares equal ones between
 * materials. SetPoses must come before drawing skinned meshes, as their poseIndex is a row of the
 * palette it fills.
 */
#include "Engine/Render/Passes/SurfaceDrawer.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Log.h"

namespace varnel {

namespace {

constexpr std::string_view kStandard = "Standard";
constexpr std::string_view kShadowFragment = "Shadow.frag";
constexpr std::string_view kSkinned = "SKINNED";
constexpr std::string_view kFourBones = "FOUR_BONES";
// The number of Skinning values, and the stride of VariantIndex; it has to grow with them.
constexpr std::size_t kSkinnings = 3;
// One texel for each of the first three matrix rows, as in MeshInstance.
constexpr int kTexelsPerBone = 3;
constexpr int kPaletteWidth = static_cast<int>(MeshData::kMaxBones) * kTexelsPerBone;
/// The palette grows by this many poses at a time, so that a crowd coming into view does not reallocate it often.
constexpr int kPosesPerGrowth = 64;

// Stage by stage: stage 1 with skinning 2 gives 1 * 3 + 2 = 5.
std::size_t VariantIndex(SurfaceStage stage, std::size_t skinning) {
    return static_cast<std::size_t>(stage) * kSkinnings + skinning;
}

// Skinned items never share a run, because the pose row is a uniform and holds for a whole draw
// call. In the shadow, different materials may share one if they agree on sidedness, which sets
// the culling.
bool SameRun(const SurfaceItem& a, const SurfaceItem& b, SurfaceStage stage) {
    return a.mesh == b.mesh && !a.IsSkinned() && !b.IsSkinned() &&
           (stage == SurfaceStage::Shadow ? a.material->isDoubleSided == b.material->isDoubleSided
                                          : a.material == b.material);
}

Gl::State StateFor(const Material& material, SurfaceStage stage) {
    // The sun never sees the far side of a closed surface before its near side, so leaving the far side out draws
    // the same map for half the triangles.
    if (stage == SurfaceStage::Shadow)
        return {
            .testsDepth = true, .writesDepth = true, .cull = material.isDoubleSided ? Gl::Cull::None : Gl::Cull::Back};
    // What is seen through leaves depth alone, so that it does not hide other such surfaces drawn
    // after it, and it shows its back faces too.
    const bool isOpaque = material.blend == BlendMode::Opaque;
    return {.testsDepth = true,
            .writesDepth = isOpaque,
            .blend = !isOpaque,
            .cull = material.isDoubleSided || !isOpaque ? Gl::Cull::None : Gl::Cull::Back};
}

} // namespace

// The keys are the uniform names themselves, so a later call replaces what an earlier one set
// under the same name.
void ApplyProperties(const Gl::Program& program, const ShaderProperties& properties) {
    for (const auto& [name, value] : properties.floats)
        program.Set(name, value);
    for (const auto& [name, value] : properties.colors)
        program.Set(name, value);
    for (const auto& [name, value] : properties.vectors)
        program.Set(name, value);
}

// Callers check the result for null before they read defaults from it.
const Shader* SurfaceDrawer::ShaderOf(const Material& material) {
    if (material.shader)
        return material.shader.Get();
    struct Fallback {
        Handle<Shader> shader = Assets().Load<Shader>(kStandard);
    };
    return Service<Fallback>().shader.Get();
}

void SurfaceDrawer::SetPoses(std::span<const std::span<const Mat4>> poses) {
    if (poses.empty())
        return;
    const int rows = static_cast<int>(poses.size());
    // The palette only grows; a frame with fewer poses reuses the larger texture.
    if (!_bonePalette || _bonePalette->GetSize().y < rows) {
        // Rounds up to a multiple of 64: 64 poses give 64 rows, 65 give 128.
        const int height = (rows + kPosesPerGrowth - 1) / kPosesPerGrowth * kPosesPerGrowth;
        _bonePalette.emplace(Gl::Size{kPaletteWidth, height}, Gl::Format::Float4, Gl::Filter::Nearest);
    }
    // Refilled with zeros, so that the texels after a short pose hold nothing from the last frame.
    _boneRows.assign(poses.size() * kPaletteWidth, Vec4(0));
    for (std::size_t pose = 0; pose < poses.size(); ++pose) {
        // Further bones would spill into the next pose's row.
        const std::size_t bones = std::min(poses[pose].size(), MeshData::kMaxBones);
        for (std::size_t bone = 0; bone < bones; ++bone) {
            const Mat4 rows = glm::transpose(poses[pose][bone]);
            // Pose 1, bone 2 starts at kPaletteWidth + 6.
            std::copy_n(&rows[0], kTexelsPerBone, _boneRows.begin() + pose * kPaletteWidth + bone * kTexelsPerBone);
        }
    }
    // Sends just the rows in use, not the whole texture.
    _bonePalette->Update({0, 0}, {kPaletteWidth, rows}, _boneRows.data());
}

void SurfaceDrawer::Draw(std::span<const SurfaceItem> items, SurfaceStage stage, const FrameUniforms& frame) {
    const Material* lastMaterial = nullptr;
    std::optional<Skinning> lastSkinning;
    for (std::size_t first = 0; first < items.size();) {
        std::size_t end = first + 1;
        // Each candidate is compared with the run's first item, whose mesh and state the whole
        // call uses.
        while (end < items.size() && SameRun(items[first], items[end], stage))
            ++end;
        const SurfaceItem& item = items[first];
        const Skinning skinning = SkinningOf(item);
        // The null check makes the first shadow item count as new, and must come before
        // lastMaterial is read.
        const bool isNewMaterial = stage == SurfaceStage::Lit
                                       ? item.material != lastMaterial
                                       : !lastMaterial || item.material->isDoubleSided != lastMaterial->isDoubleSided;
        // A new mesh or pose alone does not matter here, since DrawRun sets both for every run.
        if (isNewMaterial || lastSkinning != skinning) {
            Begin(ProgramFor(*item.material, stage, skinning), *item.material, stage, frame);
            lastMaterial = item.material;
            lastSkinning = skinning;
        }
        DrawRun(items.subspan(first, end - first), stage);
        first = end;
    }
}

void SurfaceDrawer::Sweep() {
    _meshes.Sweep();
    // Compiled programs stay, as other materials may share them.
    std::erase_if(_byMaterial, [](const auto& entry) { return entry.first.Resolve() == nullptr; });
}

SurfaceDrawer::Skinning SurfaceDrawer::SkinningOf(const SurfaceItem& item) {
    if (!item.IsSkinned())
        return Skinning::None;
    // Get uploads a new or changed mesh right here, so hasFourBones fits its current vertices.
    return _meshes.Get(*item.mesh).hasFourBones ? Skinning::FourBones : Skinning::TwoBones;
}

const Gl::Program& SurfaceDrawer::ProgramFor(const Material& material, SurfaceStage stage, Skinning skinning) {
    Programs& programs = _byMaterial[material.Id()];
    // A changed shader or keyword list drops all of this material's variants. Their programs
    // remain in _compiled, so changing back finds them again without compiling.
    if (programs.shader != material.shader || programs.keywords != material.keywords) {
        programs = {material.shader, material.keywords, {}};
    }
    // A reference to the slot, so that the assignment below fills the cache.
    const Gl::Program*& variant = programs.variants[VariantIndex(stage, static_cast<std::size_t>(skinning))];
    if (!variant) {
        const Shader* shader = ShaderOf(material);
        const std::string vertex = shader ? shader->vertex : "Surface.vert";
        // The shadow leaves keywords out, so materials that differ in nothing else share its
        // programs.
        std::vector<std::string> defines =
            stage == SurfaceStage::Shadow ? std::vector<std::string>{} : material.keywords;
        if (skinning != Skinning::None)
            defines.emplace_back(kSkinned);
        // Added to SKINNED, not in its place.
        if (skinning == Skinning::FourBones)
            defines.emplace_back(kFourBones);
        const std::string fragment = stage == SurfaceStage::Shadow         ? std::string(kShadowFragment)
                                     : shader && !shader->fragment.empty() ? shader->fragment
                                                                           : std::string("Standard.frag");
        variant = &Compile(vertex, fragment, std::move(defines));
    }
    return *variant;
}

const Gl::Program& SurfaceDrawer::Compile(std::string_view vertex, std::string_view fragment,
                                          std::vector<std::string> defines) {
    // Sorting gives keywords A, B and B, A the same key, vertex|fragment|A|B, and so one program.
    std::ranges::sort(defines);
    std::string key = fmt::format("{}|{}", vertex, fragment);
    for (const std::string& define : defines)
        key += "|" + define;
    // The programs are held by pointer, so the addresses kept in the variants stay valid as this
    // map grows.
    auto found = _compiled.find(key);
    if (found == _compiled.end())
        found = _compiled.emplace(key, std::make_unique<Gl::Program>(vertex, fragment, defines)).first;
    return *found->second;
}

void SurfaceDrawer::Begin(const Gl::Program& program, const Material& material, SurfaceStage stage,
                          const FrameUniforms& frame) {
    _program = &program;
    program.Use();
    frame.Apply(program);
    if (stage == SurfaceStage::Lit) {
        // The shader's defaults go first, so that the material's own values replace them.
        if (const Shader* shader = ShaderOf(material))
            ApplyProperties(program, *shader);
        ApplyProperties(program, material);
    }
    if (_bonePalette)
        program.Set("bonePalette", *_bonePalette, kBonePaletteUnit);
    Gl::SetState(StateFor(material, stage));
}

void SurfaceDrawer::DrawRun(std::span<const SurfaceItem> run, SurfaceStage stage) {
    const SurfaceItem& first = run.front();
    MeshUploads::Upload& upload = _meshes.Get(*first.mesh);
    _instances.clear();
    for (const SurfaceItem& item : run)
        _instances.push_back(item.instance);
    // A skinned run is a single item, so the first item's pose is the only one.
    if (first.IsSkinned())
        _program->Set("poseRow", first.poseIndex);
    upload.geometry.SetInstances(std::span<const MeshInstance>(_instances));
    // With 300 indices in each form, the shadow starts at 300 and draws the 300 that follow.
    const std::size_t start = stage == SurfaceStage::Shadow ? upload.indexCount : 0;
    upload.geometry.Draw(start, upload.indexCount, _instances.size());
}

} // namespace varnel
