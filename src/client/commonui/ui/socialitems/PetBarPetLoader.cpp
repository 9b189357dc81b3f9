/*
 * Load turns the record's content into a blob address and requests it; onLoaded parses the bytes
 * into the record, and every outcome ends in finish, which cleans up and then calls back.
 */
#include "client/commonui/ui/socialitems/PetBarPetLoader.h"

#include <optional>

#include "base/Log.h"
#include "client/managers/resources/loader/plexo/CustomURLLoader.h"
#include "client/online/services/blob/BlobContent.h"
#include "client/utils/voxel/formats/blobs/ContentBlobParser.h"
#include "client/valueobjects/user/UserPetValueObject.h"

namespace tl {

PetBarPetLoader::PetBarPetLoader(const Ref<UserPetValueObject>& record, const DoneCallback& callback)
    : mRecord(record), mCallback(callback) {}

void PetBarPetLoader::Load() {
    // Dispose drops the request, whose callbacks may hold the last reference to this loader. The
    // local reference keeps the object alive until the method returns.
    Ref<PetBarPetLoader> self(this);
    const std::optional<BlobContent> blob = BlobContent::FromContent(mRecord);
    if (!blob) {
        finish();
        return;
    }
    // The loader holds itself through its request's callbacks until it finishes.
    mRequest = New<CustomURLLoader>(mRecord->ContentName, blob->toString(), Bind(this, &PetBarPetLoader::onLoaded),
                                    Bind(this, &PetBarPetLoader::onFailed), true, false);
    mRequest->Start();
}

void PetBarPetLoader::onLoaded(const std::string&, const Value& data) {
    Ref<PetBarPetLoader> self(this);
    if (mRecord) {
        // A blob that does not parse is only logged; the callback still gets the record.
        if (Result<bool> read = ContentBlobParser::Parse(mRecord, data.asBytes()); !read) {
            LogWarn("the blob of pet {} does not read: {}", mRecord->ContentId, read.error());
        }
    }
    finish();
}

void PetBarPetLoader::onFailed() {
    Ref<PetBarPetLoader> self(this);
    finish();
}

void PetBarPetLoader::finish() {
    // Dispose clears both members, so they are copied first. Calling back after it means that a
    // second finish finds no callback and does nothing.
    const DoneCallback callback = mCallback;
    const Ref<UserPetValueObject> record = mRecord;
    Dispose();
    if (callback && record) {
        callback(record);
    }
}

void PetBarPetLoader::Dispose() {
    if (mRequest) {
        mRequest->Stop();
        mRequest->Dispose();
        mRequest = nullptr;
    }
    mRecord = nullptr;
    mCallback = nullptr;
}

}  // namespace tl
