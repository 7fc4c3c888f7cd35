#pragma once

#include "Engine/Physics/Physics.h"
#include "Scripts/Core/Singletons/AssetBehaviourSingleton.h"
#include "Scripts/Core/Variables/GameVariables.h"
#include "Scripts/Environment/City/IGrapple.h"

namespace varnel {

class GrapplePointDetectorSO;
class WebShooterManager;

/// The detector's companion in the scene. It has nothing to do: the detector's search runs from the player's states.
class GrapplePointDetectorBehaviour : public SingletonBehaviour<GrapplePointDetectorSO, GrapplePointDetectorBehaviour> {
    VARNEL_CLASS(GrapplePointDetectorBehaviour, Component)
};

/// Finds what the player can zip to: grapple points, building edges and objects tagged "Prop", within `_radius`
/// metres and in sight. It keeps the aim indicator on the best one and, on the grapple input, fires both web
/// launchers at it and raises `_startGrapplePointDash`, on which the player's graph starts the web dash.
///
/// A target must be nearer than the best so far both plainly and after its squared distance is divided by its
/// weight: grapple points are favoured over edges and both over anything else, but a farther target never displaces
/// a nearer one. A prop close to the aim and on screen wins at once.
class GrapplePointDetectorSO : public AssetBehaviourSingleton<GrapplePointDetectorSO, GrapplePointDetectorBehaviour> {
public:
    static constexpr std::size_t kMaxCandidates = 100;

    /// Searches along `direction` (else the player's facing) and, on the grapple input, dashes to the best target.
    /// True when a dash started. While either launcher holds a line nothing is searched.
    bool FindAndPlay(const std::optional<Vec3>& direction, bool ignoreCurrentGrapple);
    /// The best target's object, or absent; moves, shows or hides the indicator. `ignoreCurrentGrapple` skips the
    /// grapple of the last dash.
    Handle<SceneObject> FindGrapplePoint(const std::optional<Vec3>& direction, bool ignoreCurrentGrapple);
    /// Fires both launchers at `hit` and raises the dash flag. With `customPosition` the line attaches above it;
    /// on a grapple point above the point, where the aim met its edge; on anything else where the aim met it.
    void PlayDash(SceneObject& hit, std::optional<Vec3> customPosition = {});
    /// A ray from a metre above the player towards `hitPoint`: true when the first thing it meets is `colObject`.
    bool RaycastCheckFromPlayerPosition(const SceneObject& colObject, Vec3 hitPoint, RaycastHit& hit) const;

    void EnableUI(bool enable);
    void DisableUI() { EnableUI(false); }
    void SetAimUIPosition(Vec3 point);

    [[nodiscard]] LayerMask GetLayerMask() const { return _layerMask; }
    /// Of the last dash; absent before the first.
    [[nodiscard]] Handle<IGrapple> GrappleCurrent() const { return grappleCurrent; }
    /// Of the last search that found something.
    [[nodiscard]] Handle<IGrapple> GrappleTarget() const { return grappleTarget; }
    /// Where the last dash carries the player.
    [[nodiscard]] Vec3 AttachPoint() const { return attachPoint; }
    [[nodiscard]] float GrapplePointHeightOffset() const { return _grapplePointHeightOffset; }

protected:
    void Initialize() override;

private:
    struct TypeWeight {
        const TypeInfo* type = nullptr;
        float weight = 0;
    };

    [[nodiscard]] float WeightOf(Handle<SceneObject> target) const;
    [[nodiscard]] Handle<SceneObject> Player() const;
    [[nodiscard]] Handle<SceneObject> CameraTransform() const;
    [[nodiscard]] Handle<SceneObject> Indicator() const;
    /// A tagged prop close to the aim and on screen, checked before any weighing.
    [[nodiscard]] bool IsPropInAim(const SceneObject& prop, Vec3 playerPosition, Vec3 aim) const;
    void SetTarget(Handle<SceneObject> target, Vec3 point);
    Handle<SceneObject> NoTarget();

    Handle<WebShooterManager> _webShooterManager;
    bool _update = true;
    float _radius = 60;
    float _grapplePointHeightOffset = 0.5f;
    float _grapplePointWeight = 2;
    float _buildingEdgeWeight = 1;
    float _defaultWeight = 0.5f;
    Handle<TransformVariable> _player;
    Handle<TemplateVariable> _grappleTargetIndicator;
    LayerMask _layerMask;
    LayerMask _blockingLayerMask;
    Handle<BoolVariable> _startGrapplePointDash;
    Handle<BoolVariable> _grappleInputDetected;
    Handle<BoolTriggerVariable> _onGrapplePoint;

    std::vector<TypeWeight> _grappleTypeWeights;
    std::array<Handle<Collider>, kMaxCandidates> m_res{};
    Handle<Rigidbody> mRb;
    Handle<IGrapple> grappleTarget;
    /// The object and aim point of the last search that found something.
    Handle<SceneObject> m_targetObject;
    Vec3 m_targetPoint = kZero;
    Handle<IGrapple> grappleCurrent;
    Vec3 attachPoint = kZero;

    VARNEL_CLASS(GrapplePointDetectorSO, CustomAsset, _webShooterManager, _update, _radius, _grapplePointHeightOffset,
                 _grapplePointWeight, _buildingEdgeWeight, _defaultWeight, _player, _grappleTargetIndicator, _layerMask,
                 _blockingLayerMask, _startGrapplePointDash, _grappleInputDetected, _onGrapplePoint)
};

} // namespace varnel
