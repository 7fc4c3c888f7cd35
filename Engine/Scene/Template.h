#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/SceneObject.h"

namespace varnel {

/// An object with its components and children, to be instantiated any number of times. docs/content.md has the format.
class Template : public Asset {
public:
    /// The stored hierarchy. Its components can be read, but their hooks never run.
    [[nodiscard]] const SceneObject& Root() const { return *_root; }

    void Read(const Json& json, ContentReader& reader) override;

private:
    std::unique_ptr<SceneObject> _root = std::make_unique<SceneObject>("");

    VARNEL_CLASS(Template, Asset)
};

/// Written like a template; its children become the root objects of the loaded scene.
class Scene : public Template {
    VARNEL_CLASS(Scene, Template)
};

} // namespace varnel
