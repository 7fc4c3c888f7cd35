/*
 * Hands out bullets and hit effects from two pools built by one function template, whose callbacks
 * switch an object on when taken and off when returned. Initialize builds the pools and must come
 * before the first Spawn or EmitHitEffect, which do nothing without them. A hit effect returns
 * itself when its particles stop, while a bullet stays out until StoreToPool is called for it.
 */
#include "Scripts/Enemy/Ranged/BulletPool.h"

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Enemy/Ranged/Projectile.h"

namespace varnel {
namespace {

constexpr std::size_t kCapacity = 10;
constexpr std::size_t kMaxStored = 10000;

} // namespace

VARNEL_REGISTER(BulletHit)
VARNEL_REGISTER(BulletPool)

void BulletHit::Awake() {
    if (const Handle<ParticleSystem> particles = GetComponent<ParticleSystem>())
        particles->OnStopped.Subscribe(this, [this] { BulletPool::Instance().StoreToPool(*this); });
}

template <class T>
typename ObjectPool<Handle<T>>::Setup BulletPool::SetupFor(Handle<Template> source) {
    // The template handle is captured by value, since create runs after SetupFor has returned.
    return {
        .create = [source]() -> Handle<T> {
            if (!source) {
                Log::Error("BulletPool has no template for {}", T::StaticTypeInfo().Name());
                return nullptr;
            }
            const Handle<T> made = Instantiate(*source).template GetComponent<T>();
            if (!made)
                Log::Error("The template {} has no {}", source->Name(), T::StaticTypeInfo().Name());
            return made;
        },
        .onTake = [](const Handle<T>& item) { item->Owner().SetActive(true); },
        .onReturn = [](const Handle<T>& item) { item->Owner().SetActive(false); },
        .onDestroy = [](const Handle<T>& item) { item->Owner().Destroy(); },
        .capacity = kCapacity,
        .maxStored = kMaxStored,
    };
}

void BulletPool::Initialize() {
    CustomAsset::Initialize();
    // emplace builds a fresh pool even if one is left from an earlier initialization.
    m_bulletsPool.emplace(SetupFor<BulletProjectile>(_template));
    m_hitEffectsPool.emplace(SetupFor<BulletHit>(_hitEffectTemplate));
}

void BulletPool::Deinitialize() {
    if (m_bulletsPool)
        m_bulletsPool->Clear();
    if (m_hitEffectsPool)
        m_hitEffectsPool->Clear();
    CustomAsset::Deinitialize();
}

void BulletPool::Spawn(Vec3 position, Quat rotation, float damage) {
    if (!m_bulletsPool)
        return;
    const Handle<BulletProjectile> bullet = m_bulletsPool->Take();
    if (!bullet)
        return;
    bullet->Owner().SetPositionAndRotation(position, rotation);
    // A reused bullet still carries the damage of its last shot, so it is set on every spawn.
    bullet->SetDamage(damage);
}

void BulletPool::EmitHitEffect(Vec3 position) {
    if (!m_hitEffectsPool)
        return;
    if (const Handle<BulletHit> effect = m_hitEffectsPool->Take())
        effect->Owner().SetPosition(position);
}

void BulletPool::StoreToPool(BulletProjectile& bullet) {
    if (!m_bulletsPool)
        return;
    m_bulletsPool->Return(&bullet);
    // Repeats what onReturn does, so the bullet ends up inactive even where the pool did not call
    // it.
    bullet.Owner().SetActive(false);
}

void BulletPool::StoreToPool(BulletHit& hitEffect) {
    if (!m_hitEffectsPool)
        return;
    m_hitEffectsPool->Return(&hitEffect);
    hitEffect.Owner().SetActive(false);
}

} // namespace varnel
