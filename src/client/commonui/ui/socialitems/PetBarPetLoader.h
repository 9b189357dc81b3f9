#pragma once

#include "base/Callback.h"
#include "base/GenericPool.h"
#include "base/Ref.h"
#include "base/Value.h"

namespace tl {

class CustomURLLoader;
class UserPetValueObject;

/// Fills a pet record from its content blob, then calls back with it once: also when the record has no blob or
/// the blob cannot be had, with the record as it was.
class PetBarPetLoader final : public IDisposable {
public:
    using DoneCallback = Callback<void(const Ref<UserPetValueObject>&)>;

    PetBarPetLoader(const Ref<UserPetValueObject>& record, const DoneCallback& callback);

    void Load();
    void Dispose() override;

private:
    void onLoaded(const std::string& id, const Value& data);
    void onFailed();
    void finish();

    Ref<UserPetValueObject> mRecord;
    DoneCallback mCallback;
    Ref<CustomURLLoader> mRequest;
};

}  // namespace tl
