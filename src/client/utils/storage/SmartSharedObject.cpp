#include "client/utils/storage/SmartSharedObject.h"

#include <map>
#include <utility>

#include "base/Amf3.h"
#include "base/Base64.h"
#include "base/Log.h"
#include "client/app/state/AppState.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/StorageHandler.h"
#include "client/config/OSConfig.h"
#include "platform/frame/StageController.h"
#include "platform/storage/Keyring.h"
#include "platform/storage/LocalStore.h"

namespace tl {
namespace {

struct PendingBatch {
    std::map<std::string, Value, std::less<>> values;
    double countdown = -1;        // -1 while no batch is pending
    Weak<AppState> exitHookedOn;  // the application state whose exit flushes the batch
};

PendingBatch& Pending() {
    static auto* batch = new PendingBatch();
    return *batch;
}

bool UsesEncryptedStore() {
    return OSConfig::IsInitialized() && OSConfig::IsRealMobile();
}

Ref<LocalStore> OpenSiteStore(const std::optional<std::string>& storeName) {
    return LocalStore::Open(storeName ? *storeName : std::string(SmartSharedObject::SHARED_OBJECT_NAME));
}

// The encrypted store holds one item per key: the value in the binary object format, as Base64 text.
Value ReadEncrypted(std::string_view key) {
    const KeyringLookup found = Keyring::Lookup(key);
    if (found.result != KeyringResult::Done) {
        return Value();
    }
    Result<Bytes> bytes = DecodeBase64(found.secret);
    Result<Value> value = bytes ? DecodeAmf3(bytes.value()) : Result<Value>::Fail(bytes.error());
    if (!value) {
        // Only the damaged item goes: the other remembered values stay.
        LogWarn("local store: the item {} cannot be read ({}); it is dropped", key, value.error());
        Keyring::Erase(key);
        return Value();
    }
    return std::move(value).value();
}

void WriteEncrypted(std::string_view key, const Value& value) {
    const Bytes bytes = EncodeAmf3(value);
    if (Keyring::Store(key, EncodeBase64(bytes)) != KeyringResult::Done) {
        LogWarn("local store: the item {} cannot be kept without a keyring", key);
    }
}

void OnBatchFrame(double elapsed) {
    PendingBatch& batch = Pending();
    batch.countdown -= elapsed;
    if (batch.countdown <= 0) {
        SmartSharedObject::FlushPending();
    }
}

const Callback<void(double)>& BatchFrameCallback() {
    static const auto* callback = new Callback<void(double)>(&OnBatchFrame);
    return *callback;
}

}  // namespace

Value SmartSharedObject::GetObject(std::string_view key, const std::optional<std::string>& storeName) {
    if (UsesEncryptedStore()) {
        return ReadEncrypted(key);
    }
    Ref<LocalStore> store = OpenSiteStore(storeName);
    return store ? store->get(key) : Value();
}

void SmartSharedObject::SetObject(std::string_view key, const Value& value,
                                  const std::optional<std::string>& storeName) {
    if (!SmartSharedObject::HasRoomToWrite()) {
        return;
    }
    // A direct write is the latest word on its key: a batched value recorded before it must not overwrite it.
    if (auto pending = Pending().values.find(key); pending != Pending().values.end()) {
        Pending().values.erase(pending);
    }
    if (UsesEncryptedStore()) {
        WriteEncrypted(key, value);
        return;
    }
    if (Ref<LocalStore> store = OpenSiteStore(storeName)) {
        store->set(std::string(key), value);
    }
}

void SmartSharedObject::SetObjectDelayed(std::string_view key, const Value& value) {
    if (!SmartSharedObject::HasRoomToWrite()) {
        return;
    }
    PendingBatch& batch = Pending();
    batch.values.insert_or_assign(std::string(key), value);
    const Ref<AppState>& app = ApplicationStateHandler::app;
    if (app && batch.exitHookedOn.get() != app.get()) {
        batch.exitHookedOn = Weak<AppState>(app);
        app->RegisterOnExit(&SmartSharedObject::FlushPending);
    }
    if (batch.countdown < 0) {
        batch.countdown = BATCH_DELAY_MS;
        if (const auto& dispatcher = StageController::getInstance()->enterFrame()) {
            dispatcher->add(BatchFrameCallback());
        }
    }
}

bool SmartSharedObject::HasRoomToWrite() {
    const Ref<StorageHandler>& storage = ApplicationStateHandler::storage;
    return storage && storage->space && storage->space->HasMinimumCapacity();
}

void SmartSharedObject::FlushPending() {
    PendingBatch& batch = Pending();
    if (batch.countdown >= 0) {
        batch.countdown = -1;
        if (const auto& dispatcher = StageController::getInstance()->enterFrame()) {
            dispatcher->remove(BatchFrameCallback());
        }
    }
    std::map<std::string, Value, std::less<>> values = std::move(batch.values);
    batch.values.clear();
    // The free space is asked once for the whole batch, and the site store is written once with all its values.
    if (values.empty() || !SmartSharedObject::HasRoomToWrite()) {
        return;
    }
    if (UsesEncryptedStore()) {
        for (const auto& [key, value] : values) {
            WriteEncrypted(key, value);
        }
        return;
    }
    if (Ref<LocalStore> store = OpenSiteStore(std::nullopt)) {
        store->setAll(values);
    }
}

bool SmartSharedObject::HasPending() {
    return Pending().countdown >= 0;
}

void SmartSharedObject::CleanByKey(std::string_view key, const std::optional<std::string>& storeName) {
    // Removals ignore the free space: forgetting must work most of all when the disk is full.
    if (UsesEncryptedStore()) {
        Keyring::Erase(key);
        return;
    }
    if (Ref<LocalStore> store = OpenSiteStore(storeName)) {
        store->set(std::string(key), Value());  // the key stays, and reads give null
    }
}

void SmartSharedObject::Clean(const std::optional<std::string>& storeName) {
    if (UsesEncryptedStore()) {
        LogWarn("local store: the encrypted store is wiped item by item only");
        return;
    }
    if (Ref<LocalStore> store = OpenSiteStore(storeName)) {
        store->clear();
    }
}

}  // namespace tl
