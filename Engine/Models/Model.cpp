/*
 * Turns a model's tree of shapes into one mesh by walking it recursively. Each level copies the
 * Setting it was given, changes it and hands it on, so placement, paint and bones flow inwards
 * while vertices, indices and faults collect in the Assembler. OnLoaded runs the walk without
 * geometry to report bad references, Build runs it at full detail, and Simplified runs it at a
 * lower detail and keeps the result. The walk takes place entirely in the Assembler's constructor,
 * after the bone list is complete, because shapes look their bones up in it.
 */
#include "Engine/Models/Model.h"

namespace varnel {
namespace {

constexpr std::string_view kLeft = "Left";
constexpr std::string_view kRightSide = "Right";
/// Below this detail, shapes marked fine are left out.
constexpr float kLeastFineDetail = 0.5f;

// Swaps the prefix only: "LeftHand" becomes "RightHand", and a name with neither prefix comes back
// unchanged.
std::string OtherSide(const std::string& bone) {
    if (bone.starts_with(kLeft))
        return std::string(kRightSide) + bone.substr(kLeft.size());
    return bone.starts_with(kRightSide) ? std::string(kLeft) + bone.substr(kRightSide.size()) : bone;
}

/// What a shape hands down to the shapes inside it.
struct Setting {
    // The product of all placements outside this shape, starting from the identity.
    Mat4 place{1};
    Color color;
    float glow = 0;
    // A view into the Shape that named them, so the model's shapes must not change during the
    // walk.
    std::span<const std::string> bones;
    float blend = 0;
    // True after an odd number of mirrorings, when left and right bone names trade places.
    bool swapsSides = false;
};

/// Walks a model's shapes and gathers their triangles, and what is wrong with their references.
class Assembler {
public:
    enum class Goal { Mesh, FaultsOnly };

    Assembler(const Model& model, Goal goal, float detail = 1) : _goal(goal), _detail(detail) {
        // Only the outermost model supplies bones. The avatar and joints of a model nested in it
        // are not read, and its shapes are bound to this list.
        if (model.avatar) {
            for (const auto& [bone, name] : kEnumerators<HumanBone>)
                mesh.bones.push_back({std::string(name), {model.avatar->RestPosition(bone)}});
            for (const auto& [name, position] : model.joints)
                mesh.bones.push_back({name, {position}});
        }
        AddModel(model, {});
    }

    MeshData mesh;
    std::set<std::string> faults;

private:
    void AddModel(const Model& model, const Setting& setting) {
        // `_open` holds the models on the current path, not all those visited. Erasing afterwards
        // lets one model be used several times side by side, while meeting itself further in ends
        // the recursion.
        if (!_open.insert(&model).second) {
            faults.insert(fmt::format("model cycle: \"{}\" contains itself", model.Name()));
            return;
        }
        for (const Shape& shape : model.shapes)
            AddCopies(shape, setting);
        _open.erase(&model);
    }

    void AddCopies(const Shape& shape, const Setting& outer) {
        if (shape.fine && _detail < kLeastFineDetail && _goal == Goal::Mesh)
            return;
        Setting setting = outer;
        setting.color = shape.color.value_or(outer.color);
        setting.glow = shape.glow.value_or(outer.glow);
        // Bones and blend travel as a pair: a shape that names no bones keeps the outer blend too,
        // whatever its own says.
        if (!shape.bones.empty()) {
            setting.bones = shape.bones;
            setting.blend = shape.blend;
        }
        // Built once and shared by all copies. The fault walk skips this work but still goes
        // through groups and nested models.
        const ShadedSurface surface =
            _goal == Goal::Mesh ? Shade(shape.BuildSurface(_detail), shape.crease) : ShadedSurface{};
        const Mat4 flip = Transform{.scale = {-1, 1, 1}}.Matrix();
        for (const Mat4& placement : shape.Placements())
            for (const bool isMirrored : {false, true}) {
                if (isMirrored && !shape.mirror)
                    continue;
                // The flip comes after the placement, so the copy is mirrored across the parent's
                // x = 0 plane: a shape at x 0.3 gets a twin at -0.3. Both this and the next line
                // start from `outer` each time, or the copies would pile up on one another.
                setting.place = outer.place * (isMirrored ? flip * placement : placement);
                setting.swapsSides = outer.swapsSides != isMirrored;
                AddSurface(surface, setting);
                for (const Shape& member : shape.group)
                    AddCopies(member, setting);
                if (shape.model)
                    AddModel(*shape.model, setting);
            }
    }

    void AddSurface(const ShadedSurface& surface, const Setting& setting) {
        const std::vector<std::uint8_t> chain = FindChain(setting);
        const glm::mat3 axes(setting.place);
        // The inverse transpose keeps normals at right angles to unevenly scaled surfaces. With a
        // scale of (2, 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0), still perpendicular to the
        // edge (1, -1, 0), now (2, -1, 0).
        const glm::mat3 normalAxes = glm::transpose(glm::inverse(axes));
        // Surface indices count from 0, so they are shifted past the vertices already in the mesh.
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const auto& [position, normal] : surface.corners) {
            mesh.vertices.push_back({.position = Vec3(setting.place * Vec4(position, 1)),
                                     .normal = Normalized(normalAxes * normal),
                                     .color = setting.color,
                                     .emission = setting.glow});
            Weigh(mesh.vertices.back(), chain, setting.blend);
        }
        for (const std::uint32_t index : surface.indices)
            mesh.indices.push_back(first + index);
        // Reversing the whole run also reverses each triangle: 0 1 2, 3 4 5 becomes 5 4 3, 2 1 0.
        // The determinant covers negative scales as well, and two mirrorings cancel out.
        if (glm::determinant(axes) < 0) // A mirror image is inside out until its triangles run the other way.
            std::reverse(mesh.indices.end() - std::ssize(surface.indices), mesh.indices.end());
    }

    /// A static model ignores bones, so that a skinned one's parts can also be used as props.
    std::vector<std::uint8_t> FindChain(const Setting& setting) {
        std::vector<std::uint8_t> chain;
        if (mesh.bones.empty())
            return chain;
        for (const std::string& written : setting.bones) {
            // Swapped before the lookup, so a fault names the bone the mirrored copy needs and not
            // the one written.
            const std::string name = setting.swapsSides ? OtherSide(written) : written;
            const auto bone = std::ranges::find(mesh.bones, name, &MeshBone::name);
            if (bone == mesh.bones.end())
                faults.insert(fmt::format("no bone is named \"{}\"", name));
            else
                chain.push_back(static_cast<std::uint8_t>(bone - mesh.bones.begin()));
        }
        return chain;
    }

    /// Follows the chain joint by joint. Within `blend` metres of a joint, the bones on its two sides share the vertex.
    void Weigh(Vertex& vertex, std::span<const std::uint8_t> chain, float blend) const {
        const auto joint = [&](std::size_t link) { return mesh.bones[chain[link]].bindPose.position; };
        for (std::size_t link = 0; link < chain.size(); ++link) {
            vertex.bones[0] = chain[link];
            if (link + 1 == chain.size())
                return;
            // Distance is measured along the bone that starts at the next joint. The last joint
            // has none after it, so the bone leading up to it gives the direction.
            const std::size_t far = std::min(link + 2, chain.size() - 1);
            const float beyond = Dot(vertex.position - joint(link + 1), Normalized(joint(far) - joint(far - 1)));
            // A vertex further on than this belongs to a later link, so the loop continues; past
            // every joint it ends up on the last bone alone.
            if (beyond < blend) {
                // At the joint itself the share is 0.5. With a blend of 0.06 and a vertex 0.03
                // beyond, InverseLerp gives 0.75 and the next bone gets about 0.84. A blend of 0
                // gives a hard switch.
                const float share = SmoothStep(InverseLerp(-blend, blend, beyond));
                vertex.bones[1] = chain[link + 1];
                vertex.weights = {1 - share, share, 0, 0};
                return;
            }
        }
    }

    Goal _goal;
    float _detail;
    std::set<const Model*> _open;
};

} // namespace

VARNEL_REGISTER(Model)

void Model::OnLoaded(ContentReader& reader) {
    if (kHumanBoneCount + joints.size() > MeshData::kMaxBones) {
        reader.Error("joints", fmt::format("a mesh has at most {} bones", MeshData::kMaxBones));
        joints.clear();
    }
    // The walk reads the avatar and follows handles into other models, so its outcome depends on
    // more than this model's own data. It captures `this`, so the model must still exist when it
    // runs.
    reader.Defer([this](ContentReader& later) {
        for (const std::string& fault : Assembler(*this, Assembler::Goal::FaultsOnly).faults)
            later.Error("shapes", fault);
    });
}

MeshData Model::Build() const {
    return Assembler(*this, Assembler::Goal::Mesh).mesh;
}

const Mesh& Model::Simplified(float detail) const {
    if (detail >= 1 || Revision() != 0)
        return *this;
    // Matched by exact value, so a caller has to pass the same float again to get the stored mesh.
    const auto form = std::ranges::find(_simpler, detail, &SimplerForm::detail);
    if (form != _simpler.end())
        return *form->mesh;
    auto mesh = std::make_unique<Mesh>(Assembler(*this, Assembler::Goal::Mesh, detail).mesh);
    mesh->SetName(Name());
    // The list may move its entries as it grows, but the meshes are held by pointer, so references
    // returned earlier stay valid.
    return *_simpler.emplace_back(SimplerForm{detail, std::move(mesh)}).mesh;
}

} // namespace varnel
