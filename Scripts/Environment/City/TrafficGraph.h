#pragma once

#include "Scripts/Environment/City/CityLayout.h"

namespace varnel {

class SceneObject;

/// Lays the traffic graphs of the layout below `parent`, as the plan's traffic settings ask: one object per point,
/// with a trigger, on the "TrafficPoint" layer for roads and "PavementPoint" for pavements. Streets: a junction where
/// two streets cross and a plain point halfway between junctions. Pavements: a junction at each corner of a block,
/// joined along the kerbs and across the streets, with a plain point halfway along each kerb. Every side of a junction
/// that leads somewhere is open, in an order drawn from the plan's seed, which fixes where traffic that enters by a
/// side leaves.
void LayTrafficGraph(SceneObject& parent, const CityPlan& plan, const CityLayout& layout);

/// The lines that the street lanes follow along one axis: the middle of each street, the edge streets included.
[[nodiscard]] std::vector<float> StreetLines(const std::vector<float>& blockEdges, float min, float max);
/// The lines that the pavement paths follow along one axis: the middle of the pavement on both sides of each block.
[[nodiscard]] std::vector<float> PavementLines(const std::vector<float>& blockEdges, float pavementWidth);

} // namespace varnel
