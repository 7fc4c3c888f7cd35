#pragma once

#include "Engine/Scene/SceneObject.h"

namespace varnel {

/// Builds the objects that a template or scene describes, outside any scene. Never null; errors go to the reader.
[[nodiscard]] std::unique_ptr<SceneObject> ReadHierarchy(const std::string& name, const Json& json,
                                                         ContentReader& reader);

} // namespace varnel
