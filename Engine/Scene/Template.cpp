/*
 * Builds a template's object hierarchy from its JSON, taking the place of the empty root.
 */
#include "Engine/Scene/Template.h"

#include "Engine/Scene/HierarchyReader.h"

namespace varnel {

VARNEL_REGISTER(Template)
VARNEL_REGISTER(Scene)

void Template::Read(const Json& json, ContentReader& reader) {
    _root = ReadHierarchy(Name(), json, reader);
}

} // namespace varnel
