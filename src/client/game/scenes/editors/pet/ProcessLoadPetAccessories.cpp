#include "client/game/scenes/editors/pet/ProcessLoadPetAccessories.h"

#include <optional>

#include "base/Log.h"
#include "client/managers/resources/loader/plexo/CustomURLLoader.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/blob/BlobContent.h"
#include "client/utils/errors/ServerError.h"
#include "client/utils/voxel/formats/blobs/ContentBlobParser.h"
#include "client/valueobjects/user/UserPetValueObject.h"

namespace tl {
namespace {

/// Whether the record lists what the pet wears. A copy of a record that only said that the pet wears accessories lists
/// none, so an empty list of a pet that wears some is not believed either.
bool AccessoriesKnown(const UserPetValueObject& pet) {
    return !pet.HasAccessories || (pet.Accessories && !pet.Accessories->empty());
}

}  // namespace

ProcessLoadPetAccessories::ProcessLoadPetAccessories(Ref<UserPetValueObject> pet) : mPet(std::move(pet)) {}

void ProcessLoadPetAccessories::onExecute() {
    if (!mPet || AccessoriesKnown(*mPet)) {
        Finish();
        return;
    }
    const Ref<ContentService>& content = ServiceManager::pContentService;
    if (!content) {
        onLoadFailed("details service");
        return;
    }
    Ref<ProcessLoadPetAccessories> self(this);
    content->GetPetDetails(
        mPet->ContentId, [self](const Value& reply) { self->onDetails(reply); },
        [self](const Ref<ServerError>& error) { self->onLoadFailed("details", error); });
}

void ProcessLoadPetAccessories::onDetails(const Value& reply) {
    if (mDisposed) {
        return;
    }
    const Ref<UserPetValueObject> details = reply.asObjectOf<UserPetValueObject>();
    if (!details) {
        onLoadFailed("readable details");
        return;
    }
    // The blob's address names the pet's region and is versioned by its last save.
    mPet->ContentSocialRegion = details->ContentSocialRegion;
    mPet->ModifiedOn = details->ModifiedOn;
    mPet->ContentVersion = details->ContentVersion;
    mPet->HasAccessories = details->HasAccessories;
    if (!mPet->HasAccessories) {
        mPet->Accessories.emplace();
        Finish();
        return;
    }
    loadBlob();
}

void ProcessLoadPetAccessories::loadBlob() {
    const std::optional<BlobContent> blob = BlobContent::FromContent(mPet);
    if (!blob) {
        onLoadFailed("blob address");
        return;
    }
    Ref<ProcessLoadPetAccessories> self(this);
    mLoader = New<CustomURLLoader>(
        LOADER_NAME, blob->toString(),
        ILoader::LoadedCallback([self](const std::string&, const Value& data) { self->onBlob(data); }),
        ILoader::ErrorCallback([self] { self->onLoadFailed("blob"); }), true, false);
    mLoader->Start();
}

void ProcessLoadPetAccessories::onBlob(const Value& data) {
    mLoader = nullptr;
    if (mDisposed) {
        return;
    }
    if (Result<bool> read = ContentBlobParser::Parse(mPet, data.asBytes()); !read || !mPet->Accessories) {
        onLoadFailed("readable blob");
        return;
    }
    Finish();
}

void ProcessLoadPetAccessories::onLoadFailed(const char* what, const Ref<ServerError>& error) {
    mLoader = nullptr;
    if (mDisposed || !mPet) {
        return;
    }
    LogWarn("pet editor: no {} of pet {}: its accessories stay unknown", what, mPet->ContentId);
    // A bare pet would lose its accessories on the next save, so the editor does not open; the player learns why
    // at once instead of at the preparation's time-out.
    SceneManager::GetInstance()->AbandonPreparation(error ? error : ServerError::Unknown);
}

void ProcessLoadPetAccessories::dispose() {
    if (mLoader) {
        mLoader->Stop();
        mLoader = nullptr;
    }
    mPet = nullptr;
    BaseEnqueableProcess::dispose();
}

}  // namespace tl
