#pragma once

#include "Engine/Animation/Avatar.h"
#include "Engine/Models/Shape.h"
#include "Engine/Render/Mesh.h"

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

private:
    [[nodiscard]] MeshData Build() const override;

    VARNEL_CLASS(Model, Mesh, shapes, avatar, joints)
};

} // namespace varnel
