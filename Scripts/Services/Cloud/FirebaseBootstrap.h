#pragma once

#include "Engine/Cloud/Authentication.h"
#include "Engine/Scene/Component.h"

namespace varnel {

/// The second start-up component: it signs in on the shared authentication client and marks itself ready. So far
/// only what other parts read of it.
class FirebaseBootstrap : public Component {
public:
    /// Its start-up has finished (or fell back to the default skill prices).
    [[nodiscard]] static bool IsReady() { return Status().isReady; }
    /// The authentication client's current user once the client has been taken; else empty.
    [[nodiscard]] static const std::optional<CloudUser>& CurrentUser();
    [[nodiscard]] static bool IsAuthenticated() { return IsReady() && CurrentUser(); }

protected:
    struct State {
        bool isReady = false;
        bool hasTakenClient = false;
    };
    /// Outlives the component, like the rest of the world's sign-in.
    [[nodiscard]] static State& Status() { return Service<State>(); }

    VARNEL_CLASS(FirebaseBootstrap, Component)
};

} // namespace varnel
