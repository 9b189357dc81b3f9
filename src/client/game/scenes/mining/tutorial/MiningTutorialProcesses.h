#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "base/Value.h"
#include "client/utils/process/BaseEnqueableProcess.h"

namespace tl {

class MiningGameData;

/// The training's mine record in place of the room's "gml": its three layers, the one chest that two miners open
/// and, for the record's sake, a level-data block of the mine's voxels.
class ProcessGetMiningTutorialData final : public BaseEnqueableProcess {
public:
    static constexpr int32_t LAYER_IDS[] = {1001, 1002, 1003};
    static constexpr int32_t CHEST_X = 28;
    static constexpr int32_t CHEST_Y = 98;
    static constexpr int32_t CHEST_Z = 12;
    static constexpr int32_t CHEST_TYPE = 1;
    static constexpr int32_t CHEST_PLAYERS = 2;

    ProcessGetMiningTutorialData(Callback<void(const Value&)> onGotData, std::string loadingId);

    /// The training's record, made anew.
    static Ref<MiningGameData> MakeRecord();
    std::string toString() const override { return describe("Mining Tutorial Data Node - "); }
    void dispose() override;

protected:
    void onExecute() override;

private:
    static Bytes LevelData();

    Callback<void(const Value&)> mOnGotData;
};

/// The training's lava in place of the room's "gls": dormant at its resting height, handed to the scene once.
class ProcessGetLavaTutorialState final : public BaseEnqueableProcess {
public:
    ProcessGetLavaTutorialState(Callback<void(const Value&)> onLavaState, std::string loadingId);

    std::string toString() const override { return describe("Mining Tutorial Lava Node - "); }
    void dispose() override;

protected:
    void onExecute() override;

private:
    Callback<void(const Value&)> mOnLavaState;
};

}  // namespace tl
