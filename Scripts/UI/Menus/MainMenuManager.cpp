#include "Scripts/UI/Menus/MainMenuManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Loop/Time.h"
#include "Engine/Loop/Waits.h"

namespace varnel {
namespace {

/// Metres in front of the player, along its forward laid flat (not made unit again), and above its feet.
constexpr float kCameraAhead = 1.65f;
constexpr float kCameraHeight = 1.11f;

} // namespace

VARNEL_REGISTER(MainMenuManager)

void MainMenuManager::OpenMenu() {
    Log::Info("Menu opened");
    Owner().SetActive(true);
    const Handle<SceneObject> player = _playerTransform ? _playerTransform->Value() : nullptr;
    if (_menuCamera && player) {
        Vec3 ahead = player->Forward();
        ahead.y = 0;
        _menuCamera->SetPosition(player->Position() + ahead * kCameraAhead + kUp * kCameraHeight);
    }
    if (_menuCamera)
        _menuCamera->SetActive(true);
    Time::SetScale(0);
}

void MainMenuManager::CloseMenu() {
    Log::Info("Menu closed");
    Owner().SetActive(false);
    if (_menuCamera)
        _menuCamera->SetActive(false);
    Time::SetScale(1);
}

Routine MainMenuManager::PauseGame() {
    co_await NextFrame();
    Time::SetScale(0);
}

} // namespace varnel
