#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tl {

enum class KeyringResult : uint8_t {
    Done,
    NotFound,   // the keyring works but holds nothing under that key
    NoKeyring,  // there is no keyring service, or it refused: nothing secret is remembered
};

/// What a look-up found: the secret when `result` is `Done`.
struct KeyringLookup {
    KeyringResult result = KeyringResult::NoKeyring;
    std::string secret;
};

/// The desktop's keyring (the Secret Service), where the encrypted item store keeps its items. Without a keyring
/// every call says so and nothing is stored anywhere else: there is no plain-text fallback. The session's message bus
/// that it lives on is looked for once a run.
class Keyring final {
public:
    static KeyringResult Store(std::string_view key, std::string_view secret);
    static KeyringLookup Lookup(std::string_view key);
    /// Removes the item; `NotFound` when there was none.
    static KeyringResult Erase(std::string_view key);
};

}  // namespace tl
