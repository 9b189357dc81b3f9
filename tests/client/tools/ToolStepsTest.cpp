// The tools' edit steps on a real world in an editor scene: each changes the cells it should, its undo gives the
// world back, and a co-editor that reads its bytes rebuilds the same world.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/ByteArray.h"
#include "client/editor/EditorSceneFixture.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/components/voxel/editor/tools/EditorActionReader.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/components/voxel/editor/tools/deleteall/DeleteAllEditorAction.h"
#include "client/game/components/voxel/editor/tools/directline/LineEditorAction.h"
#include "client/game/components/voxel/editor/tools/explosive/ExplosiveRemoveEditorAction.h"
#include "client/game/components/voxel/editor/tools/fillall/FillAllEditorAction.h"
#include "client/game/components/voxel/editor/tools/filllayer/BaseFillLayerAction.h"
#include "client/game/components/voxel/editor/tools/fog/ArenaChangeFogIntensityEditorAction.h"
#include "client/game/components/voxel/editor/tools/mirror/FlipContentEditorAction.h"
#include "client/game/components/voxel/editor/tools/selectprefab/DeletePrefabAreaAction.h"
#include "client/game/components/voxel/editor/tools/simplechange/BaseChangeVoxelActions.h"
#include "client/game/components/voxel/editor/tools/simplereplace/BaseReplaceVoxelEditorAction.h"
#include "client/game/components/voxel/editor/tools/waterlevel/ChangeWaterLevelAction.h"
#include "client/game/components/voxel/editor/tools/worldsettings/ArenaSettingsEditorActions.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/WorldLandscapeCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldMusicCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldSkydomeCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/voxel/formats/chunks/ChunkParser.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl {
namespace {

// Executes edit steps directly, without tools or gestures, and reads the outcome from the chunks
// or from the world's record. Steps that change blocks are judged by exporting the whole world
// before and after, so a stray cell anywhere shows up; steps that change sky, landscape, music,
// fog or water are judged by the record's fields. Most steps are also written to bytes and read
// back under a second actor's id, as a co-editor would receive them. The replay has to start from
// the same world as the step itself, so the undo comes first.
constexpr int32_t STEPS_OWN_ACTOR = 601;
constexpr int32_t STEPS_CO_EDITOR = 602;
constexpr int32_t STEP_RED = 0xFF0000;
constexpr int32_t STEP_BLUE = 0x0000FF;
/// A sky dome and a landscape of the pack other than the world's own.
constexpr int32_t SKY_CANDY = 20;
constexpr int32_t LANDSCAPE_BEACH = 1;
constexpr int32_t MUSIC_HAPPY_HOP = 1;
/// The meadow of the fixture: 2 x 2 chunks, a dirt layer under a grass layer.
constexpr int32_t SIDE = 32;

// The cell helpers are public because the table's checks reach them through a ToolStepsTest
// reference. Those lambdas live in the test's own derived class, and C++ does not let a derived
// class use protected members through a reference to its base.
class ToolStepsTest : public test::EditorSceneFixture {
protected:
    void SetUp() override {
        EditorSceneFixture::SetUp();
        GameModels::Create();
        // The user exists only once the models are created, and its id has to differ from the
        // co-editor's, or a step that is read back would count as the reader's own.
        GameModels::pUser->ActorId = STEPS_OWN_ACTOR;
    }

public:
    // What the cases of a table check.
    ChunkManager& cells() { return chunks(); }
    int32_t tile(int32_t x, int32_t y, int32_t z) { return chunks().GetVoxelInTile(x, y, z); }
    int32_t color(int32_t x, int32_t y, int32_t z) { return chunks().GetVoxelColorCaseInTile(x, y, z); }
    // Counts one row of the small meadow, 32 x 32 = 1024 cells at most, and tile 0 counts the
    // empty ones. In a wider world the cells past SIDE would be left out, which is why the wide
    // test has loops of its own.
    int32_t countTiles(int32_t y, int32_t tileId) {
        int32_t count = 0;
        for (int32_t x = 0; x < SIDE; ++x) {
            for (int32_t z = 0; z < SIDE; ++z) {
                count += tile(x, y, z) == tileId ? 1 : 0;
            }
        }
        return count;
    }
    int32_t countColor(int32_t y, int32_t rgb) {
        int32_t count = 0;
        for (int32_t x = 0; x < SIDE; ++x) {
            for (int32_t z = 0; z < SIDE; ++z) {
                count += color(x, y, z) == rgb ? 1 : 0;
            }
        }
        return count;
    }

protected:
    // Built from the scene's chunk manager at each call, so a received step is read against the
    // grid of the world under test.
    EditorActionReadContext context() { return EditorActionReadContext::Of(scene->chunkManager().get()); }
};

// The step is built by a function, so it comes into being only when its turn comes and the world
// is back in its first state. The check runs between the step's execution and its undo.
struct StepCase {
    std::string name;
    std::function<Ref<BaseEditorAction>()> make;
    std::function<void(ToolStepsTest&)> expect;
};

TEST_F(ToolStepsTest, EachStepChangesItsCellsUndoesAndReplaysFromItsBytes) {
    // A hit on the top face of the grass block at (5, 1, 5). The layer fill starts from the cell
    // in front of that face, so it fills row 2 and leaves row 1 alone.
    auto pick = [] {
        Ref<VoxelRayCastResult> result = New<VoxelRayCastResult>();
        result->tileX = 5;
        result->tileY = 1;
        result->tileZ = 5;
        result->face = 32;
        result->hit = true;
        return result;
    };
    const std::vector<StepCase> cases = {
        {"replace a brush of two with a red stone",
         [] {
             return New<BaseReplaceVoxelEditorAction>(EditorToolConfig::GetBySize(2), test::STONE_BLOCK, STEP_RED, 4, 1,
                                                      4);
         },
         [](ToolStepsTest& t) {
             // A brush of two from (4, 1, 4) covers cells 4 and 5 on x and z and rows 1 and 2,
             // eight cells in all. The four in row 1 hold grass and turn to stone; the four in row
             // 2 are empty, and a replace does not fill them.
             EXPECT_EQ(t.tile(5, 1, 5), test::STONE_BLOCK);
             EXPECT_EQ(t.color(4, 1, 5), STEP_RED);
             EXPECT_EQ(t.tile(4, 2, 4), 0) << "an empty cell of the cube stays empty";
             EXPECT_EQ(t.countTiles(1, test::STONE_BLOCK), 4);
         }},
        {"recolour one block", [] { return New<BaseChangeVoxelColorAction>(3, 1, 3, STEP_RED); },
         [](ToolStepsTest& t) {
             EXPECT_EQ(t.color(3, 1, 3), STEP_RED);
             EXPECT_EQ(t.countColor(1, STEP_RED), 1);
         }},
        {"draw: recolour a brush of four",
         [] { return New<BaseChangeVoxelColorAction>(0, 0, 0, STEP_BLUE, EditorToolConfig::GetBySize(4)); },
         [](ToolStepsTest& t) {
             // The brush covers 4 x 4 = 16 cells in each of rows 0 to 3, but only rows 0 and 1
             // hold blocks to colour.
             EXPECT_EQ(t.countColor(0, STEP_BLUE), 16);
             EXPECT_EQ(t.countColor(1, STEP_BLUE), 16);
         }},
        {"turn one block", [] { return New<BaseChangeVoxelRotationAction>(3, 1, 3, 4); },
         [](ToolStepsTest& t) {
             EXPECT_EQ(t.cells().GetVoxelRotationCaseInTile(3, 1, 3), 4);
         }},
        {"make a slope", [] { return New<BaseChangeVoxelShapeAction>(3, 1, 3); },
         [](ToolStepsTest& t) {
             EXPECT_EQ(t.cells().GetVoxelShapeInTile(3, 1, 3), 1);
         }},
        {"paint bucket over the joined grass", [] { return New<BasePaintBucketAction>(0, 1, 0, STEP_BLUE); },
         [](ToolStepsTest& t) {
             EXPECT_EQ(t.countColor(1, STEP_BLUE), SIDE * SIDE) << "the whole grass layer, and no dirt below it";
             EXPECT_EQ(t.countColor(0, STEP_BLUE), 0);
         }},
        {"fill the layer above a picked top face",
         [pick] { return New<BaseFillLayerAction>(*pick(), test::STONE_BLOCK, STEP_RED); },
         [](ToolStepsTest& t) {
             EXPECT_EQ(t.countTiles(2, test::STONE_BLOCK), SIDE * SIDE);
             EXPECT_EQ(t.countTiles(3, test::STONE_BLOCK), 0);
         }},
        {"blow up a ball of radius three", [] { return New<ExplosiveRemoveEditorAction>(10, 1, 10, 3); },
         [](ToolStepsTest& t) {
             // Distances from the centre (10, 1, 10) decide: x 12 is two cells away and goes, x 13
             // is exactly three away and stays, and the dirt block straight below is one away and
             // goes.
             EXPECT_EQ(t.tile(10, 1, 10), 0);
             EXPECT_EQ(t.tile(12, 1, 10), 0);
             EXPECT_NE(t.tile(13, 1, 10), 0) << "a cell at the radius stays";
             EXPECT_EQ(t.tile(10, 0, 10), 0);
         }},
        {"a line of seven cells",
         [] { return New<LineEditorAction>(0, 2, 0, 6, 2, 3, test::STONE_BLOCK, 0, 0, STEP_RED, 1); },
         [](ToolStepsTest& t) {
             // The line takes one cell for each step along its longest axis: x runs from 0 to 6,
             // which makes seven cells, while z rises half as fast to 3. The count shows that no
             // step adds a second cell in the row.
             EXPECT_EQ(t.tile(0, 2, 0), test::STONE_BLOCK);
             EXPECT_EQ(t.tile(6, 2, 3), test::STONE_BLOCK);
             EXPECT_EQ(t.countTiles(2, test::STONE_BLOCK), 7);
         }},
        {"delete an area of four above no floor",
         [] { return New<DeletePrefabAreaAction>(PrefabAreaConfig(0, 0, 0, 4, -1)); },
         [](ToolStepsTest& t) {
             // The last value of the area is its floor, and only rows above it are cleared. With
             // -1 both rows of the meadow lose their 4 x 4 = 16 blocks; with 0, as in the next
             // case, row 0 is kept.
             EXPECT_EQ(t.countTiles(0, 0), 16);
             EXPECT_EQ(t.countTiles(1, 0), 16);
         }},
        {"delete an area above its floor keeps the floor",
         [] { return New<DeletePrefabAreaAction>(PrefabAreaConfig(0, 0, 0, 4, 0)); },
         [](ToolStepsTest& t) {
             EXPECT_EQ(t.countTiles(0, 0), 0);
             EXPECT_EQ(t.countTiles(1, 0), 16);
         }},
        {"fill all with stone", [] { return New<FillAllEditorAction>(test::STONE_BLOCK, STEP_RED); },
         [](ToolStepsTest& t) {
             // Row 20 lies far above the meadow's two rows, so a full row there shows that the
             // empty cells were filled too.
             EXPECT_EQ(t.countTiles(20, test::STONE_BLOCK), SIDE * SIDE);
         }},
        {"delete all", [] { return New<DeleteAllEditorAction>(); },
         [](ToolStepsTest& t) {
             EXPECT_EQ(t.cells().pTotalActiveVoxels, 0);
         }},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The exported bytes stand for the whole world, so comparing them also catches changes in
        // cells that the case's own check does not look at.
        const Bytes before = ChunkParser::Export(chunks());
        const Ref<BaseEditorAction> step = c.make();
        step->Execute();
        ASSERT_TRUE(step->pReady);
        c.expect(*this);
        const Bytes after = ChunkParser::Export(chunks());
        step->Undo();
        EXPECT_EQ(ChunkParser::Export(chunks()), before);

        // The step is read back under another actor's id than the one it was made with, so the
        // copy is not the reader's own. It is executed on the world that the undo has just
        // restored, and must lead to the same bytes as the first run.
        const Ref<BaseEditorAction> received =
            EditorActionReader::Read(*step->toByteArray(), context(), STEPS_CO_EDITOR);
        ASSERT_TRUE(received);
        EXPECT_FALSE(received->pOwn);
        received->Execute();
        EXPECT_EQ(ChunkParser::Export(chunks()), after);
        // The world goes back for the next case as the player's own step would.
        step->Undo();
        // Fatal, unlike the checks above, because the next cases count their cells from an
        // untouched meadow and would fail for the wrong reason.
        ASSERT_EQ(ChunkParser::Export(chunks()), before);
    }
}

TEST_F(ToolStepsTest, AFlipMirrorsTheWorldAndItsUndoMirrorsItBack) {
    const Bytes before = ChunkParser::Export(chunks());
    // An even meadow looks the same when mirrored, so one stone at the edge marks the side. The
    // flip takes x to 31 - x and keeps z, which moves the stone from (0, 1, 7) to (31, 1, 7).
    New<BaseReplaceVoxelEditorAction>(EditorToolConfig::GetBySize(1), test::STONE_BLOCK, STEP_RED, 0, 1, 7)->Execute();
    const Bytes edited = ChunkParser::Export(chunks());
    const Ref<BaseEditorAction> flip = New<FlipContentEditorAction>();
    flip->Execute();
    EXPECT_EQ(tile(SIDE - 1, 1, 7), test::STONE_BLOCK);
    EXPECT_NE(tile(0, 1, 7), test::STONE_BLOCK);
    flip->Undo();
    EXPECT_EQ(ChunkParser::Export(chunks()), edited);
    EXPECT_NE(edited, before);
}

/// A meadow of 5 x 5 chunks: its grass layer holds 6,400 joined cells, more than a bucket or a fill may take.
class WideToolStepsTest : public ToolStepsTest {
protected:
    // Five chunks of 16 cells give a side of 80, and 80 x 80 is the 6,400 cells of the layer.
    int32_t chunksWide() const override { return 5; }
};

TEST_F(WideToolStepsTest, APaintBucketAndALayerFillStopAtTheirLimitOfCells) {
    const Ref<BaseEditorAction> bucket = New<BasePaintBucketAction>(40, 1, 40, STEP_BLUE);
    bucket->Execute();
    int32_t painted = 0;
    int32_t filled = 0;
    const Ref<VoxelRayCastResult> top = New<VoxelRayCastResult>();
    top->tileX = 40;
    top->tileY = 1;
    top->tileZ = 40;
    top->face = 32;
    // The bucket coloured row 1, and this fill works in row 2 above it, so the two results can be
    // counted in one pass without disturbing each other.
    New<BaseFillLayerAction>(*top, test::STONE_BLOCK, STEP_RED)->Execute();
    for (int32_t x = 0; x < 80; ++x) {
        for (int32_t z = 0; z < 80; ++z) {
            painted += color(x, 1, z) == STEP_BLUE ? 1 : 0;
            filled += tile(x, 2, z) == test::STONE_BLOCK ? 1 : 0;
        }
    }
    // Equality checks both sides of the limit: the bucket does not go past it, and does not give
    // up before reaching it although more grass is joined.
    EXPECT_EQ(painted, BasePaintBucketAction::MAX_CELLS);
    EXPECT_EQ(filled, BaseFillLayerAction::MAX_CELLS);
    EXPECT_EQ(color(40, 1, 40), STEP_BLUE) << "the tapped block is painted first";
}

TEST_F(ToolStepsTest, FogStepsFollowTheirTransitionsAndAReceivedByteSetsTheFog) {
    const Ref<UserArenaValueObject>& record = scene->pArena->pVo;
    struct Transition {
        int32_t current;
        int32_t direction;
        int32_t expected;
    };
    // Fog 0 is no fog and sits beyond level 4. Going up, 3 becomes 4, 4 becomes 0, and 0 stays.
    // Going down, 0 becomes 4, 2 becomes 1, and 1 stays, so stepping down never switches the fog
    // off. Direction 0 turns absent fog on at 4 and leaves a present level such as 2 alone.
    for (const Transition& t : std::vector<Transition>{
             {0, -1, 4}, {0, 1, 0}, {0, 0, 4}, {4, 1, 0}, {1, -1, 1}, {2, -1, 1}, {3, 1, 4}, {2, 0, 2}}) {
        // Set anew for each row, so no row depends on the result of the one before.
        record->FogIntensity = t.current;
        const auto step = New<ArenaChangeFogIntensityEditorAction>(scene->pArena, t.direction);
        step->Execute();
        EXPECT_EQ(record->FogIntensity, t.expected) << t.current << " by " << t.direction;
        EXPECT_FALSE(step->canBeUndo());
    }
    record->FogIntensity = 0;
    ByteArray bytes;
    // A step's bytes open with three integers: its type, a zero here, and the id of the actor who
    // made it. The fog level follows as a single byte, not as an integer like the payloads of the
    // refused steps further down.
    for (const int32_t value : {BaseEditorAction::TYPE_FOG_INTENSITY, 0, STEPS_CO_EDITOR}) {
        bytes.writeInt(value);
    }
    bytes.writeByte(2);
    const Ref<BaseEditorAction> received = EditorActionReader::Read(bytes.takeBytes(), context(), STEPS_OWN_ACTOR);
    ASSERT_TRUE(received);
    received->Execute();
    EXPECT_EQ(record->FogIntensity, 2);
}

TEST_F(ToolStepsTest, ASkyDomeStepClearsTheFogAndItsUndoGivesBackTheSkyItsColoursAndTheFog) {
    const Ref<UserArenaValueObject>& record = scene->pArena->pVo;
    const auto sky =
        As<WorldSkydomeCatalogItemValueObject>(CatalogsModel::pWorldSkydomesCatalog->GetByUniqueId(SKY_CANDY));
    ASSERT_TRUE(sky);
    record->SkydomeUniqueId = 0;
    record->setSkydomeColors(std::vector<uint32_t>{0x3FA9F5, 0xBFE6FF});
    // The fog starts at 2 so that both its clearing by the new sky and its return by the undo can
    // be seen.
    record->FogIntensity = 2;
    const std::vector<uint32_t> candy = {0xFF7FAF, 0xFFE0F0};
    const auto step = New<ArenaChangeSkydomeEditorAction>(scene->pArena, sky, candy, true);
    step->Execute();
    EXPECT_EQ(record->SkydomeUniqueId, SKY_CANDY);
    EXPECT_EQ(record->SkydomeColors(), std::optional<std::vector<uint32_t>>(candy));
    EXPECT_EQ(record->FogIntensity, 0) << "a new sky clears the fog";
    EXPECT_TRUE(step->canBeUndo());
    step->Undo();
    EXPECT_EQ(record->SkydomeUniqueId, 0);
    EXPECT_EQ(record->SkydomeColors(), std::optional<std::vector<uint32_t>>({0x3FA9F5, 0xBFE6FF}));
    EXPECT_EQ(record->FogIntensity, 2);

    // The bytes are taken after the undo, yet they carry the sky that the step sets and not the
    // one the world shows at that moment.
    const Ref<BaseEditorAction> received = EditorActionReader::Read(*step->toByteArray(), context(), STEPS_CO_EDITOR);
    ASSERT_TRUE(received);
    received->Execute();
    EXPECT_EQ(record->SkydomeUniqueId, SKY_CANDY) << "a co-editor's copy brings the same sky";
    EXPECT_EQ(record->SkydomeColors(), std::optional<std::vector<uint32_t>>(candy));
}

TEST_F(ToolStepsTest, ALandscapeStepAndItsUndo) {
    const Ref<UserArenaValueObject>& record = scene->pArena->pVo;
    const auto beach =
        As<WorldLandscapeCatalogItemValueObject>(CatalogsModel::pWorldLandscapeCatalog->GetByUniqueId(LANDSCAPE_BEACH));
    ASSERT_TRUE(beach);
    // Starts from a landscape other than the beach, so that the step and its undo both make a
    // visible change.
    record->LandscapeUniqueId = 0;
    const auto step = New<ArenaChangeLandscapeEditorAction>(scene->pArena, beach);
    step->Execute();
    EXPECT_EQ(record->LandscapeUniqueId, LANDSCAPE_BEACH);
    step->Undo();
    EXPECT_EQ(record->LandscapeUniqueId, 0);
    const Ref<BaseEditorAction> received = EditorActionReader::Read(*step->toByteArray(), context(), STEPS_CO_EDITOR);
    ASSERT_TRUE(received);
    received->Execute();
    EXPECT_EQ(record->LandscapeUniqueId, LANDSCAPE_BEACH);
}

TEST_F(ToolStepsTest, AMusicStepSetsTheWorldsMusicAndACoEditorsCopyTheSame) {
    const Ref<UserArenaValueObject>& record = scene->pArena->pVo;
    const auto music =
        As<WorldMusicCatalogItemValueObject>(CatalogsModel::pWorldMusicCatalog->GetByUniqueId(MUSIC_HAPPY_HOP));
    ASSERT_TRUE(music);
    record->WorldMusicId = 0;
    // Unlike the sky and landscape steps, this one is not handed the arena, yet it has to change
    // the record of the scene's world.
    const auto step = New<ArenaChangeMusicEditorAction>(music);
    step->Execute();
    EXPECT_EQ(record->WorldMusicId, MUSIC_HAPPY_HOP);
    step->Undo();
    EXPECT_EQ(record->WorldMusicId, 0);
    const Ref<BaseEditorAction> received = EditorActionReader::Read(*step->toByteArray(), context(), STEPS_CO_EDITOR);
    ASSERT_TRUE(received);
    received->Execute();
    EXPECT_EQ(record->WorldMusicId, MUSIC_HAPPY_HOP);
}

// A drag of the water control is one step, executed again at each change: its undo gives back the water as it
// was before the drag, not at the drag's last but one change.
TEST_F(ToolStepsTest, AMergedRunOfWaterChangesUndoesToWhereTheRunBegan) {
    const Ref<UserArenaValueObject>& record = scene->pArena->pVo;
    scene->pArena->ChangeWaterLevel(0);
    scene->pArena->ChangeWaterFogColor(0x0A0B0C);
    const int32_t levelBefore = record->WaterLevel;
    const int32_t colorBefore = record->WaterFogColor;
    const auto water = New<ChangeWaterLevelAction>(3, 0x123456);
    water->Execute();
    EXPECT_EQ(record->WaterLevel, 3);
    // The running step takes new values and is executed a second time. It must not take level 3
    // and colour 0x123456 as the old state then, or the undo below would stop there.
    water->UpdateWaterLevel(5, 0x654321);
    water->Execute();
    EXPECT_EQ(record->WaterLevel, 5);
    EXPECT_EQ(record->WaterFogColor, 0x654321);
    water->Undo();
    EXPECT_EQ(record->WaterLevel, levelBefore);
    EXPECT_EQ(record->WaterFogColor, colorBefore);
}

TEST_F(ToolStepsTest, AReceivedStepThatNamesNothingRealIsDropped) {
    // Builds the bytes of a step by hand: the same three leading integers as the fog step, then
    // the payload as integers. The fog step is accepted with such a start from the same actor, so
    // a refusal here comes from the payload.
    auto bytesOf = [](int32_t type, std::vector<int32_t> payload) {
        ByteArray bytes;
        for (const int32_t value : {type, 0, STEPS_CO_EDITOR}) {
            bytes.writeInt(value);
        }
        for (const int32_t value : payload) {
            bytes.writeInt(value);
        }
        return bytes.takeBytes();
    };
    // Several rows sit right at a limit: x 32 is the first column past the grid's last, 31, and
    // 0x1000000 is one above the largest 24-bit colour. The blast goes one over its greatest
    // radius. The layer fill fails by length, as its bytes end before the payload is complete.
    const struct {
        std::string name;
        Bytes bytes;
    } refused[] = {
        {"replace with a brush of three",
         bytesOf(BaseEditorAction::TYPE_VOXEL_REPLACE, {3, test::STONE_BLOCK, -1, 1, 1, 1})},
        {"replace with no block", bytesOf(BaseEditorAction::TYPE_VOXEL_REPLACE, {1, 9999, -1, 1, 1, 1})},
        {"colour off the grid", bytesOf(BaseEditorAction::TYPE_VOXEL_CHANGE_COLOR, {SIDE, 1, 1, STEP_RED, 1})},
        {"rotation 64", bytesOf(BaseEditorAction::TYPE_VOXEL_CHANGE_ROTATION, {1, 1, 1, 64})},
        {"shape 4", bytesOf(BaseEditorAction::TYPE_VOXEL_CHANGE_SHAPE, {1, 1, 1, 4})},
        {"paint with a colour out of range", bytesOf(BaseEditorAction::TYPE_PAINT_BUCKET, {1, 1, 1, 0x1000000})},
        {"a blast of radius 0", bytesOf(BaseEditorAction::TYPE_EXPLOSIVE_REMOVE, {1, 1, 1, 0})},
        {"a blast wider than the limit",
         bytesOf(BaseEditorAction::TYPE_EXPLOSIVE_REMOVE, {1, 1, 1, ExplosiveRemoveEditorAction::MAX_RADIUS + 1})},
        {"a line ending off the grid",
         bytesOf(BaseEditorAction::TYPE_LINE_TOOL, {0, 2, 0, 0, 2, SIDE + 5, test::STONE_BLOCK, 0, 0, -1, 1})},
        {"an area of 33", bytesOf(BaseEditorAction::TYPE_DELETE_PREFAB_AREA, {0, 0, 0, 33, -1})},
        {"a fill layer cut short", bytesOf(BaseEditorAction::TYPE_FILL_LAYER, {1, 2, 1, 32})},
        {"fill all with no block", bytesOf(BaseEditorAction::TYPE_FILL_ALL, {5, -1})},
        {"water above the world", bytesOf(BaseEditorAction::TYPE_ACTION_WATER_LEVEL, {SIDE + 1, 0})},
    };
    for (const auto& entry : refused) {
        // A refused step comes back empty from the reader, so there is nothing to execute and the
        // world is never touched.
        EXPECT_FALSE(EditorActionReader::Read(entry.bytes, context(), STEPS_OWN_ACTOR)) << entry.name;
    }
}

}  // namespace
}  // namespace tl
