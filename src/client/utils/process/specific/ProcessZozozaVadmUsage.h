#pragma once

#include <optional>
#include <string>

#include "base/Callback.h"
#include "client/utils/process/BaseEnqueableProcess.h"
#include "client/utils/process/ProcessQueue.h"

namespace tl {

class BaseVoxelMeshValueObject;
class UserContentValueObject;
class ZozozaVadmCatalogItemValueObject;
class ZozozaVadmsData;

/// The use of a social item: the steps that its usage tags ask for (a confirmation, a place, the player's own
/// position, a creation, a text), each filling the placed-item record, then the use sent to the room. A step that
/// the player abandons cancels the use. It starts itself and disposes itself after its last step.
class ProcessZozozaVadmUsage final : public ProcessQueue {
public:
    static constexpr const char* LOADING_ID = "KT_LOADING_STEP_PROCESSING_VOXELS";

    explicit ProcessZozozaVadmUsage(Ref<ZozozaVadmCatalogItemValueObject> item);
    void OnConstructed() override;
    void Dispose();

    const Ref<BaseVoxelMeshValueObject>& record() const { return mRecord; }

protected:
    void OnComplete() override;

private:
    void registerSteps();
    void cancel();

    Ref<ZozozaVadmCatalogItemValueObject> mItem;
    Ref<BaseVoxelMeshValueObject> mRecord;
};

/// Asks the player whether to use the item, with the item's how-to text.
class ProcessConfirmation final : public BaseEnqueableProcess {
public:
    ProcessConfirmation(Ref<ZozozaVadmCatalogItemValueObject> item, Callback<void()> cancel,
                        std::string loadingId = {});
    std::string toString() const override { return describe("ProcessConfirmation Node - "); }

protected:
    void onExecute() override;

private:
    void onAnswer(int32_t answer);

    Ref<ZozozaVadmCatalogItemValueObject> mItem;
    Callback<void()> mCancel;
};

/// Finds the place of a placed item: the free top face two cells ahead of the own robot, which the player
/// confirms or declines.
class ProcessItemPlacement final : public BaseEnqueableProcess {
public:
    static constexpr int32_t CELLS_AHEAD = 2;

    ProcessItemPlacement(Ref<ZozozaVadmCatalogItemValueObject> item, Ref<BaseVoxelMeshValueObject> record,
                         Callback<void()> cancel, std::string loadingId = {});
    std::string toString() const override { return describe("ProcessItemPlacement Node - "); }

protected:
    void onExecute() override;

private:
    void onAnswer(int32_t answer);

    Ref<ZozozaVadmCatalogItemValueObject> mItem;
    Ref<BaseVoxelMeshValueObject> mRecord;
    Callback<void()> mCancel;
};

/// Places the item in the cell above the own robot's.
class ProcessCurrentPosition final : public BaseEnqueableProcess {
public:
    ProcessCurrentPosition(Ref<ZozozaVadmCatalogItemValueObject> catalogItem, Ref<BaseVoxelMeshValueObject> record,
                           std::string loadingId = {});
    std::string toString() const override { return describe("ProcessCurrentPosition Node - "); }

protected:
    void onExecute() override;

private:
    Ref<ZozozaVadmCatalogItemValueObject> mItem;
    Ref<BaseVoxelMeshValueObject> mRecord;
};

/// Links the player's creation, or a world, that the item shows.
class ProcessChooseContent final : public BaseEnqueableProcess {
public:
    static constexpr int32_t CONTENT_ALL = 0;
    static constexpr int32_t CONTENT_LEVEL = 1;
    /// The browsers of the creations' menu open at the player's own creations.
    static constexpr int32_t OWN_CREATIONS_TAB = 3;

    /// Takes the creation that the player chose beforehand for sharing, if any, so that it is used once.
    ProcessChooseContent(Ref<ZozozaVadmCatalogItemValueObject> catalogItem, Ref<BaseVoxelMeshValueObject> record,
                         int32_t contentType, std::string loadingId = {});
    std::string toString() const override { return describe("ProcessChooseContent Node - "); }
    void dispose() override;

protected:
    void onExecute() override;

private:
    /// Links the chosen creation to the placed item and ends the step.
    void onChosen(const Ref<UserContentValueObject>& content);

    Ref<ZozozaVadmCatalogItemValueObject> mItem;
    Ref<BaseVoxelMeshValueObject> mRecord;
    int32_t mContentType;
    Ref<UserContentValueObject> mChosenBeforehand;
    Ref<ZozozaVadmsData> mData;
};

/// Asks for the text that the item carries.
class ProcessChooseText final : public BaseEnqueableProcess {
public:
    ProcessChooseText(Ref<BaseVoxelMeshValueObject> record, Callback<void()> cancel, std::string loadingId = {});
    std::string toString() const override { return describe("ProcessChooseText Node - "); }

protected:
    void onExecute() override;
    void dispose() override;

private:
    void onAnswer(const std::optional<std::string>& message);

    Ref<BaseVoxelMeshValueObject> mRecord;
    Callback<void()> mCancel;
};

}  // namespace tl
