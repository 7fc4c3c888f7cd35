#pragma once

#include "Engine/Animation/Skeleton/Avatar.h"
#include "Engine/Models/Shape.h"
#include "Engine/Render/Meshes/Mesh.h"

namespace varnel {

/// A mesh written as a list of shapes (see docs/models.md) and built when it is first needed.
class Model : public Mesh {
public:
    std::vector<Shape> shapes;
    /// Makes it a skinned mesh over this skeleton at rest. Shapes without bones follow the hips.
    Handle<Avatar> avatar;
    /// Further bones, such as a scarf's, and where they are in the model. Its template needs objects of these names.
    OrderedMap<std::string, Vec3> joints;

    void OnLoaded(ContentReader& reader) override;
    /// Built from the same shapes with fewer sides, steps and bevels, on the same bones, when first asked for at
    /// that detail. A model whose data was set by hand has no simpler form.
    [[nodiscard]] const Mesh& Simplified(float detail) const override;

private:
    struct SimplerForm {
        float detail = 1;
        std::unique_ptr<Mesh> mesh;
    };

    [[nodiscard]] MeshData Build() const override;

    /// One per detail asked for; a renderer asks for at most a few.
    mutable std::vector<SimplerForm> _simpler;

    VARNEL_CLASS(Model, Mesh, shapes, avatar, joints)
};

} // namespace varnel
