/*
 * Draws one frame. Draw resets the counters and hands the frontmost camera to DrawScene, or fills
 * the screen with the ink colour when there is nothing to show, and raises the overlay last.
 * DrawScene fills the frame's uniforms, gathers visible renderers and shadow casters into a queue,
 * draws the shadow map, then surfaces, sky, ink lines and effects into offscreen targets, and
 * composes them onto the screen with bloom. The steps share Resources and rely on the uniforms,
 * queue and textures that earlier steps left there, so their order matters.
 */
#include "Engine/Render/RenderPipeline.h"

#include "Engine/Loop/Screen.h"
#include "Engine/Loop/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Gl/Gl.h"
#include "Engine/Render/Lighting/Light.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Passes/EffectsPass.h"
#include "Engine/Render/Passes/SkyPass.h"
#include "Engine/Render/Passes/SurfaceDrawer.h"
#include "Engine/Render/Post/CustomPostProcessPass.h"
#include "Engine/Render/Visibility/QualitySettings.h"

#include <glm/gtc/matrix_transform.hpp>

namespace varnel {

namespace {

/// A sun lower than this is lifted to it for lighting, so that streets never go black.
constexpr float kLowestSunHeight = 0.34f;
/// How far behind the shadowed slice its casters may stand, in metres: tall towers.
constexpr float kCasterReach = 400;
/// Outlines are this many pixels wide at 1080 rows, and never under one.
constexpr float kOutlinePixelsAt1080 = 3;
constexpr int kFramesBetweenSweeps = 300;
// The define that turns Ink.frag into the variant given the scene's normals as well as its depth.
constexpr std::string_view kCreases = "CREASES";

/// What a box's shadow may cover on flat ground: the box stretched away from `towardsSun` (lifted, so never flat)
/// by the length of its shadow.
Bounds ShadowSweep(const Bounds& bounds, Vec3 towardsSun) {
    Bounds swept = bounds;
    // Dividing by the sun's height makes the copy sink by the box's own height: with the sun at
    // 0.5, a 10 m box gets a copy 20 m along the ray and 10 m lower.
    const float length = bounds.size.y / std::max(towardsSun.y, kLowestSunHeight);
    swept.Encapsulate(Bounds{bounds.center - towardsSun * length, bounds.size});
    return swept;
}

/// The brightest running directional light; the first one wins a tie.
const Light* FindSun() {
    const Light* sun = nullptr;
    // Starts below zero so that a directional light of no intensity still counts as the sun, and
    // the caller's fallback light stays out.
    float brightest = -1;
    for (const Light* light : Light::All()) {
        const float brightness = light->intensity * std::max({light->color.r, light->color.g, light->color.b});
        if (light->type == LightType::Directional && brightness > brightest) {
            sun = light;
            brightest = brightness;
        }
    }
    return sun;
}

// Keeps the compass direction, raises the height to the lowest allowed and returns a unit vector:
// at 0.34 up, 0.94 is left across.
Vec3 Lifted(Vec3 towardsSun) {
    if (towardsSun.y >= kLowestSunHeight)
        return towardsSun;
    Vec2 flat{towardsSun.x, towardsSun.z};
    // A sun straight below has no compass direction, and dividing by its length would give NaN, so
    // a fixed one is used.
    flat = Length(flat) > kMinDirectionLength ? flat / Length(flat) : Vec2(0, -1);
    const float across = std::sqrt(1 - Square(kLowestSunHeight));
    return {flat.x * across, kLowestSunHeight, flat.y * across};
}

// Measures to the box's nearest point rather than its centre, so a long building counts as near
// once its closest wall is.
float DistanceToBounds(const Bounds& bounds, Vec3 point) {
    return Distance(bounds.ClosestPoint(point), point);
}

/// From the world to the shadow map's clip space, snapped to whole texels so that shadows hold still as the camera
/// moves.
Mat4 ShadowViewProjection(Vec3 towardsSun, Vec3 center, float radius, int resolution) {
    // With the sun almost overhead kUp would be parallel to the line of sight, and lookAt could
    // not build its axes from it.
    const Vec3 up = std::abs(towardsSun.y) > 0.99f ? kForward : kUp;
    // The eye stands this far towards the sun, and the far plane lies one radius past the centre:
    // a radius of 50 puts the eye at 450 and the far plane at 500.
    const float reach = radius + kCasterReach;
    const Mat4 view = glm::lookAtLH(center + towardsSun * reach, center, up);
    Mat4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, reach + radius);
    // Finds where the world's origin lands on the map and moves the projection so that it falls on
    // a whole texel. On a 2048 map an origin at 0.10004 is texel 102.44; it is rounded to 102 by a
    // shift of about -0.00043. The projection is orthographic, so w is 1 and its last column can
    // take the shift directly.
    const Vec4 origin = projection * view * Vec4(0, 0, 0, 1);
    const Vec2 texels = Vec2(origin) * (static_cast<float>(resolution) * 0.5f);
    const Vec2 shift = (glm::round(texels) - texels) * (2.0f / static_cast<float>(resolution));
    projection[3][0] += shift.x;
    projection[3][1] += shift.y;
    return projection * view;
}

/// The camera's part of the frame's uniforms.
void SetUpView(FrameUniforms& frame, const Camera& camera) {
    const SceneObject& eye = camera.Owner();
    frame.viewProjection = camera.ViewProjection();
    frame.inverseViewProjection = glm::inverse(frame.viewProjection);
    frame.cameraPosition = eye.Position();
    frame.cameraRight = eye.Right();
    frame.cameraUp = eye.Up();
    frame.clipPlanes = {camera.nearClipPlane, camera.farClipPlane};
    // Turns the half height of the view at distance 1 back into a full vertical angle in radians;
    // DrawScene takes its tangent again for the pixel size.
    frame.fieldOfView = 2 * std::atan(camera.HalfExtents().y);
    frame.time = Time::Now();
}

/// The nearest point lights, as many as the quality level lets shine.
void GatherPointLights(FrameUniforms& frame, std::vector<const Light*>& pointLights, int allowed) {
    pointLights.clear();
    for (const Light* light : Light::All())
        if (light->type == LightType::Point)
            pointLights.push_back(light);
    const auto byNearness = [&](const Light* light) {
        return Distance(light->Owner().Position(), frame.cameraPosition);
    };
    // A negative allowance is raised to 0 before the cast, which would otherwise turn it into a
    // huge count.
    const auto lit = std::min<std::size_t>({pointLights.size(), static_cast<std::size_t>(std::max(allowed, 0)),
                                            static_cast<std::size_t>(FrameUniforms::kMostPointLights)});
    // Only the first `lit` lights need to be in order; the rest are not read.
    std::ranges::partial_sort(pointLights, pointLights.begin() + static_cast<std::ptrdiff_t>(lit), {}, byNearness);
    for (std::size_t i = 0; i < lit; ++i) {
        const Light& light = *pointLights[i];
        // Each light takes two vectors, position with range and then colour times intensity, so
        // light 3 fills entries 6 and 7.
        frame.pointLights[2 * i] = Vec4(light.Owner().Position(), light.range);
        frame.pointLights[2 * i + 1] = Vec4(LinearRgb(light.color) * light.intensity, 1);
    }
    frame.pointLightCount = static_cast<int>(lit);
}

} // namespace

/// The GL side of the pipeline, made on the first Draw.
struct RenderPipeline::Resources {
    // The offscreen picture with two framebuffers over the same colour texture: `all` adds depth
    // and, if wanted, normals for drawing surfaces, while `colorOnly` leaves those two free to be
    // read.
    struct SceneTargets {
        SceneTargets(Gl::Size size, bool hasNormals)
            : color(size, Gl::CanRenderTo(Gl::Format::PackedFloat) ? Gl::Format::PackedFloat : Gl::Format::Rgba8),
              depth(size, Gl::Format::Depth, Gl::Filter::Nearest) {
            if (hasNormals)
                normals.emplace(size, Gl::Format::Rgba8, Gl::Filter::Nearest);
            const std::array<const Gl::Texture*, 2> colors{&color, normals ? &*normals : nullptr};
            // Without normals the span is cut to the colour alone, so the null entry is not passed
            // on.
            all.emplace(std::span(colors).first(normals ? 2 : 1), &depth);
            colorOnly.emplace(&color, nullptr);
        }

        Gl::Texture color;
        Gl::Texture depth;
        std::optional<Gl::Texture> normals;
        std::optional<Gl::Framebuffer> all;
        std::optional<Gl::Framebuffer> colorOnly;
    };
    struct ShadowTarget {
        ShadowTarget(int resolution, Gl::Filter filter)
            : map(Gl::Size(resolution), Gl::Format::Shadow, filter), target(nullptr, &map), filter(filter) {}

        // Must stay declared before `target`, whose constructor takes its address: members are
        // initialised in order of declaration.
        Gl::Texture map;
        Gl::Framebuffer target;
        Gl::Filter filter;
    };

    Resources()
        : blankShadow(Gl::Size(1), Gl::Format::Shadow),
          ink("Fullscreen.vert", "Ink.frag"),
          inkWithCreases("Fullscreen.vert", "Ink.frag", std::vector<std::string>{std::string(kCreases)}) {
        defaultMaterial->SetName("Default");
    }

    // Remakes the targets when the size changes or the normals come or go, releasing the old
    // textures before making new ones.
    void EnsureTargets(Gl::Size size, bool hasNormals) {
        if (!scene || scene->color.GetSize() != size || scene->normals.has_value() != hasNormals) {
            scene.reset();
            scene.emplace(size, hasNormals);
        }
    }

    /// A filtered map softens shadow edges over four texels, at four times the cost of a software rasteriser.
    void EnsureShadow(int resolution, bool isFiltered) {
        const Gl::Filter filter = isFiltered ? Gl::Filter::Linear : Gl::Filter::Nearest;
        if (!shadow || shadow->map.GetSize().x != resolution || shadow->filter != filter) {
            shadow.reset();
            shadow.emplace(resolution, filter);
        }
    }

    std::unique_ptr<Material> defaultMaterial = std::make_unique<Material>();
    // The shadow map the uniforms point to whenever there is no real one to read.
    Gl::Texture blankShadow;
    Gl::Program ink;
    Gl::Program inkWithCreases;
    std::optional<SceneTargets> scene;
    std::optional<ShadowTarget> shadow;
    FrameQueue queue;
    SurfaceDrawer surfaces;
    SkyPass sky;
    EffectsPass effects;
    CustomPostProcessPass post;
    FrameUniforms frame;
    std::vector<const Light*> pointLights;
};

RenderPipeline::RenderPipeline() = default;
// Defaulted here, where Resources is a complete type, as destroying the pointer to it requires.
RenderPipeline::~RenderPipeline() = default;

void RenderPipeline::Draw() {
    // From here the counters tell of this frame only; DrawCalls and Triangles read them directly.
    Service<Gl::Statistics>() = {};
    _report = {};
    const Gl::Size screen{Screen().width, Screen().height};
    const Handle<Camera> camera = Camera::Frontmost();
    // Runs before the scene, which draws the gizmo lines among its ribbons.
    if (World::IsEditor())
        World::Run(Phase::Gizmos);
    if (camera && screen.x > 0 && screen.y > 0)
        DrawScene(*camera, screen);
    else {
        Gl::BindScreen(screen);
        Gl::Clear(kInk);
    }
    // Gives overlay handlers the same target and blending whichever branch ran.
    Gl::BindScreen(screen);
    Gl::SetState({.blend = true});
    OnOverlay.RaiseGuarded();
}

void RenderPipeline::DrawScene(const Camera& camera, Gl::Size screenSize) {
    if (!_resources)
        _resources = std::make_unique<Resources>();
    Resources& r = *_resources;
    FrameUniforms& frame = r.frame;
    const QualityLevel& quality = Quality().Current();

    // The scene's size and the camera.
    const int rows = std::clamp(quality.maxHeight, 1, screenSize.y);
    // Keeps the screen's shape: 2560 by 1440 with a maxHeight of 1080 is drawn at 1920 by 1080.
    // Draw has already ruled out a height of 0, which would break both the clamp and the division.
    const Gl::Size sceneSize{std::max(1, RoundToInt(static_cast<float>(screenSize.x) * rows / screenSize.y)), rows};
    // Comes first because point lights, shadow view and culling all start from the camera position
    // and matrix set here.
    SetUpView(frame, camera);

    // Light and air.
    r.sky.Advance(Time::RealDelta(), frame);
    const Light* sun = FindSun();
    // Two directions are kept: the light's own, even below the horizon, and the lifted one that
    // the shadow view and the shadow sweep use. Without a sun a fixed direction and a grey of 0.9
    // take over.
    frame.sunSkyDirection = sun ? -sun->Owner().Forward() : Normalized(Vec3(0.4f, 0.75f, -0.5f));
    frame.sunDirection = Lifted(frame.sunSkyDirection);
    frame.sunColor = sun ? LinearRgb(sun->color) * sun->intensity : Vec3(0.9f);
    GatherPointLights(frame, r.pointLights, quality.pointLights);

    // The shadow's reach.
    const bool hasShadows = quality.shadowResolution > 0 && quality.shadowDistance > 0;
    // The shadowed sphere is centred one radius ahead of the camera, so a distance of 100 covers
    // from the camera to 100 ahead with a radius of 50.
    const float shadowRadius = quality.shadowDistance * 0.5f;
    std::optional<Mat4> shadowViewProjection;
    if (hasShadows)
        shadowViewProjection =
            ShadowViewProjection(frame.sunDirection, frame.cameraPosition + camera.Owner().Forward() * shadowRadius,
                                 shadowRadius, quality.shadowResolution);

    // Must come before any surface is drawn: it fills the queue and uploads the poses that both
    // the shadow and the lit pass use.
    Gather(camera, shadowViewProjection);
    DrawShadowMap(shadowViewProjection);

    // The opaque scene and the sky.
    const bool hasCreases = quality.hasCreaseLines;
    r.EnsureTargets(sceneSize, hasCreases);
    _report.sceneSize = sceneSize;
    r.scene->all->Bind();
    Gl::Clear(Color{frame.fogColor.r, frame.fogColor.g, frame.fogColor.b, 1});
    r.surfaces.Draw(r.queue.Opaque(), SurfaceStage::Lit, frame);
    // Winds add up on the ground plane by strength, so two equal and opposite ones cancel out.
    Vec2 cloudDrift{0, 0};
    for (const WindZone* wind : WindZone::All())
        cloudDrift += Vec2(wind->Owner().Forward().x, wind->Owner().Forward().z) * wind->windMain;
    r.sky.Draw(frame, cloudDrift * frame.time);

    // Runs between opaque and transparent surfaces: lines come from the opaque depth, and what is
    // seen through is then drawn over them.
    DrawInk(sceneSize, hasCreases);

    // What is seen through, and the effects.
    r.scene->all->Bind();
    // `all` had to be bound again, since DrawInk leaves a target without depth, and walls would no
    // longer hide what is behind them.
    r.surfaces.Draw(r.queue.Transparent(), SurfaceStage::Lit, frame);
    // The height one pixel covers at distance 1: a 60 degree view over 1080 rows gives about
    // 0.00107.
    const float pixelSize = 2 * std::tan(frame.fieldOfView * 0.5f) / static_cast<float>(sceneSize.y);
    r.effects.DrawRibbons(r.queue.Ribbons(), World::IsEditor() ? Gizmos::Lines() : std::span<const Gizmos::Line>(),
                          frame, pixelSize);
    r.effects.DrawBillboards(frame);

    Compose(screenSize);

    // Counts drawn scenes, not calls of Draw: frames without a camera do not bring the sweep
    // nearer.
    if (++_framesSinceSweep >= kFramesBetweenSweeps) {
        _framesSinceSweep = 0;
        r.surfaces.Sweep();
    }
}

// Sorts every running renderer into seen, casting, both or neither, and lets those of use submit
// themselves to the queue. The matrix is absent when shadows are off.
void RenderPipeline::Gather(const Camera& camera, const std::optional<Mat4>& shadowViewProjection) {
    Resources& r = *_resources;
    const FrameUniforms& frame = r.frame;
    const QualityLevel& quality = Quality().Current();
    const bool hasShadows = shadowViewProjection.has_value();
    // The identity only fills the gap when shadows are off; castsShadow tests hasShadows before it
    // asks this frustum.
    const Frustum shadowFrustum(shadowViewProjection.value_or(Mat4(1)));
    const Frustum frustum(frame.viewProjection);
    const IsComponentOf<SkinnedMeshRenderer> isCharacter;
    // A character's shadow is only worth drawing where the camera may see it: near enough, and falling into view.
    const auto isInShadowReach = [&](const Renderer& renderer, const Bounds& bounds, float distance) {
        if (!isCharacter(renderer))
            return true;
        return (quality.characterShadowDistance <= 0 || distance <= quality.characterShadowDistance) &&
               frustum.Intersects(ShadowSweep(bounds, frame.sunDirection));
    };
    r.queue.Clear(*r.defaultMaterial, quality.modelDetail);
    for (const Renderer* renderer : Renderer::All()) {
        if (!camera.cullingMask.Contains(renderer->Owner().GetLayer())) {
            ++_report.culledRenderers;
            continue;
        }
        const Bounds bounds = renderer->WorldBounds();
        const float distance = DistanceToBounds(bounds, frame.cameraPosition);
        // A drawDistance of 0 or less means no limit. Otherwise quality scales it: 200 at a
        // detailScale of 0.5 ends at 100, for the shadow too.
        const bool isNear = renderer->drawDistance <= 0 || distance <= renderer->drawDistance * quality.detailScale;
        const bool isAroundCamera = renderer->hidesAroundCamera && distance <= camera.nearClipPlane;
        const bool isVisible = isNear && !isAroundCamera && frustum.Intersects(bounds);
        // Does not depend on isVisible: a tower behind the camera, or a body hidden around it, can
        // still throw its shadow into view.
        const bool castsShadow = isNear && hasShadows && renderer->castsShadows &&
                                 isInShadowReach(*renderer, bounds, distance) && shadowFrustum.Intersects(bounds);
        if (!isVisible && !castsShadow) {
            ++_report.culledRenderers;
            continue;
        }
        ++_report.drawnRenderers;
        // Must precede Submit, as it tells the queue which lists the renderer's items are meant
        // for. The distance here is to the centre, unlike the one used for culling.
        r.queue.SetTarget(isVisible, castsShadow, Distance(bounds.center, frame.cameraPosition));
        renderer->Submit(r.queue);
    }
    r.queue.Sort();
    // Waits until the last renderer has submitted, so that the upload holds the poses of the whole
    // frame.
    r.surfaces.SetPoses(r.queue.Poses());
}

void RenderPipeline::DrawShadowMap(const std::optional<Mat4>& shadowViewProjection) {
    Resources& r = *_resources;
    FrameUniforms& frame = r.frame;
    const QualityLevel& quality = Quality().Current();
    // Set before the test so that a frame without shadows does not keep last frame's map.
    frame.hasShadows = false;
    frame.shadowMap = &r.blankShadow;
    if (shadowViewProjection) {
        r.EnsureShadow(quality.shadowResolution, quality.hasSoftShadows);
        r.shadow->target.Bind();
        Gl::Clear(Colors::kWhite);
        const int before = Service<Gl::Statistics>().drawCalls;
        // A copy, so that the sun's matrix does not replace the camera's for the passes that
        // follow. It still carries the blank map, not the one being drawn into.
        FrameUniforms casting = frame;
        casting.viewProjection = *shadowViewProjection;
        r.surfaces.Draw(r.queue.Casters(), SurfaceStage::Shadow, casting);
        // The counter runs on through the frame, so the shadow's share is the difference.
        _report.shadowDrawCalls = Service<Gl::Statistics>().drawCalls - before;
        _report.shadowResolution = quality.shadowResolution;
        // Scales first, then moves: clip space from -1 to 1 becomes 0 to 1, the range textures and
        // stored depth are read in.
        const Mat4 toTexture = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
        frame.shadowMatrix = toTexture * *shadowViewProjection;
        frame.shadowMap = &r.shadow->map;
        frame.hasShadows = true;
    }
}

void RenderPipeline::DrawInk(Gl::Size sceneSize, bool hasCreases) {
    Resources& r = *_resources;
    const FrameUniforms& frame = r.frame;
    // Depth and normals are sampled here, and GL leaves reading a texture undefined while it is
    // attached to the bound framebuffer.
    r.scene->colorOnly->Bind();
    // `hasCreases` must be the value EnsureTargets was given, or the crease variant would run
    // without normals.
    const Gl::Program& ink = hasCreases ? r.inkWithCreases : r.ink;
    ink.Use();
    ink.Set("sceneDepth", r.scene->depth, 0);
    if (r.scene->normals)
        ink.Set("sceneNormals", *r.scene->normals, 1);
    ink.Set("texelSize", 1.0f / Vec2(sceneSize));
    // Scales with the scene's rows, not the screen's: 1080 gives 3 pixels, 720 gives 2, and 270
    // would give 0.75 but is held at 1.
    ink.Set("lineWidth", std::max(1.0f, kOutlinePixelsAt1080 * static_cast<float>(sceneSize.y) / 1080.0f));
    ink.Set("clipPlanes", frame.clipPlanes);
    ink.Set("inkColor", Vec4(LinearRgb(kInk), 1));
    ink.Set("fogDensity", frame.fogDensity);
    Gl::SetState({.blend = true});
    Gl::DrawFullscreen();
}

void RenderPipeline::Compose(Gl::Size screenSize) {
    Resources& r = *_resources;
    const FrameUniforms& frame = r.frame;
    const QualityLevel& quality = Quality().Current();
    // Starts from the defaults each frame, so a volume that stops running leaves nothing behind.
    BenDayBloomEffectComponent bloom;
    Volume::BlendInto(bloom);
    ColorAdjustments adjustments;
    Volume::BlendInto(adjustments);
    const Gl::Texture& bloomTexture = r.post.Execute(r.scene->color, bloom, quality.bloomLevels);
    _report.bloomLevels = r.post.LastLevelCount();
    // Bound only now, because Execute binds the pyramid's own targets while it works.
    Gl::BindScreen(screenSize);
    r.post.Composite(r.scene->color, bloomTexture, bloom, screenSize, frame.time, adjustments.saturation.value);
}

// Counts since the last Draw began, with the shadow map's calls among them.
int RenderPipeline::DrawCalls() const {
    return Service<Gl::Statistics>().drawCalls;
}

int RenderPipeline::Triangles() const {
    return Service<Gl::Statistics>().triangles;
}

} // namespace varnel
