#pragma once

#include "Scripts/Core/Singletons/SceneSingleton.h"
#include "Scripts/Services/Cloud/ServiceCallback.h"

namespace varnel {

/// How the device's game-services sign-in ended.
VARNEL_DEFINE_ENUM(SignInStatus, Success, InternalError, Canceled)

/// Signs the player in to the device's game services, no question asked, and obtains a one-time server code that
/// the boot sequence turns into the cloud sign-in. The same player on the same device is the same user at every
/// start. The code is a credential: it stays in memory and is never logged or shown.
class GPGSBootstrap : public SceneSingleton<GPGSBootstrap> {
public:
    /// The code of the last successful sign-in; kept when a later one fails.
    std::string AuthCode;

    /// Calls back once on the main thread: (true, "GPGS authentication successful") once AuthCode is set, or false
    /// with the reason. A null callback is allowed.
    void InitializeGPGS(ServiceCallback callback);
    void ProcessAuthentication(SignInStatus status, ServiceCallback callback);

private:
    /// The game-services id of the player, for the greeting.
    std::string _playerId;

    VARNEL_CLASS(GPGSBootstrap, Component)
};

} // namespace varnel
