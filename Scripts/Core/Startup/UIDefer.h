#pragma once

#include "Engine/Scene/Component.h"

namespace varnel {

/// Runs, once a frame on the main thread, the actions that any thread has handed to it.
class UIDefer : public Component {
public:
    /// An empty action is ignored. One queued by a running action runs in the same pass.
    static void Enqueue(std::function<void()> action);

    ~UIDefer() override;

private:
    void Update() override;

    VARNEL_CLASS(UIDefer, Component)
};

} // namespace varnel
