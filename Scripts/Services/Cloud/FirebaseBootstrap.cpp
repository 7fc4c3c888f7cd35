#include "Scripts/Services/Cloud/FirebaseBootstrap.h"

namespace varnel {

VARNEL_REGISTER(FirebaseBootstrap)

const std::optional<CloudUser>& FirebaseBootstrap::CurrentUser() {
    static const std::optional<CloudUser> kNone;
    return Status().hasTakenClient ? Auth().CurrentUser() : kNone;
}

} // namespace varnel
