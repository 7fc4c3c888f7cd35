#include "Scripts/Core/Startup/UIDefer.h"

#include "Engine/Loop/World.h"

#include <deque>
#include <mutex>

namespace varnel {
namespace {

// Not a Service, because other threads must not touch the world.
std::recursive_mutex queueLock;
std::deque<std::function<void()>> pending;

} // namespace

VARNEL_REGISTER(UIDefer)

void UIDefer::Enqueue(std::function<void()> action) {
    if (!action)
        return;
    const std::scoped_lock lock(queueLock);
    pending.push_back(std::move(action));
}

UIDefer::~UIDefer() {
    // What one world left queued must not run in the next.
    const std::scoped_lock lock(queueLock);
    if (World::IsClosing())
        pending.clear();
}

void UIDefer::Update() {
    const std::scoped_lock lock(queueLock);
    while (!pending.empty()) {
        const std::function<void()> action = std::move(pending.front());
        pending.pop_front();
        action();
    }
}

} // namespace varnel
