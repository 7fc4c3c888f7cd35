/*
 * Wraps libsodium for the random ids, digests and password hashes of the sign-in code. Every
 * public function first makes sure the library is initialized, so callers need no setup call, and
 * a failure there throws.
 */
#include "Engine/Cloud/SignIn/CloudSecrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace varnel::CloudSecrets {
namespace {

void EnsureInitialized() {
    // Safe to call from any thread, and more than once.
    if (sodium_init() < 0)
        throw std::runtime_error("The random source is not available");
}

std::string ToHex(const unsigned char* bytes, std::size_t count) {
    // Room for two digits a byte and the terminating zero that sodium_bin2hex writes, which is
    // then dropped: 2 bytes need 5 characters and give a text of 4.
    std::string hex(count * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes, count);
    hex.pop_back();
    return hex;
}

} // namespace

std::string RandomHex(int bytes) {
    EnsureInitialized();
    std::vector<unsigned char> buffer(static_cast<std::size_t>(bytes));
    randombytes_buf(buffer.data(), buffer.size());
    return ToHex(buffer.data(), buffer.size());
}

std::string NewUserId() {
    EnsureInitialized();
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr int kLength = 28;
    std::string id;
    // randombytes_uniform picks each of the 62 characters equally often. A random byte modulo 62
    // would favour the first 8, as 256 = 4 * 62 + 8.
    for (int i = 0; i < kLength; ++i)
        id += kAlphabet[randombytes_uniform(static_cast<std::uint32_t>(kAlphabet.size()))];
    return id;
}

// The same input always gives the same text, so a stored digest can be found with a plain SQL
// comparison.
std::string Digest(std::string_view secret) {
    EnsureInitialized();
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size(), nullptr, 0);
    return ToHex(digest.data(), digest.size());
}

std::string HashPassword(std::string_view password) {
    EnsureInitialized();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("Not enough memory to hash the password");
    return hash.data();
}

bool VerifyPassword(std::string_view hash, std::string_view password) {
    EnsureInitialized();
    // libsodium expects a terminated string, which a view does not promise. The salt and cost
    // limits are read back from the hash itself.
    const std::string terminated(hash);
    return crypto_pwhash_str_verify(terminated.c_str(), password.data(), password.size()) == 0;
}

} // namespace varnel::CloudSecrets
