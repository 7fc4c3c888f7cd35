#pragma once

#include <string>
#include <string_view>

/// Random and hashed texts for the local sign-in. Any thread may use them.
namespace varnel::CloudSecrets {

/// `bytes` random bytes as lower-case hexadecimal.
[[nodiscard]] std::string RandomHex(int bytes);
/// A fresh user id: 28 letters and digits.
[[nodiscard]] std::string NewUserId();
/// An unsalted digest, enough for secrets that are random already (device secrets, one-time codes).
[[nodiscard]] std::string Digest(std::string_view secret);
/// A slow salted hash for a password; throws std::runtime_error when memory runs out.
[[nodiscard]] std::string HashPassword(std::string_view password);
[[nodiscard]] bool VerifyPassword(std::string_view hash, std::string_view password);

} // namespace varnel::CloudSecrets
