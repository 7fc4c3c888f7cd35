/*
 * Keeps one registered game manager and drives the list of managers through its own engine calls.
 * Awake settles which instance is registered, and the later calls do nothing on any other. Each
 * update first turns the raw input into a camera-relative direction and then updates the managers.
 * It also starts mission runners from a template and sends velocity figures to the debug panels.
 */
#include "Scripts/Core/Startup/GameManager.h"

#include "Engine/Input/Input.h"
#include "Engine/Objects/ContentReader.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Core/Debug/GUIManager.h"
#include "Scripts/MissionSystem/Campaigns/MissionSequence.h"
#include "Scripts/MissionSystem/Runner/MissionSequenceRunner.h"
#include "Scripts/UI/Settings/SettingsManager.h"

namespace varnel {
namespace {

constexpr std::string_view kPlayerTag = "Player";
constexpr float kAccelerationSamplePeriod = 0.1f;

Handle<GameManager>& Registered() {
    return Service<Handle<GameManager>>();
}

// Drops the vertical part and restores unit length, so a tilted camera does not slow movement: (0,
// -0.6, 0.8) becomes (0, 0, 1).
Vec3 Level(Vec3 axis) {
    return Normalized({axis.x, 0, axis.z});
}

} // namespace

VARNEL_REGISTER(GameManager)

Handle<GameManager> GameManager::Instance() {
    return Registered();
}

void GameManager::OnLoaded(ContentReader& reader) {
    if (!_directionalInputRaw || !_directionalInput || !_directionalInputNormalized)
        reader.Error("every input variable must be set");
}

void GameManager::Awake() {
    if (Register())
        ForEachManager(&IManager::OnAwake);
}

// Returns false when this object gives way, and Awake then leaves its managers alone.
bool GameManager::Register() {
    const Handle<GameManager> registered = Registered();
    if (registered && registered.Id() != Id()) {
        Log::Warning("Multiple GameManger found!");
        // The higher priority stays and a tie favours the one already registered: against a
        // registered 1, a newcomer with 1 is destroyed and one with 2 takes over.
        if (registered->_priorityIndex >= _priorityIndex) {
            Owner().Destroy();
            return false;
        }
        registered->Owner().Destroy();
    }
    Registered() = this;
    return true;
}

bool GameManager::IsRegistered() const {
    return Registered().Id() == Id();
}

void GameManager::Start() {
    // An instance that lost its place may still be called, and must not drive its managers beside
    // the registered one.
    if (!IsRegistered())
        return;
    SettingsManager::ApplyAllSettings();
    ForEachManager(&IManager::OnStart);
    // Looked up only here. While there is no body, AccelerationRoutine publishes nothing.
    if (const Handle<SceneObject> player = Scenes().FindWithTag(kPlayerTag))
        m_rb = player->GetComponent<Rigidbody>();
    LogGamepads();
    StartRoutine(AccelerationRoutine());
    if (const Handle<Camera> camera = Camera::Main())
        mCamera = camera->Owner();
    else
        Log::Error("No camera found!");
}

void GameManager::LogGamepads() const {
    Log::Info("Gamepads:");
    for (const auto& [pad, name] : Input().Gamepads())
        Log::Info("{}", name);
}

void GameManager::Update() {
    if (!IsRegistered())
        return;
    // The direction is written before the managers update, so their OnUpdate sees this frame's
    // value.
    if (_directionalInputRaw && _directionalInput && _directionalInputNormalized)
        UpdateDirection();
    ForEachManager(&IManager::OnUpdate);
}

void GameManager::UpdateDirection() {
    const auto [right, forward] = CameraAxes();
    const Vec3 raw = _directionalInputRaw->Value();
    // If the camera faces +x, its forward is (1, 0, 0), and a raw input of (0, 0, 1) becomes (1,
    // 0, 0). The length of the input is kept here; the normalized variable below holds the
    // direction alone.
    _directionalInput->SetValue(right * raw.x + forward * raw.z);
    _directionalInputNormalized->SetValue(Normalized(_directionalInput->Value()));
}

std::pair<Vec3, Vec3> GameManager::CameraAxes() {
    // A camera that comes later, with the player's rig, is taken up then.
    if (!mCamera)
        if (const Handle<Camera> camera = Camera::Main())
            mCamera = camera->Owner();
    // With no camera at all, input is taken along the world axes.
    if (!mCamera)
        return {kRight, kForward};
    return {Level(mCamera->Right()), Level(mCamera->Forward())};
}

void GameManager::OnDrawGizmos() {
    if (!IsRegistered())
        return;
    ForEachManager(&IManager::DrawGizmos);
    DrawGizmos.Raise();
}

void GameManager::ForEachManager(void (IManager::*hook)()) const {
    // Empty entries in the list are skipped, so a missing manager does not stop the ones after it.
    for (const Handle<IManager>& manager : _managers)
        if (manager)
            ((*manager).*hook)();
}

void GameManager::StartMission(MissionSequence& missionSequence) {
    if (!_missionSequenceRunnerTemplate) {
        Log::Error("GameManager: no mission runner template; {} does not start", missionSequence.Name());
        return;
    }
    SceneObject& runnerObject = Instantiate(*_missionSequenceRunnerTemplate);
    const Handle<MissionSequenceRunner> runner = runnerObject.GetComponent<MissionSequenceRunner>();
    if (!runner) {
        Log::Error("GameManager: the mission runner template has no MissionSequenceRunner");
        // The copy already exists at this point, so it is destroyed rather than left in the scene
        // without a runner.
        runnerObject.Destroy();
        return;
    }
    runner->Initialize(missionSequence);
    runnerObject.SetSiblingIndex(0);
}

void GameManager::SetLabel(std::string_view key, std::string_view value, std::string_view panel) const {
    // Without a GUI manager the label is dropped silently.
    if (_guiManager)
        _guiManager->UpdatePanelContent(panel, key, value);
}

// Samples the velocity at a fixed period and shows the change since the previous sample: a
// horizontal speed of 5 followed by 6.5 shows 1.5. The first sample is compared with zero.
Routine GameManager::AccelerationRoutine() {
    float prevXZ = 0;
    float prevY = 0;
    for (;;) {
        // The wait comes first in the loop, so the continue below still yields to the engine and
        // cannot spin while there is no body.
        co_await Seconds(kAccelerationSamplePeriod);
        if (!m_rb)
            continue;
        const Vec3 velocity = m_rb->Velocity();
        // Horizontal speed is a length and loses its direction, so turning at constant speed shows
        // 0; the vertical speed keeps its sign.
        const float xz = Length(Vec3(velocity.x, 0, velocity.z));
        const float y = velocity.y;
        for (const std::string_view panel : {"panel1", "swing"})
            SetLabel("velocity_xz_acc", fmt::format("xzAcc: {}", xz - prevXZ), panel);
        for (const std::string_view panel : {"panel1", "swing"})
            SetLabel("velocity_y_acc", fmt::format("yAcc: {}", y - prevY), panel);
        // Stored only after both labels are built, since they need the previous values.
        prevXZ = xz;
        prevY = y;
    }
}

} // namespace varnel
