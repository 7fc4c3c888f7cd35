#pragma once

#include "Engine/Scene/Template.h"
#include "Engine/Variables/Variable.h"
#include "Scripts/Core/Startup/IManager.h"

namespace varnel {

class GUIManager;
class MissionSequence;
class Rigidbody;

/// Drives the scene's managers, turns the movement input into a direction relative to the camera every frame,
/// starts missions and feeds the debug overlay. Of two game managers the one with the higher priority stays, on a tie
/// the one that came first.
class GameManager : public Component {
public:
    /// Absent until a game manager has woken.
    [[nodiscard]] static Handle<GameManager> Instance();

    /// Extra debug shapes, drawn after the managers'.
    Event<> DrawGizmos;

    [[nodiscard]] int PriorityIndex() const { return _priorityIndex; }
    [[nodiscard]] const std::vector<Handle<IManager>>& Managers() const { return _managers; }

    /// Makes a runner from the template for the mission, which then runs on its own. Without a template it logs an
    /// error and starts nothing.
    void StartMission(MissionSequence& missionSequence);
    /// A live value for the debug overlay, shown as written; nothing happens without an overlay.
    void SetLabel(std::string_view key, std::string_view value, std::string_view panel) const;

    void OnLoaded(ContentReader& reader) override;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDrawGizmos() override;

    /// False when this one gives way to the registered game manager, whose object then goes.
    bool Register();
    /// One that gave way, or was replaced, does nothing until its object goes at the end of the frame.
    [[nodiscard]] bool IsRegistered() const;
    void LogGamepads() const;
    /// Content checks that the variables are set; one made in code without them only drives its managers.
    void UpdateDirection();
    /// The camera's right and forward axes, level; the world's axes while there is no camera.
    [[nodiscard]] std::pair<Vec3, Vec3> CameraAxes();
    Routine AccelerationRoutine();
    void ForEachManager(void (IManager::*hook)()) const;

    Handle<Template> _missionSequenceRunnerTemplate;
    int _priorityIndex = 0;
    Handle<GUIManager> _guiManager;
    std::vector<Handle<IManager>> _managers;
    /// x is the stick's x and z its y.
    Handle<Vector3Variable> _directionalInputRaw;
    /// Level and not normalized.
    Handle<Vector3Variable> _directionalInput;
    Handle<Vector3Variable> _directionalInputNormalized;

    Handle<SceneObject> mCamera;
    Handle<Rigidbody> m_rb;

    VARNEL_CLASS(GameManager, Component, _missionSequenceRunnerTemplate, _priorityIndex, _guiManager, _managers,
                 _directionalInputRaw, _directionalInput, _directionalInputNormalized)
};

} // namespace varnel
