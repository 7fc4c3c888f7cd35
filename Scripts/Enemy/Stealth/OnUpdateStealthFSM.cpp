/*
 * Drives the detection manager from a graph: starting subscribes its debug drawing and takes a
 * first step at once, each update takes another, and stopping ends the subscription.
 */
#include "Scripts/Enemy/Stealth/OnUpdateStealthFSM.h"

#include "Scripts/Core/Startup/GameManager.h"
#include "Scripts/Enemy/Stealth/PlayerDetectionManager.h"

namespace varnel {

VARNEL_REGISTER(OnUpdateStealthFSM)

void OnUpdateStealthFSM::OnExecute() {
    const Handle<GameManager> game = GameManager::Instance();
    if (game && _playerDetectionHandler)
        _gizmos = game->DrawGizmos.Subscribe(this, [this] { _playerDetectionHandler->OnDrawGizmos(); });
    OnUpdate();
}

void OnUpdateStealthFSM::OnUpdate() {
    if (_playerDetectionHandler)
        _playerDetectionHandler->Update();
}

void OnUpdateStealthFSM::OnStop() {
    if (const Handle<GameManager> game = GameManager::Instance())
        game->DrawGizmos.Unsubscribe(_gizmos);
    // Cleared so that a later stop does not hand back a spent subscription.
    _gizmos = {};
}

} // namespace varnel
