#include "Engine/Physics/Simulation.h"

#include "Engine/Loop/Time.h"
#include "Engine/Physics/CollisionScene.h"

namespace varnel {
namespace {

/// A large trigger holds hundreds of colliders, so membership is looked up in a sorted copy of their ids.
void SortIds(std::span<const Handle<Collider>> colliders, std::vector<ObjectId>& ids) {
    ids.clear();
    for (const Handle<Collider>& collider : colliders)
        ids.push_back(collider.Id());
    std::ranges::sort(ids);
}

bool Contains(std::span<const ObjectId> sortedIds, const Handle<Collider>& collider) {
    return std::ranges::binary_search(sortedIds, collider.Id());
}

} // namespace

Simulation::Simulation() {
    World::On(Phase::BeforePhysics).Subscribe(this, &Simulation::BeginFrame);
    World::On(Phase::PhysicsStep).Subscribe(this, &Simulation::Step);
    World::On(Phase::AfterPhysics).Subscribe(this, &Simulation::EndFrame);
}

// By index, here and below: event handlers may add to the lists.
template <class Action>
void Simulation::ForEachRunningBody(Action action) {
    for (std::size_t i = 0; i < _bodies.size(); ++i)
        if (Rigidbody* body = _bodies[i].Get(); body && body->IsActiveAndEnabled())
            std::invoke(action, *body);
}

void Simulation::BeginFrame() {
    std::erase(_bodies, nullptr);
    std::erase(_watched, nullptr);
    ForEachRunningBody(&Rigidbody::ReturnToSimulatedPose);
}

void Simulation::Step() {
    auto& scene = Service<CollisionScene>();
    scene.ApplyChanges();
    scene.StepDynamics(Time::Delta());
    ForEachRunningBody(&Rigidbody::Step);
    ForEachRunningBody(&Rigidbody::AnnounceContacts);
    for (std::size_t i = 0; i < _watched.size(); ++i)
        if (Collider* collider = _watched[i].Get(); collider && collider->IsActiveAndEnabled())
            UpdateTrigger(*collider);
}

void Simulation::EndFrame() {
    ForEachRunningBody([fraction = Time::StepFraction()](Rigidbody& body) { body.ShowInterpolatedPose(fraction); });
}

void Simulation::UpdateTrigger(Collider& collider) {
    Collider::TriggerWatch& watch = *collider._watch;
    _wereInside = watch.inside;
    _entered.clear();
    watch.inside.clear();

    // What the watch cannot meet is left out before the exact test, which is most of an overlap's cost.
    const ColliderFilter filter{.layers = PhysicsSettings::Current().CollidingWith(collider.Owner().GetLayer()),
                                .isTriggerOnly = !collider.isTrigger,
                                .exceptOwner = &collider.Owner()};
    for (const NearbyCollider& nearby : Service<CollisionScene>().Overlap(collider.GetVolume(), filter))
        watch.inside.push_back(Handle<Collider>::FromId(nearby.proxy->collider.Id()));
    // Most steps nothing comes or goes, and the nearest come in the same order again.
    if (std::ranges::equal(watch.inside, _wereInside, {}, &Handle<Collider>::Id, &Handle<Collider>::Id))
        return;

    SortIds(_wereInside, _sortedIds);
    for (const Handle<Collider>& other : watch.inside)
        if (!Contains(_sortedIds, other))
            _entered.push_back(other);
    SortIds(watch.inside, _sortedIds);
    std::erase_if(_wereInside, [&](const Handle<Collider>& other) { return Contains(_sortedIds, other); });

    const auto announce = [&](const Event<Collider&>& event, std::span<const Handle<Collider>> others) {
        for (const Handle<Collider>& other : others)
            if (collider.IsActiveAndEnabled() && other && other->IsActiveAndEnabled())
                event.RaiseGuarded(*other);
    };
    announce(watch.exited, _wereInside);
    announce(watch.entered, _entered);
}

} // namespace varnel
