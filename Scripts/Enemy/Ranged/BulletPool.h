#pragma once

#include "Engine/Core/ObjectPool.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Core/Singletons/SingletonAsset.h"

#include <optional>

namespace varnel {

class BulletProjectile;

/// An impact effect of a bullet: it goes back to the pool once its particles are gone. One whose particles never
/// stop is never returned.
class BulletHit : public Component {
private:
    void Awake() override;

    VARNEL_CLASS(BulletHit, Component)
};

/// Keeps the enemies' bullets and their impact effects for reuse, so that steady fire creates nothing once enough
/// have come back. Each pool reuses the instance returned last, makes a new root object of the template when it has
/// none, and holds up to 10000 returned ones; returning one twice is an error that changes nothing. A template
/// without the component it needs logs an error and the shot or effect is skipped.
class BulletPool : public SingletonAsset<BulletPool> {
public:
    /// A bullet placed and flying from now on.
    void Spawn(Vec3 position, Quat rotation, float damage);
    void EmitHitEffect(Vec3 position);
    /// Deactivates it until it is taken again.
    void StoreToPool(BulletProjectile& bullet);
    void StoreToPool(BulletHit& hitEffect);

    [[nodiscard]] std::size_t StoredBullets() const { return m_bulletsPool ? m_bulletsPool->StoredCount() : 0; }

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    template <class T>
    [[nodiscard]] static typename ObjectPool<Handle<T>>::Setup SetupFor(Handle<Template> source);

    Handle<Template> _template;
    Handle<Template> _hitEffectTemplate;

    std::optional<ObjectPool<Handle<BulletProjectile>>> m_bulletsPool;
    std::optional<ObjectPool<Handle<BulletHit>>> m_hitEffectsPool;

    VARNEL_CLASS(BulletPool, CustomAsset, _template, _hitEffectTemplate)
};

} // namespace varnel
