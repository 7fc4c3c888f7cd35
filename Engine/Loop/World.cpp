/*
 * Tick drives one frame through the phases, repeating the physics ones for each due step. The
 * destructor runs the closing phases while services still exist, then destroys those.
 */
#include "Engine/Loop/World.h"

#include "Engine/Loop/Time.h"

namespace varnel {
namespace {

// Includes both ends and relies on the declaration order of Phase.
void RunInOrder(Phase first, Phase last) {
    for (int phase = static_cast<int>(first); phase <= static_cast<int>(last); ++phase)
        World::Run(static_cast<Phase>(phase));
}

} // namespace

World::World(WorldOptions options) : _options(std::move(options)) {
    if (_current)
        throw std::logic_error("Only one world can exist at a time");
    _current = this;
    // Created first and so destroyed last: other services can still read the time in their
    // destructors.
    Service<Clock>();
}

World::~World() {
    _isClosing = true;
    RunInOrder(Phase::CloseRoutines, Phase::CloseAssets);
    while (!_services.empty()) {
        // Taken out first: a destructor may itself use a service, which would grow the list.
        const auto newest = std::move(_services.back());
        _services.pop_back();
    }
    // Cleared last, because destructors above may still ask for the current world.
    _current = nullptr;
}

World& World::ThrowNoWorld() {
    throw std::logic_error("No world exists");
}

void World::Tick(double realSeconds) {
    auto& clock = Service<Clock>();
    clock.BeginFrame(realSeconds);
    RunInOrder(Phase::Input, Phase::BeforePhysics);
    while (clock.BeginStepIfDue()) {
        RunInOrder(Phase::FixedUpdate, Phase::AfterPhysicsStep);
        clock.EndStep();
    }
    RunInOrder(Phase::AfterPhysics, Phase::Destruction);
}

} // namespace varnel
