// The byte form of edit steps, as co-editors send and receive it, and the reader that treats received steps as
// hostile input.
#include <gtest/gtest.h>

#include "base/ByteArray.h"
#include "client/game/components/voxel/editor/tools/BaseEditorAction.h"
#include "client/game/components/voxel/editor/tools/EditorActionReader.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/components/voxel/editor/tools/simpleadd/BaseAddVoxelEditorAction.h"
#include "client/game/components/voxel/editor/tools/simpleremove/BaseRemoveVoxelEditorAction.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/voxel/VoxelTestWorld.h"

namespace tl {
namespace {

// Passes step bytes, written by the actions themselves or put together by hand, through
// EditorActionReader::Read and checks what comes back. The grid bounds and the sender's id are
// arguments of Read, not part of the payload. The local order is a static counter shared by all
// steps, so tests that compare bytes set it just before writing them. The last test leaves bytes
// aside and checks how lists of changed cells are merged.
constexpr int32_t OWN_ACTOR = 1234;
constexpr int32_t CO_EDITOR = 77;

/// A landscape step as the table gives it: its unique id as the payload.
class LandscapeStep final : public BaseEditorAction {
public:
    int32_t type() const override { return TYPE_LANDSCAPE_CHANGE; }

protected:
    void InnerToBytearray(ByteArray& bytes) const override { bytes.writeInt(7); }
};

class EditorStepBytesTest : public testing::Test {
protected:
    void SetUp() override {
        test::LoadStarterBlocks();
        GameModels::Create();
        // This id ends up in the header of written steps, and a step read with it as the sender
        // counts as own.
        GameModels::pUser->ActorId = OWN_ACTOR;
    }

    /// A step's bytes: a header of the type, an order and an actor, then int32 values.
    static Bytes StepBytes(int32_t type, int32_t actor, std::initializer_list<int32_t> payload) {
        ByteArray bytes;
        // Each int32 takes four bytes, so the header is 12 bytes long and a remove with four
        // payload values makes 28.
        bytes.writeInt(type);
        bytes.writeInt(0);
        bytes.writeInt(actor);
        for (int32_t value : payload) {
            bytes.writeInt(value);
        }
        return bytes.bytes();
    }

    // Cells run from 0 to 31 on each axis: the cases below expect 32 to be dropped and 31 to be
    // accepted.
    EditorActionReadContext world{32, 32, 32};
};

TEST_F(EditorStepBytesTest, TheHeaderIsTypeLocalOrderAndActorBeforeThePayload) {
    BaseEditorAction::pLocalOrder = 5;
    const std::optional<Bytes> bytes = New<LandscapeStep>()->toByteArray();
    ASSERT_TRUE(bytes.has_value());
    // Values are big-endian: type 10, order 5, actor 0x04D2, which is 1234, then the payload 7, 16
    // bytes in all.
    EXPECT_EQ(*bytes, (Bytes{0, 0, 0, 0x0A, 0, 0, 0, 5, 0, 0, 0x04, 0xD2, 0, 0, 0, 7}));
}

TEST_F(EditorStepBytesTest, AReadStepWritesTheSameBytesAndIsOwnOnlyForTheOwnActor) {
    auto remove = New<BaseRemoveVoxelEditorAction>(EditorToolConfig::GetBySize(2), 3, 4, 5);
    // Block, colour, rotation and shape all differ from each other, so a field lost or swapped in
    // reading would change the bytes written again.
    auto add =
        New<BaseAddVoxelEditorAction>(EditorToolConfig::GetBySize(4), test::STONE_BLOCK, 0x123456, 4, 1, 6, 7, 8);
    // The element type is spelled out because the two steps are references to different classes,
    // from which a bare braced list could not deduce one.
    for (const Ref<BaseEditorAction>& step : std::initializer_list<Ref<BaseEditorAction>>{remove, add}) {
        // The order is taken when the bytes are written, not when the step is built: both steps
        // already exist here, yet the header carries 9.
        BaseEditorAction::pLocalOrder = 9;
        const Bytes sent = *step->toByteArray();
        EditorActionHeader header;
        const Ref<BaseEditorAction> mine = EditorActionReader::Read(sent, world, OWN_ACTOR, &header);
        ASSERT_TRUE(mine) << step->type();
        EXPECT_EQ(header.type, step->type());
        EXPECT_EQ(header.localOrder, 9);
        EXPECT_EQ(header.actorId, OWN_ACTOR);
        EXPECT_TRUE(mine->pOwn);
        BaseEditorAction::pLocalOrder = 9;
        EXPECT_EQ(*mine->toByteArray(), sent);
        // The bytes still carry 1234 in their header, so ownership follows the sender passed to
        // Read and not the actor written in the step.
        EXPECT_FALSE(EditorActionReader::Read(sent, world, CO_EDITOR)->pOwn);
    }
}

// Received payloads used to be built unchecked; what does not name a real brush, cell, block or type is dropped.
TEST_F(EditorStepBytesTest, AReceivedStepThatNamesNothingRealIsDropped) {
    const int32_t add = BaseEditorAction::TYPE_VOXEL_ADD;
    const int32_t remove = BaseEditorAction::TYPE_VOXEL_REMOVE;
    const int32_t stone = test::STONE_BLOCK;
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // A remove payload is brush, x, y, z; an add payload is brush, block, colour, rotation, shape,
    // x, y, z. Limits are probed just past their edge, such as colour 0x1000000, one above
    // 0xFFFFFF, while -1 is an accepted colour.
    const Case cases[] = {
        {"a brush of 3", StepBytes(remove, CO_EDITOR, {3, 1, 1, 1})},
        {"a cell off the grid", StepBytes(remove, CO_EDITOR, {1, 32, 1, 1})},
        {"a negative cell", StepBytes(remove, CO_EDITOR, {1, 1, -1, 1})},
        {"a cut payload", StepBytes(remove, CO_EDITOR, {1, 1, 1})},
        {"an unknown block", StepBytes(add, CO_EDITOR, {1, 9999, -1, 0, 0, 1, 1, 1})},
        {"a tile below the blocks", StepBytes(add, CO_EDITOR, {1, 3, -1, 0, 0, 1, 1, 1})},
        {"a rotation of 64", StepBytes(add, CO_EDITOR, {1, stone, -1, 64, 0, 1, 1, 1})},
        {"a shape of 9", StepBytes(add, CO_EDITOR, {1, stone, -1, 0, 9, 1, 1, 1})},
        {"a colour past 24 bits", StepBytes(add, CO_EDITOR, {1, stone, 0x1000000, 0, 0, 1, 1, 1})},
        {"a type of 32", StepBytes(32, CO_EDITOR, {1, 1, 1, 1})},
        {"a type of -1", StepBytes(-1, CO_EDITOR, {})},
        {"a type without a reader", StepBytes(BaseEditorAction::TYPE_SELECT_DISPLAY_CONTENT, CO_EDITOR, {1})},
        {"no header", Bytes{0, 0, 0}},
        {"over 64 KiB", Bytes(EditorActionReader::MAX_STEP_BYTES + 1, 0)},
    };
    for (const Case& bad : cases) {
        EXPECT_FALSE(EditorActionReader::Read(bad.bytes, world, OWN_ACTOR)) << bad.what;
    }
    // The counterpart that must pass: the same add layout with the last cell of the grid, which
    // shows that the add rows above fail for their bad value and not for their form.
    EXPECT_TRUE(
        EditorActionReader::Read(StepBytes(add, CO_EDITOR, {1, stone, -1, 0, 0, 31, 31, 31}), world, OWN_ACTOR));
}

TEST_F(EditorStepBytesTest, MergingKeepsTheFirstRecordOfEachCell) {
    // The using-declarations make the inherited static helpers callable from the test; no Merge is
    // ever constructed.
    struct Merge : BaseEditorAction {
        using BaseEditorAction::IsInCompositionData;
        using BaseEditorAction::MergeCompositionData;
    };
    using Cells = std::vector<CompositionDataEntry>;
    const CompositionDataEntry a(1, 0, 0), b(2, 0, 0), c(3, 0, 0);
    auto positions = [](const Cells& cells) {
        std::vector<int32_t> xs;
        for (const CompositionDataEntry& cell : cells) {
            xs.push_back(cell.pX);
        }
        return xs;
    };
    Cells into{b};
    const Cells twoNew{a, b};
    Merge::MergeCompositionData(&into, &twoNew);
    // The cell at 2 was already there and is skipped, while the one at 1 is appended, so existing
    // entries keep their place in front.
    EXPECT_EQ(positions(into), (std::vector<int32_t>{2, 1}));
    Cells one{a};
    const Cells twice{c, c};
    Merge::MergeCompositionData(&one, &twice);
    // Only entries present before the merge count as duplicates, so a cell that occurs twice in
    // the incoming list is appended twice.
    EXPECT_EQ(positions(one), (std::vector<int32_t>{1, 3, 3}));
    Merge::MergeCompositionData(nullptr, &twice);
    // The third argument limits the search to the first two entries, so c at index 2 is not found;
    // without it the whole list is searched.
    EXPECT_FALSE(Merge::IsInCompositionData(Cells{a, b, c}, c, 2));
    EXPECT_TRUE(Merge::IsInCompositionData(Cells{a, b, c}, c));
}

}  // namespace
}  // namespace tl
