/*
 * Turns the launch parameters into an empty content record, fills it from downloaded bytes and
 * makes it the editor's current content. Worlds are fetched by blob URL and the other kinds
 * through a servlet; both paths meet in onData, which parses, publishes the record and finishes.
 * When there is nothing to show, the step finishes without touching the editor session. A failed
 * download only raises an alert, so the step stays unfinished.
 */
#include "client/utils/process/specific/ProcessTryToLoadContentViewer.h"

#include <optional>

#include "base/Log.h"
#include "client/config/OSConfig.h"
#include "client/managers/crossproduct/CrossProductController.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/resources/loader/plexo/CustomURLLoader.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/services/blob/BlobContent.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/online/services/distribution/ServletInvoke.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/voxel/formats/blobs/ContentBlobParser.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

constexpr const char* ALERT_TITLE = "Ooops";
constexpr const char* BLOB_FAILED_MESSAGE = "Something went wrong at loading the content";
constexpr int32_t TYPE_ROBOT_PART = 1;
constexpr int32_t TYPE_WORLD_PREFAB = 2;
constexpr int32_t TYPE_WORLD = 3;
constexpr int32_t TYPE_ROBOT = 4;

Ref<UserContentValueObject> RecordOfType(int32_t type) {
    switch (type) {
    case TYPE_WORLD:
        return New<UserArenaValueObject>();
    case TYPE_ROBOT:
        return New<UserVehicleValueObject>();
    case TYPE_ROBOT_PART:
    // Both kinds share one class, so the group is written into the record to tell them apart: type
    // 2 gives a prefab whose ActualContentGroup is 2.
    case TYPE_WORLD_PREFAB: {
        auto prefab = New<UserPrefabValueObject>();
        prefab->ActualContentGroup = type;
        return prefab;
    }
    default:
        return nullptr;
    }
}

}  // namespace

bool ProcessTryToLoadContentViewer::ShowsLaunchContent() {
    // The parameters stay for the whole run: a player who signed in since opens the editors on their own content.
    const bool signedIn = GameModels::pUser && GameModels::pUser->ActorId != UserModel::NO_ACTOR;
    return OSConfig::IsRunningAmbrel() && CrossProductController::ContainsContentViewParameters() && !signedIn;
}

Ref<UserContentValueObject> ProcessTryToLoadContentViewer::RecordOfLaunchParameters() {
    using Launch = CrossProductController;
    const std::optional<int32_t> type = Launch::IntegerParameter(Launch::CONTENT_TYPE);
    const std::optional<int32_t> id = Launch::IntegerParameter(Launch::CONTENT_ID);
    const std::optional<int32_t> version = Launch::IntegerParameter(Launch::CONTENT_VERSION);
    const std::optional<std::string> country = Launch::CountryParameter(Launch::CONTENT_COUNTRY);
    // A missing type becomes 0, which matches no case of RecordOfType and so gives null, as an
    // unknown type does.
    Ref<UserContentValueObject> record = RecordOfType(type.value_or(0));
    if (!record) {
        return nullptr;
    }
    // The other parameters have fallbacks instead: a missing id reads as unsaved content, a
    // missing version as 0 and a missing country as an empty region.
    record->ContentId = id.value_or(UserContentValueObject::UNSAVED_CONTENT_ID);
    record->ContentVersion = version.value_or(0);
    record->ContentSocialRegion = country.value_or("");
    // The launch parameters name no owner, so a placeholder owner is set.
    record->OwnerId = VIEWER_OWNER_ID;
    record->OwnerName = VIEWER_OWNER_NAME;
    return record;
}

void ProcessTryToLoadContentViewer::onExecute() {
    if (!ShowsLaunchContent()) {
        Finish();
        return;
    }
    mRecord = RecordOfLaunchParameters();
    if (!mRecord) {
        // No editor shows this kind: the editor opens as it would without the parameters.
        LogWarn("content viewer: content type {} is shown by no editor", CrossProductController::ContentType());
        Finish();
        return;
    }
    // The class of the record picks the path: only an arena record is read from a blob URL.
    if (As<UserArenaValueObject>(mRecord)) {
        loadWorldBlob();
    } else {
        callViewerServlet();
    }
}

void ProcessTryToLoadContentViewer::loadWorldBlob() {
    // No blob address can be built from this record, so the player gets the same message as for
    // content that is not found.
    const std::optional<BlobContent> blob = BlobContent::FromContent(mRecord);
    if (!blob) {
        ShowLoadAlert(localize(ServerError::ContentNotFound->locale));
        return;
    }
    // The callbacks hold the process strongly, so it lives until the download is answered or the
    // loader is dropped.
    Ref<ProcessTryToLoadContentViewer> self(this);
    mLoader = New<CustomURLLoader>(
        LOADER_NAME, blob->toString(),
        ILoader::LoadedCallback([self](const std::string&, const Value& data) { self->onData(data); }),
        ILoader::ErrorCallback([] { ShowLoadAlert(BLOB_FAILED_MESSAGE); }), true, false);
    mLoader->Start();
}

void ProcessTryToLoadContentViewer::callViewerServlet() {
    const Ref<ContentGroup> group = ContentGroup::GetByContent(mRecord);
    mServlet = New<ServletInvokeBinary>(SERVLET, mRecord->ContentSocialRegion);
    mServlet->AddParameter("content_id", std::to_string(mRecord->ContentId));
    // The servlet gets the value of the content group, not the launch type itself; a record
    // without a group sends 0.
    mServlet->AddParameter("content_type", std::to_string(group ? group->value : 0));
    Ref<ProcessTryToLoadContentViewer> self(this);
    mServlet->Execute([self](const Value& data) { self->onData(data); },
                      [self](const Ref<ServerError>& error) { self->onServletFailed(error); });
}

void ProcessTryToLoadContentViewer::onData(const Value& data) {
    // dispose clears the record, so data that arrives after it is dropped here.
    if (mDisposed || !mRecord) {
        return;
    }
    // Keeps the process alive to the end of this method, since clearing the loader and servlet
    // below may release the callbacks that hold it.
    Ref<ProcessTryToLoadContentViewer> self(this);
    // A blob that does not parse is only logged: the record still becomes the current content,
    // with whatever the parser has put into it.
    if (Result<bool> read = ContentBlobParser::Parse(mRecord, data.asBytes()); !read) {
        LogWarn("content viewer: the blob of content {} does not read: {}", mRecord->ContentId, read.error());
    }
    const Ref<EditorSessionHelper>& editor = UserSessionHelper::pEditor;
    // Set before Finish, so that the steps and the editor that follow already find the content.
    editor->pCurrentContent = mRecord;
    editor->pIsClone = false;
    mLoader = nullptr;
    mServlet = nullptr;
    Finish();
}

void ProcessTryToLoadContentViewer::onServletFailed(const Ref<ServerError>& error) {
    // A refusal without an error object is shown as the unknown error, so the alert has a text in
    // either case.
    const Ref<ServerError> shown = error ? error : ServerError::Unknown;
    ShowLoadAlert(localize(shown->locale));
}

void ProcessTryToLoadContentViewer::ShowLoadAlert(const std::string& message) {
    NativeDialogController::ShowAlert(ALERT_TITLE, message);
}

void ProcessTryToLoadContentViewer::dispose() {
    // The transfers are stopped before their references are dropped, and before the base class is
    // disposed.
    if (mLoader) {
        mLoader->Stop();
        mLoader = nullptr;
    }
    if (mServlet) {
        mServlet->Stop();
        mServlet = nullptr;
    }
    mRecord = nullptr;
    BaseEnqueableProcess::dispose();
}

}  // namespace tl
