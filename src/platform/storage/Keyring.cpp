#include "platform/storage/Keyring.h"

#include <gio/gio.h>
#include <libsecret/secret.h>

#include "base/Log.h"
#include "platform/system/SessionBus.h"

namespace tl {
namespace {

constexpr const char* KEYRING_APPLICATION = "tessaloom";

const SecretSchema* TessaloomSchema() {
    static const SecretSchema schema = {"org.tessaloom.Secret",
                                        SECRET_SCHEMA_NONE,
                                        {
                                            {"application", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                            {"key", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
                                        },
                                        0,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};
    return &schema;
}

// Logs a keyring failure once a run: a desktop without a keyring is normal, not an error of the game.
void NoteKeyringFailure(GError* error) {
    static bool noted = false;
    if (!noted) {
        noted = true;
        LogInfo("no keyring, so nothing secret is remembered: {}", error ? error->message : "unknown reason");
    }
    g_clear_error(&error);
}

// The session's message bus, kept for the run as the library keeps it; none when it cannot be reached. Where none
// can be found, the library is not asked: it would start a child process of the whole game to look.
GDBusConnection* ConnectToSessionBus() {
    if (!SessionBus::MayBeFound()) {
        NoteKeyringFailure(g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "no session bus can be found"));
        return nullptr;
    }
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        NoteKeyringFailure(error);
    }
    return bus;
}

// Whether there can be a keyring, asked once a run. Asked at every call, the library would try to start a bus each
// time where none runs: a child process of the whole game each time, some 15 ms on the measuring machine.
bool HasSessionBus() {
    static GDBusConnection* const bus = ConnectToSessionBus();
    return bus != nullptr;
}

}  // namespace

KeyringResult Keyring::Store(std::string_view key, std::string_view secret) {
    if (!HasSessionBus()) {
        return KeyringResult::NoKeyring;
    }
    std::string keyText(key);
    std::string secretText(secret);
    std::string label = "Tessaloom: " + keyText;
    GError* error = nullptr;
    gboolean stored = secret_password_store_sync(TessaloomSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                                 secretText.c_str(), nullptr, &error, "application",
                                                 KEYRING_APPLICATION, "key", keyText.c_str(), nullptr);
    if (!stored || error) {
        NoteKeyringFailure(error);
        return KeyringResult::NoKeyring;
    }
    return KeyringResult::Done;
}

KeyringLookup Keyring::Lookup(std::string_view key) {
    if (!HasSessionBus()) {
        return {KeyringResult::NoKeyring, {}};
    }
    std::string keyText(key);
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(TessaloomSchema(), nullptr, &error, "application", KEYRING_APPLICATION,
                                               "key", keyText.c_str(), nullptr);
    if (error) {
        NoteKeyringFailure(error);
        return {KeyringResult::NoKeyring, {}};
    }
    if (!found) {
        return {KeyringResult::NotFound, {}};
    }
    KeyringLookup lookup{KeyringResult::Done, found};
    secret_password_free(found);
    return lookup;
}

KeyringResult Keyring::Erase(std::string_view key) {
    if (!HasSessionBus()) {
        return KeyringResult::NoKeyring;
    }
    std::string keyText(key);
    GError* error = nullptr;
    gboolean removed = secret_password_clear_sync(TessaloomSchema(), nullptr, &error, "application",
                                                  KEYRING_APPLICATION, "key", keyText.c_str(), nullptr);
    if (error) {
        NoteKeyringFailure(error);
        return KeyringResult::NoKeyring;
    }
    return removed ? KeyringResult::Done : KeyringResult::NotFound;
}

}  // namespace tl
