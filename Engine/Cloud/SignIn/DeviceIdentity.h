#pragma once

#include "Engine/Cloud/Backend/CloudBackend.h"

#include <string>

namespace varnel {

/// The device's game-services account, played locally: a random secret kept in the profile ("device-secret", only
/// readable by its owner) stands for the player on this device. It yields one-time server codes, which
/// Authentication turns into the same cloud user at every start. The secret and the codes are never logged.
/// A world service.
class DeviceIdentity {
public:
    FaultPlan faults;

    DeviceIdentity();
    /// The secret lives in `folder`; an empty folder keeps it in memory for this object's life.
    DeviceIdentity(std::filesystem::path folder, std::filesystem::path databaseFile);

    /// Signs the player in on this device, making the secret on first use; answers with the player's id.
    void Authenticate(std::function<void(CloudResult<std::string>)> callback);
    /// A new one-time code for the cloud sign-in; fails until Authenticate has succeeded.
    void RequestServerCode(std::function<void(CloudResult<std::string>)> callback);

private:
    std::string LoadOrMakeSecret();

    std::filesystem::path _folder;
    std::string _secret; // Only the worker touches it.
    bool _isAuthenticated = false;
    CloudBackend _backend;
};

[[nodiscard]] inline DeviceIdentity& Device() {
    return Service<DeviceIdentity>();
}

} // namespace varnel
