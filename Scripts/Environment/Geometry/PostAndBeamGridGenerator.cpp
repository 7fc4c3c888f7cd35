/*
 * Logs one warning per call and leaves the templates, parents and generated lists untouched.
 */
#include "Scripts/Environment/Geometry/PostAndBeamGridGenerator.h"

#include "Engine/Core/Log.h"

namespace varnel {

VARNEL_REGISTER(PostAndBeamGridGenerator)

void PostAndBeamGridGenerator::GenerateGrid() {
    Log::Warning("Grid generation only works in the Editor, not at runtime.");
}

} // namespace varnel
