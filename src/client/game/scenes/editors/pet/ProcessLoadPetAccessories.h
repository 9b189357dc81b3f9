#pragma once

#include <string>

#include "base/Value.h"
#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class CustomURLLoader;
class ServerError;
class UserPetValueObject;

/// The pet editor's first preparation step. A pet record from a page of pets or from a pet's details says only whether
/// the pet wears accessories; the editor must know which, or a save would take them off. For such a record the pet's
/// details give its region and time, and then its blob the accessories and their colours. A record that lists them
/// finishes at once. A load that fails, or details that read as no pet, give up the scene's preparation at once, so
/// that nothing is saved.
class ProcessLoadPetAccessories final : public BaseEnqueableProcess {
public:
    static constexpr const char* LOADER_NAME = "pet_editor_accessories_load";

    explicit ProcessLoadPetAccessories(Ref<UserPetValueObject> pet);

    std::string toString() const override { return describe("Pet Accessories Node - "); }
    void dispose() override;

protected:
    void onExecute() override;

private:
    void onDetails(const Value& reply);
    void loadBlob();
    void onBlob(const Value& data);
    void onLoadFailed(const char* what, const Ref<ServerError>& error = nullptr);

    Ref<UserPetValueObject> mPet;
    Ref<CustomURLLoader> mLoader;
};

}  // namespace tl
