/*
 * Builds ribbons and billboards on the CPU and draws each kind with one call. Ribbon segments and
 * gizmo lines both go through AddQuad, which widens two points into a pair of triangles turned to
 * the camera. Billboards come in through an event, are sorted, and become instances over one
 * shared square. Both draws blend, so the order in the lists is the order of covering. The two
 * draws share no lists, and each sets its own program and state.
 */
#include "Engine/Render/Passes/EffectsPass.h"

namespace varnel {

namespace {

/// The thinnest a ribbon is drawn, and its ink edge, in pixels.
constexpr float kThinnestPixels = 1.5f;
constexpr float kInkPixels = 1.2f;
// An edge adds the larger of this share of the half width and kInkPixels. The share takes over
// once the half width passes four pixels, as 4 * 0.3 = 1.2.
constexpr float kInkShare = 0.3f;

// Two triangles over the square from -1 to 1, spelled out as six corners because they are drawn
// without indices.
constexpr std::array<Vec2, 6> kCorners{Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{-1, -1}, Vec2{1, 1}, Vec2{1, -1}};

// Points across both the ribbon and the line of sight. Where the ribbon runs straight along the
// view, or its tangent is zero, the cross product vanishes; the zero returned then gives the quad
// no width there instead of dividing by almost nothing.
Vec3 SideOf(const RibbonPoint& point, Vec3 camera) {
    const Vec3 side = Cross(point.tangent, point.position - camera);
    return Length(side) > kMinDirectionLength ? side / Length(side) : kZero;
}

} // namespace

EffectsPass::EffectsPass()
    : _ribbonProgram("Ribbon.vert", "Ribbon.frag"),
      _ribbonGeometry(sizeof(RibbonVertex), {{0, 3, Gl::Scalar::Float, offsetof(RibbonVertex, position)},
                                             {1, 4, Gl::Scalar::Float, offsetof(RibbonVertex, color)},
                                             {2, 1, Gl::Scalar::Float, offsetof(RibbonVertex, additive)}}),
      _billboardProgram("Billboard.vert", "Billboard.frag"),
      _billboardGeometry(sizeof(Vec2), {{0, 2, Gl::Scalar::Float, 0}}) {
    using Gl::Scalar;
    _billboardGeometry.DescribeInstances(sizeof(BillboardInstance),
                                         {{1, 4, Scalar::Float, offsetof(BillboardInstance, placeAndGlow)},
                                          {2, 4, Scalar::Float, offsetof(BillboardInstance, sizeTurnShape)},
                                          {3, 4, Scalar::Float, offsetof(BillboardInstance, color)},
                                          {4, 4, Scalar::Float, offsetof(BillboardInstance, axisAndFlags)},
                                          {5, 4, Scalar::Float, offsetof(BillboardInstance, facing)}});
    // The corners are uploaded once; afterwards only the instances change.
    _billboardGeometry.SetVertices(std::span<const Vec2>(kCorners));
}

void EffectsPass::DrawRibbons(std::span<const RibbonSegment> ribbons, std::span<const Gizmos::Line> gizmos,
                              const FrameUniforms& frame, float pixelSize) {
    _ribbonVertices.clear();
    // Ink first, so that every line lies on its own edge and on no other line's.
    for (const RibbonSegment& segment : ribbons)
        if (segment.isOutlined && !segment.isAdditive)
            AddQuad(segment.from, segment.to, true, false, frame, pixelSize);
    // Fills keep the caller's order, so where two translucent ribbons overlap the later is blended
    // over the earlier. Additive ribbons got no ink above, even when marked as outlined.
    for (const RibbonSegment& segment : ribbons)
        AddQuad(segment.from, segment.to, false, segment.isAdditive, frame, pixelSize);
    for (const Gizmos::Line& line : gizmos) {
        // Needs no normalising, as SideOf scales its result to unit length.
        const Vec3 tangent = line.to - line.from;
        // A width of 0 falls below the minimum in AddQuad, so gizmo lines are drawn
        // kThinnestPixels wide whatever their distance.
        AddQuad({line.from, tangent, 0, line.color}, {line.to, tangent, 0, line.color}, false, false, frame, pixelSize);
    }
    if (_ribbonVertices.empty())
        return;
    _ribbonGeometry.SetVertices(_ribbonVertices);
    _ribbonProgram.Use();
    frame.Apply(_ribbonProgram);
    Gl::SetState({.testsDepth = true, .blend = true});
    _ribbonGeometry.Draw(0, _ribbonVertices.size());
}

// Each end has its own side vector and width, so a quad can taper, and two segments that meet in
// an identical point join without a gap.
void EffectsPass::AddQuad(const RibbonPoint& from, const RibbonPoint& to, bool isInk, bool isAdditive,
                          const FrameUniforms& frame, float pixelSize) {
    const auto corner = [&](const RibbonPoint& point, float side) {
        // With a pixelSize of 0.001, a pixel 10 metres away covers 0.01 metres. The floor of 0.01
        // on the distance keeps this above zero when the camera is at the point.
        const float metresPerPixel = pixelSize * std::max(Distance(point.position, frame.cameraPosition), 0.01f);
        // Continuing those numbers, a ribbon 0.01 wide has a half width of 0.005 and is raised to
        // 0.0075; its ink adds max(0.00225, 0.012) and reaches 0.0195.
        float half = std::max(point.width * 0.5f, kThinnestPixels * 0.5f * metresPerPixel);
        if (isInk)
            half += std::max(half * kInkShare, kInkPixels * metresPerPixel);
        // Ink keeps the ribbon's alpha, so the edge fades together with the line.
        const Vec4 color = isInk ? Vec4(kInk.Rgb(), point.color.a) : point.color.Rgba();
        return RibbonVertex{point.position + SideOf(point, frame.cameraPosition) * (side * half), color,
                            isAdditive ? 1.0f : 0.0f};
    };
    const RibbonVertex a = corner(from, -1);
    const RibbonVertex b = corner(from, 1);
    const RibbonVertex c = corner(to, 1);
    const RibbonVertex d = corner(to, -1);
    // The corners go round the outline, so these two triangles share the diagonal from a to c and
    // fill the quad without crossing.
    _ribbonVertices.insert(_ribbonVertices.end(), {a, b, c, a, c, d});
}

void EffectsPass::DrawBillboards(const FrameUniforms& frame) {
    // Listeners add to this list, so last frame's billboards must go first or they would be drawn
    // again.
    _billboards.clear();
    Service<Billboards>().OnCollect.RaiseGuarded(_billboards);
    if (_billboards.empty())
        return;
    std::ranges::sort(_billboards, std::greater{},
                      [&](const Billboard& billboard) { return Distance(billboard.position, frame.cameraPosition); });
    _billboardInstances.clear();
    for (const Billboard& b : _billboards) {
        // Two flags in one float: 1 for additive, 2 for outlined, 3 for both.
        const float flags = (b.isAdditive ? 1.0f : 0.0f) + (b.isOutlined ? 2.0f : 0.0f);
        _billboardInstances.push_back({Vec4(b.position, b.emission),
                                       Vec4(b.size, b.rotation, static_cast<float>(b.shape)), b.color.Rgba(),
                                       Vec4(b.axis, flags), Vec4(b.normal, 0)});
    }
    _billboardGeometry.SetInstances(_billboardInstances);
    _billboardProgram.Use();
    frame.Apply(_billboardProgram);
    _billboardProgram.Set("inkColor", Vec4(LinearRgb(kInk), 1));
    Gl::SetState({.testsDepth = true, .blend = true});
    _billboardGeometry.Draw(0, kCorners.size(), _billboardInstances.size());
}

} // namespace varnel
