/*
 * Keeps a record of the player's unsaved editor work on the device and reopens it later. StartWith
 * hooks into an editor scene's undo queue; from then on onFrame waits for a quiet spell and
 * writeNow stores the content's main fields with the scene's recovery payload. On the way back
 * LoadBackupData reads the record into pContentVO and the shared Watch, and ProcessBackup, which
 * needs that done first, hands both to the editor session and changes the scene. The one static
 * Watch carries the state between calls, so one editor is watched at a time.
 */
#include "client/managers/usercontent/UserContentBackupRecovery.h"

#include <utility>

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "base/Log.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/StorageHandler.h"
#include "client/commonui/popups/BaseInformationPopup.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/config/OSConfig.h"
#include "client/game/components/editor/BaseEditorState.h"
#include "client/game/components/voxel/editor/EditorActionsQueue.h"
#include "client/game/components/voxel/editor/tools/BaseEditorAction.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleBodyCatalogItemCollection.h"
#include "client/online/catalogs/content/VoxelsLayoutsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/storage/ContentStorage.h"
#include "client/utils/storage/SmartSharedObject.h"
#include "client/utils/storage/StorageActionHandler.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "platform/frame/StageController.h"
#include "platform/storage/PrivateFiles.h"

namespace tl {
namespace {

constexpr const char* AUTOSAVING_TEXT = "KT_AUTOSAVING";
constexpr const char* GENERAL_ERROR = "KT_GENERAL_ERROR";

/// The autosave's watch of one editor scene.
struct Watch {
    // Weak, so that the watch does not keep a closed scene alive. The queue is held strongly, so
    // that Stop can still take its listener off after the scene has gone.
    Weak<EditorScene> scene;
    Ref<EditorActionsQueue> queue;
    // STATE_VALIDATING waits for a quiet spell, STATE_SAVING times the spinner after a write, and
    // in STATE_NONE a frame does nothing.
    int32_t state = UserContentBackupRecovery::STATE_NONE;
    // Milliseconds, counted by state: since the last change or check while validating, since the
    // spinner came up while saving.
    double elapsed = 0;
    /// The undo list's revision when the last record was written; -1 for none.
    int64_t lastWritten = -1;
    // Whether onFrame is registered, so that Stop removes the listener just when there is one.
    bool onFrame = false;
    // The payload of a loaded record between LoadBackupData and ProcessBackup. Stop leaves it
    // alone.
    Bytes payload;
};

Watch& State() {
    static Watch watch;
    return watch;
}

/// Set by reopening a record, so that the editor that opens it counts it as unsaved.
bool& Reopening() {
    static bool reopening = false;
    return reopening;
}

int32_t OwnActor() {
    return GameModels::pUser ? GameModels::pUser->ActorId : UserModel::NO_ACTOR;
}

}  // namespace

std::string UserContentBackupRecovery::GetKeyFor() {
    const Ref<UserModel>& user = GameModels::pUser;
    // Actor 7 with country DK gives "7_DK_" and RECORD_NAME, and without a user it starts with
    // "0__". Players who share a device thus keep separate records.
    const std::string player = (user ? std::to_string(user->ActorId) : std::string("0")) + "_" +
                               (user && user->Country ? *user->Country : std::string()) + "_" + RECORD_NAME;
    // Here the key is a whole file path, otherwise the name of a shared object; reading, writing
    // and erasing have to branch the same way.
    if (OSConfig::IsRunningAmbrel()) {
        return ContentStorage::GetLocalContentURL() + RECORD_FOLDER + player + RECORD_EXTENSION;
    }
    return player;
}

// Tells that a record is there, not that it reads: that comes out in LoadBackupData.
bool UserContentBackupRecovery::HasAnyUserContentBackup() {
    if (OSConfig::IsRunningAmbrel()) {
        return ContentStorage::HasFile(GetKeyFor());
    }
    return SmartSharedObject::GetObject(GetKeyFor()).isBytes();
}

int32_t UserContentBackupRecovery::state() {
    return State().state;
}

// Watching an editor.

void UserContentBackupRecovery::StartWith(const Ref<EditorScene>& scene) {
    // Ends the watch of an earlier editor first, so that no listener stays on its queue.
    Stop();
    Watch& watch = State();
    watch.scene = scene;
    watch.elapsed = 0;
    watch.lastWritten = -1;
    watch.state = STATE_NONE;
    const Ref<UserContentValueObject> content = scene ? scene->sceneContext()->GetCurrentValueObject() : nullptr;
    // Content that belongs to someone else is not watched. The reopening mark is cleared here too,
    // or it would pass to the next editor that opens.
    if (!scene || !scene->pActionsQueue || !content || content->OwnerId != OwnActor()) {
        Reopening() = false;
        return;
    }
    watch.queue = scene->pActionsQueue;
    watch.state = STATE_VALIDATING;
    watch.queue->pChanged->add(&UserContentBackupRecovery::onQueueChanged);
    // Reads and clears the mark in one step, so that it counts for one editor.
    if (std::exchange(Reopening(), false)) {
        // Reopened content differs from what is stored: it asks to be saved, and its record stays until then.
        watch.queue->Enqueue(EmptyEditorAction::Get());
        // The editor's state came in while the content still counted as saved, and left its save button off.
        const Ref<SceneStateManager>& states = scene->pStateManager;
        if (const auto editing = states ? As<BaseEditorState>(states->pCurrentState) : nullptr) {
            editing->RefreshSaveButton();
        }
    }
    watch.onFrame = true;
    StageController::getInstance()->enterFrame()->add(&UserContentBackupRecovery::onFrame);
}

// Can be called twice or with no watch running, as each part is undone just if it was set up. It
// leaves lastWritten, which StartWith resets.
void UserContentBackupRecovery::Stop() {
    Watch& watch = State();
    if (watch.queue && watch.queue->pChanged) {
        watch.queue->pChanged->remove(&UserContentBackupRecovery::onQueueChanged);
    }
    watch.queue = nullptr;
    watch.scene = nullptr;
    if (watch.state == STATE_SAVING) {
        hideIndicator();
    }
    watch.state = STATE_NONE;
    watch.elapsed = 0;
    if (watch.onFrame) {
        watch.onFrame = false;
        StageController::getInstance()->enterFrame()->remove(&UserContentBackupRecovery::onFrame);
    }
}

// Each change starts the quiet time again, so no record is written in the middle of steady work:
// with an interval of 10 seconds and changes at 0 and 8, the write comes at 18 at the earliest.
void UserContentBackupRecovery::onQueueChanged() {
    Watch& watch = State();
    if (watch.state == STATE_SAVING) {
        hideIndicator();
    }
    watch.elapsed = 0;
    watch.state = STATE_VALIDATING;
}

void UserContentBackupRecovery::hideIndicator() {
    NativeDialogController::HideSpinner();
}

void UserContentBackupRecovery::onFrame(double elapsed) {
    Watch& watch = State();
    const Ref<EditorScene> scene = watch.scene.lock();
    // The scene has gone or works on another queue, so the revisions seen here would no longer
    // tell of its content.
    if (!scene || !scene->pActionsQueue || scene->pActionsQueue != watch.queue) {
        Stop();
        return;
    }
    if (watch.state == STATE_VALIDATING) {
        watch.elapsed += elapsed;
        // Already in milliseconds; NaN (no copies) and the -1 of parameters not loaded yet make none.
        const double interval = CatalogsModel::pGameParameters->pRecoveryBackupTime;
        // The negation is needed: NaN fails "interval >= 0" just as -1 does, while a test for
        // "interval < 0" would let NaN through, and as no elapsed time is less than NaN, the wait
        // would end at once.
        if (!(interval >= 0) || watch.elapsed < interval) {
            return;
        }
        // Reset before the checks below, so that a write that is skipped or fails for lack of room
        // is tried an interval later and not in the next frame.
        watch.elapsed = 0;
        const EditorActionsQueue& queue = *watch.queue;
        // Nothing to do when the queue counts the content as saved or when this revision is in the
        // record already.
        if (queue.IsContentUpdated() || queue.revision() == watch.lastWritten) {
            return;
        }
        writeNow();
    } else if (watch.state == STATE_SAVING) {
        // The record has been handed over by now; this state just keeps the spinner up for
        // SAVING_INDICATOR_MS and then goes back to waiting.
        watch.elapsed += elapsed;
        if (watch.elapsed >= SAVING_INDICATOR_MS) {
            watch.elapsed = 0;
            watch.state = STATE_VALIDATING;
            hideIndicator();
        }
    }
}

// Needs watch.queue to be set, which onFrame has checked. The early returns leave state and
// lastWritten as they were, so the work still counts as unwritten.
void UserContentBackupRecovery::writeNow() {
    Watch& watch = State();
    const Ref<EditorScene> scene = watch.scene.lock();
    const Ref<UserContentValueObject> content = scene ? scene->sceneContext()->GetCurrentValueObject() : nullptr;
    if (!scene || !content) {
        return;
    }
    // Without room nothing is stored and nothing shows: the next interval tries again.
    const Ref<StorageHandler>& storage = ApplicationStateHandler::storage;
    if (storage && storage->space && !storage->space->HasMinimumCapacity()) {
        return;
    }
    const std::optional<Bytes> payload = scene->RecoveryPayload();
    if (!payload) {
        return;
    }
    const Bytes record = WriteRecord(*content, OwnActor(), *payload);
    if (OSConfig::IsRunningAmbrel()) {
        StorageActionHandler::Write(GetKeyFor(), record);
    } else {
        SmartSharedObject::SetObject(GetKeyFor(), Value(record));
    }
    watch.lastWritten = watch.queue->revision();
    watch.state = STATE_SAVING;
    watch.elapsed = 0;
    NativeDialogController::ShowSpinner(AUTOSAVING_TEXT);
}

// The record.

Bytes UserContentBackupRecovery::WriteRecord(const UserContentValueObject& content, int32_t ownerId,
                                             const Bytes& payload) {
    const Ref<ContentGroup> group =
        ContentGroup::GetByContent(Ref<UserContentValueObject>(const_cast<UserContentValueObject*>(&content)));
    ByteArray bytes;
    // The order of the fields is the format, and ReadRecord reads the same sequence: change both
    // together and raise the version. The version stands first, so that another layout is
    // recognised before its fields are read.
    bytes.writeInt(CURRENT_BACKUP_VERSION);
    bytes.writeInt(group ? group->value : 0);
    bytes.writeInt(content.ContentId);
    bytes.writeInt(content.ContentVersion);
    bytes.writeInt(ownerId);
    bytes.writeUTF(content.ContentName);
    // An absent layout id is stored as empty text and comes back as empty text, not as absent.
    bytes.writeUTF(content.LayoutId.value_or(""));
    bytes.writeInt(static_cast<int32_t>(payload.size()));
    bytes.writeBytes(payload);
    bytes.compress();
    return bytes.takeBytes();
}

// Rebuilds the content from a record and gives null for one it cannot use. The payload is filled
// in the last step, so the caller's bytes stay untouched when a check before it fails.
Ref<UserContentValueObject> UserContentBackupRecovery::ReadRecord(const Bytes& compressed, Bytes& payload) {
    try {
        ByteArray bytes(compressed);
        bytes.uncompress();
        // Records of another version are refused, not converted; LoadBackupData then deletes them.
        if (bytes.readInt() != CURRENT_BACKUP_VERSION) {
            return nullptr;
        }
        const int32_t group = bytes.readInt();
        const int32_t contentId = bytes.readInt();
        const int32_t version = bytes.readInt();
        const int32_t ownerId = bytes.readInt();
        const std::string name = bytes.readUTF();
        const std::string layoutId = bytes.readUTF();
        const int32_t length = bytes.readInt();
        // Turned away before the cast to size_t, where -1 would become the largest size there is.
        if (length < 0) {
            return nullptr;
        }
        Ref<UserContentValueObject> content;
        // The stored group decides which class is made, since the record holds no other sign of
        // it; a group not listed here gives null.
        if (group == ContentGroup::CONTENT_GROUP_LEVEL->value) {
            content = UserArenaValueObject::GetEmpty();
        } else if (group == ContentGroup::CONTENT_GROUP_LEVEL_PREFAB->value ||
                   group == ContentGroup::CONTENT_GROUP_VEHICLE_PREFAB->value) {
            auto prefab = New<UserPrefabValueObject>();
            prefab->CreateFrom(ownerId, CatalogsModel::pVoxelsLayoutsCatalog->GetValueObject(layoutId), group);
            content = prefab;
        } else if (group == ContentGroup::CONTENT_GROUP_VEHICLE->value) {
            auto robot = New<UserVehicleValueObject>();
            // The record has no field for the body, so the vehicle is made with the default skin
            // of the first starter part. With no starter or no body found the skin stays null.
            const std::vector<std::string>& starters = CatalogsModel::pGameParameters->pInitialVehicleInventory;
            const auto body = starters.empty()
                                  ? nullptr
                                  : As<BaseSkinneableCatalogItemValueObject>(
                                        CatalogsModel::pVehicleBodyCatalog->GetBaseValueObject(starters[0]));
            Ref<BodySkinCatalogItemValueObject> skin;
            if (body && body->skinsCatalog()) {
                skin = As<BodySkinCatalogItemValueObject>(body->skinsCatalog()->GetDefaultSkin(*body));
            }
            robot->CreateFrom(OwnActor(), skin);
            content = robot;
        } else {
            return nullptr;
        }
        // Set after CreateFrom, so that the recorded values win: a vehicle is made for the current
        // player and then gets the owner from the record.
        content->ContentName = name;
        content->ContentId = contentId;
        content->OwnerId = ownerId;
        content->LayoutId = layoutId;
        content->ContentVersion = version;
        bytes.require(static_cast<size_t>(length), "recovery payload");
        payload = bytes.readBytes(static_cast<size_t>(length));
        return content;
    } catch (const DecodeError& error) {
        // A damaged record ends here as no record. Exceptions other than DecodeError pass on to
        // the caller.
        LogWarn("autosave: the record does not read: {}", error.what());
        return nullptr;
    }
}

void UserContentBackupRecovery::LoadBackupData(const Callback<void()>& callback,
                                               const Callback<void()>& errorCallback) {
    std::optional<Bytes> stored;
    if (OSConfig::IsRunningAmbrel()) {
        if (const Ref<PrivateFiles> files = PrivateFiles::Application()) {
            stored = files->Read(GetKeyFor());
        }
    } else if (const Value value = SmartSharedObject::GetObject(GetKeyFor()); value.isBytes()) {
        stored = value.asBytes();
    }
    Bytes payload;
    Ref<UserContentValueObject> content = stored ? ReadRecord(*stored, payload) : nullptr;
    // A missing and an unreadable record end alike: Clean deletes what is stored, so that
    // HasAnyUserContentBackup does not find it again, then the player is told and the error
    // callback runs.
    if (!content) {
        Clean();
        SimpleTextPopup::OpenWith(GENERAL_ERROR, "", nullptr, BaseInformationPopup::POPUP_WARNING);
        if (errorCallback) {
            errorCallback();
        }
        return;
    }
    // Content and payload are both in place before the callback runs, so it may call ProcessBackup
    // directly. The stored record is not touched.
    pContentVO = std::move(content);
    State().payload = std::move(payload);
    if (callback) {
        callback();
    }
}

void UserContentBackupRecovery::ProcessBackup() {
    if (!pContentVO) {
        return;
    }
    const Ref<EditorSessionHelper>& session = UserSessionHelper::pEditor;
    session->pCurrentContent = pContentVO;
    session->pIsClone = false;
    session->pRecoveryFileData = std::move(State().payload);
    // What a move leaves behind is not specified, so the bytes are cleared explicitly.
    State().payload.clear();
    // Set before the scene change, because the StartWith of the editor that opens takes the mark.
    Reopening() = true;
    // The default serves both prefab groups; vehicles and arenas have their own creator scenes.
    int32_t sceneId = SceneManager::SCENE_ID_PREFAB_CREATOR;
    if (As<UserVehicleValueObject>(pContentVO)) {
        sceneId = SceneManager::SCENE_ID_VEHICLE_CREATOR;
    } else if (As<UserArenaValueObject>(pContentVO)) {
        sceneId = SceneManager::SCENE_ID_ARENA_CREATOR;
    }
    // The session holds its own reference by now, and a second call finds nothing to process.
    pContentVO = nullptr;
    SceneManager::GetInstance()->ChangeScene(sceneId);
}

// Also drops content that was loaded but not yet processed and ends the watch, which
// DeleteRecoveryFile alone does not.
void UserContentBackupRecovery::Clean() {
    pContentVO = nullptr;
    State().payload.clear();
    Stop();
    DeleteRecoveryFile();
}

void UserContentBackupRecovery::DeleteRecoveryFile() {
    if (OSConfig::IsRunningAmbrel()) {
        StorageActionHandler::Erase(GetKeyFor());
    } else {
        SmartSharedObject::CleanByKey(GetKeyFor());
    }
    Watch& watch = State();
    if (watch.state == STATE_SAVING) {
        hideIndicator();
    }
    watch.elapsed = 0;
    // Forgetting the revision lets the same state be written again after the record has gone.
    watch.lastWritten = -1;
    // A running watch keeps its listeners but idles, until the next change in the queue sets it to
    // STATE_VALIDATING; deleting the record is thus not followed by a new copy of unchanged
    // content.
    watch.state = STATE_NONE;
}

}  // namespace tl
