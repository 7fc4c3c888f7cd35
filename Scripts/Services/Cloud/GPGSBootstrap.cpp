/*
 * Runs the device sign-in as a chain of two requests: authentication stores the player id and maps
 * the cloud status to a SignInStatus, then ProcessAuthentication asks for the server code and
 * keeps it in AuthCode. A failure at either step ends the chain with a report to the same
 * callback.
 */
#include "Scripts/Services/Cloud/GPGSBootstrap.h"

#include "Engine/Cloud/SignIn/DeviceIdentity.h"
#include "Scripts/Services/Cloud/PlayerNotice.h"

namespace varnel {
namespace {

std::string Failure(SignInStatus status) {
    return fmt::format("GPGS authentication failed: {}", EnumName(status));
}

} // namespace

VARNEL_REGISTER(GPGSBootstrap)

void GPGSBootstrap::InitializeGPGS(ServiceCallback callback) {
    NotifyPlayer("Authenticating GPGS");
    // The callback holds a handle, not a plain pointer, because the component can be destroyed
    // before the device answers.
    Device().Authenticate(
        [self = Handle<GPGSBootstrap>(this), callback = std::move(callback)](const CloudResult<std::string>& player) {
            if (!self)
                return Report(callback, false, "GPGS authentication failed: the sign-in component is gone");
            // Set before ProcessAuthentication, which shows it in the greeting; a failed sign-in
            // leaves it blank.
            self->_playerId = player.value.value_or("");
            const SignInStatus status = player.status == CloudStatus::Completed   ? SignInStatus::Success
                                        : player.status == CloudStatus::Cancelled ? SignInStatus::Canceled
                                                                                  : SignInStatus::InternalError;
            self->ProcessAuthentication(status, callback);
        });
}

void GPGSBootstrap::ProcessAuthentication(SignInStatus status, ServiceCallback callback) {
    NotifyPlayer("GPGS status: " + EnumName(status));
    if (status != SignInStatus::Success)
        return Report(callback, false, Failure(status));
    NotifyPlayer("Authenticated with id: " + _playerId);
    Device().RequestServerCode(
        [self = Handle<GPGSBootstrap>(this), callback = std::move(callback)](CloudResult<std::string> code) {
            // Without a code the cloud sign-in cannot follow: that is a failed sign-in, not a wait for ever.
            if (!code.Ok())
                return Report(callback, false, Failure(SignInStatus::InternalError));
            // AuthCode is filled before the report, so the callback can use the code at once.
            if (self)
                self->AuthCode = std::move(*code.value);
            Report(callback, true, "GPGS authentication successful");
        });
}

} // namespace varnel
