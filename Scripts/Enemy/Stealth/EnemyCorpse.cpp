/*
 * Lets a dead enemy's body raise the alarm. The component switches itself off in Awake and stays
 * off until the owner's death event enables it; from then on each update searches a sphere round
 * the body and sets the shared aware flag when a watcher has the body in its view cone.
 */
#include "Scripts/Enemy/Stealth/EnemyCorpse.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Render/Gizmos.h"
#include "Scripts/Combat/Health/CharacterBase.h"
#include "Scripts/Core/Utilities/PhysicsUtility.h"

namespace varnel {

VARNEL_REGISTER(EnemyCorpse)

void EnemyCorpse::Awake() {
    m_characterBase = GetComponent<CharacterBase>();
    if (m_characterBase)
        m_characterBase->OnDeath.Subscribe(this, [this] {
            Log::Info("enemy {} is dead, activating EnemyCorpseDetection", Name());
            SetEnabled(true);
        });
    SetEnabled(false);
}

void EnemyCorpse::Update() {
    if (!m_characterBase || !m_characterBase->IsDead() || !_enemyAware)
        return;
    const int found = Physics::OverlapSphere(Owner().Position(), _detectionRadius, m_hitColliders, _enemyLayer);
    // Entries past `found` are not part of this query's result, so the loop stops there.
    for (const Handle<Collider>& collider : std::span(m_hitColliders).first(static_cast<std::size_t>(found))) {
        const SceneObject& watcher = collider->Owner();
        float angle = 0;
        // The sphere is centred on the body, so its own collider can turn up and is skipped by id.
        if (watcher.Id() == Owner().Id() || !PhysicsUtility::InFOV(watcher, Owner().Position(), _angle, angle))
            continue;
        Log::Info("Corpse {} is found", Name());
        _enemyAware->SetValue(true);
    }
}

void EnemyCorpse::OnDrawGizmos() {
    Gizmos::DrawWireSphere(Owner().Position(), _detectionRadius, Colors::kRed);
}

} // namespace varnel
