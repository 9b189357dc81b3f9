/*
 * Builds the tool set of the world, prefab and robot editors as a vector indexed by the tool ids
 * of BaseEditorState. A table starts with TOOL_COUNT null entries, and the builder then fills in
 * the tools that its editor offers, so an id keeps its slot in all three tables. Tools with the
 * same behaviour everywhere use one class, while those that depend on what is edited get a variant
 * for that editor. The tools are new objects on each call, so two tables share the scene and the
 * state they were given but no tool.
 */
#include "client/game/components/voxel/editor/tools/EditorToolTables.h"

#include "client/game/components/editor/BaseEditorState.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/editor/tools/deleteall/BaseDeleteAllEditorTool.h"
#include "client/game/components/voxel/editor/tools/directline/LineTool.h"
#include "client/game/components/voxel/editor/tools/explosive/ExplosiveRemoveTool.h"
#include "client/game/components/voxel/editor/tools/eyedrop/BaseEyeDropEditorTool.h"
#include "client/game/components/voxel/editor/tools/fillall/BaseFillAllEditorTool.h"
#include "client/game/components/voxel/editor/tools/filllayer/BaseFillLayerTool.h"
#include "client/game/components/voxel/editor/tools/fog/FogControllerTool.h"
#include "client/game/components/voxel/editor/tools/mirror/BaseFlipContentTool.h"
#include "client/game/components/voxel/editor/tools/selectprefab/SelectPrefabTool.h"
#include "client/game/components/voxel/editor/tools/simpleadd/AddWrapperBaseEditorTool.h"
#include "client/game/components/voxel/editor/tools/simplechange/BaseChangeEditorTool.h"
#include "client/game/components/voxel/editor/tools/simplechange/BasePaintBucketTool.h"
#include "client/game/components/voxel/editor/tools/simpleremove/BaseRemoveEditorTool.h"
#include "client/game/components/voxel/editor/tools/simplereplace/BaseReplaceEditorTool.h"
#include "client/game/components/voxel/editor/tools/terrain/CreateTerrainTool.h"
#include "client/game/components/voxel/editor/tools/vehicle/VehicleAddWeaponEditorTool.h"
#include "client/game/components/voxel/editor/tools/waterlevel/WaterLevelTool.h"
#include "client/game/components/voxel/editor/tools/worldsettings/ChangeFloorColorsTool.h"
#include "client/game/scenes/editors/EditorScene.h"

namespace tl {

// Fills 17 of the 19 slots. The background colours and flip slots stay null, so code that indexes
// this table by tool id must test the entry before using it. The fog, water level, floor colours
// and terrain tools are found in this table alone.
std::vector<Ref<BaseEditorTool>> EditorToolTables::ForWorld(const Ref<EditorScene>& scene,
                                                            const Ref<BaseEditorState>& state) {
    std::vector<Ref<BaseEditorTool>> tools(BaseEditorState::TOOL_COUNT);
    // The arena is read from the scene at this moment, so the scene must have its arena before the
    // table is built; a later change of pArena does not reach this argument. Without a scene the
    // tool gets a null arena.
    tools[BaseEditorState::TOOL_ADD] = New<ArenaAddWrapperTool>(scene ? scene->pArena : nullptr, scene);
    tools[BaseEditorState::TOOL_REMOVE] = New<BaseRemoveEditorTool>(scene);
    tools[BaseEditorState::TOOL_REPLACE] = New<BaseReplaceEditorTool>(scene);
    tools[BaseEditorState::TOOL_PAINT_BUCKET] = New<BasePaintBucketTool>(scene);
    tools[BaseEditorState::TOOL_DRAW] = New<DrawTool>(scene);
    tools[BaseEditorState::TOOL_CHANGE] = New<ArenaChangeEditorTool>(scene);
    // The delete-all, fill-all and terrain tools also take the editing state that the table is
    // built for, so they must get the state that will hold this table and not another one.
    tools[BaseEditorState::TOOL_DELETE_ALL] = New<ArenaDeleteAllEditorTool>(scene, state);
    // The flag is false for the world and true in the prefab and robot tables, although the class
    // is the same.
    tools[BaseEditorState::TOOL_LINE] = New<LineTool>(scene, false);
    tools[BaseEditorState::TOOL_EYEDROP] = New<BaseEyeDropEditorTool>(scene);
    tools[BaseEditorState::TOOL_FILL_ALL] = New<ArenaFillAllEditorTool>(scene, state);
    tools[BaseEditorState::TOOL_EXPLOSIVE] = New<ExplosiveRemoveTool>(scene);
    tools[BaseEditorState::TOOL_FOG] = New<FogControllerTool>(scene);
    tools[BaseEditorState::TOOL_AREA_SELECTION] = New<SelectPrefabTool>(scene);
    tools[BaseEditorState::TOOL_FILL_LAYER] = New<BaseFillLayerTool>(scene);
    tools[BaseEditorState::TOOL_WATER_LEVEL] = New<WaterLevelTool>(scene);
    tools[BaseEditorState::TOOL_FLOOR_COLORS] = New<ChangeFloorColorsTool>(scene);
    tools[BaseEditorState::TOOL_TERRAIN] = New<CreateTerrainTool>(scene, state);
    return tools;
}

// Fills 15 of the 19 slots. Fog, water level, floor colours and terrain stay null, and background
// colours and flip take their own slots instead, so the ids after a gap do not move up.
std::vector<Ref<BaseEditorTool>> EditorToolTables::ForPrefab(const Ref<EditorScene>& scene,
                                                             const Ref<BaseEditorState>& state,
                                                             const Ref<UserPrefabValueObject>& prefab) {
    std::vector<Ref<BaseEditorTool>> tools(BaseEditorState::TOOL_COUNT);
    tools[BaseEditorState::TOOL_ADD] = New<AddWrapperBaseEditorTool>(scene, true);
    // The remove and change tools are the two that work on the prefab record itself, and they take
    // it before the scene. The other tools of this table know the scene, and some of them the
    // state.
    tools[BaseEditorState::TOOL_REMOVE] = New<PrefabRemoveEditorTool>(prefab, scene);
    tools[BaseEditorState::TOOL_REPLACE] = New<BaseReplaceEditorTool>(scene);
    tools[BaseEditorState::TOOL_PAINT_BUCKET] = New<BasePaintBucketTool>(scene);
    tools[BaseEditorState::TOOL_DRAW] = New<DrawTool>(scene);
    tools[BaseEditorState::TOOL_CHANGE] = New<PrefabChangeEditorTool>(prefab, scene);
    tools[BaseEditorState::TOOL_DELETE_ALL] = New<PrefabDeleteAllEditorTool>(scene, state);
    tools[BaseEditorState::TOOL_LINE] = New<LineTool>(scene, true);
    tools[BaseEditorState::TOOL_EYEDROP] = New<BaseEyeDropEditorTool>(scene);
    tools[BaseEditorState::TOOL_FILL_ALL] = New<PrefabFillAllEditorTool>(scene, state);
    tools[BaseEditorState::TOOL_EXPLOSIVE] = New<ExplosiveRemoveTool>(scene);
    tools[BaseEditorState::TOOL_BACKGROUND_COLORS] = New<EditorBackgroundColorsTool>(scene);
    tools[BaseEditorState::TOOL_FLIP] = New<BaseFlipContentTool>(scene, state);
    tools[BaseEditorState::TOOL_AREA_SELECTION] = New<SelectPrefabTool>(scene);
    tools[BaseEditorState::TOOL_FILL_LAYER] = New<BaseFillLayerTool>(scene);
    return tools;
}

// Offers the same 15 slots as the prefab table, but the add, remove, change, delete-all and
// fill-all entries are of other classes. A tool added for both editors has to be entered in both
// builders.
std::vector<Ref<BaseEditorTool>> EditorToolTables::ForRobot(const Ref<EditorScene>& scene,
                                                            const Ref<BaseEditorState>& state) {
    std::vector<Ref<BaseEditorTool>> tools(BaseEditorState::TOOL_COUNT);
    tools[BaseEditorState::TOOL_ADD] = New<VehicleAddWrapperTool>(scene);
    // Removal needs no robot variant: this is the class that the world table uses too, without the
    // prefab argument.
    tools[BaseEditorState::TOOL_REMOVE] = New<BaseRemoveEditorTool>(scene);
    tools[BaseEditorState::TOOL_REPLACE] = New<BaseReplaceEditorTool>(scene);
    tools[BaseEditorState::TOOL_PAINT_BUCKET] = New<BasePaintBucketTool>(scene);
    tools[BaseEditorState::TOOL_DRAW] = New<DrawTool>(scene);
    tools[BaseEditorState::TOOL_CHANGE] = New<VehicleChangeEditorTool>(scene);
    tools[BaseEditorState::TOOL_DELETE_ALL] = New<VehicleDeleteAllEditorTool>(scene, state);
    tools[BaseEditorState::TOOL_LINE] = New<LineTool>(scene, true);
    tools[BaseEditorState::TOOL_EYEDROP] = New<BaseEyeDropEditorTool>(scene);
    tools[BaseEditorState::TOOL_FILL_ALL] = New<VehicleFillAllEditorTool>(scene, state);
    tools[BaseEditorState::TOOL_EXPLOSIVE] = New<ExplosiveRemoveTool>(scene);
    tools[BaseEditorState::TOOL_BACKGROUND_COLORS] = New<EditorBackgroundColorsTool>(scene);
    tools[BaseEditorState::TOOL_FLIP] = New<BaseFlipContentTool>(scene, state);
    tools[BaseEditorState::TOOL_AREA_SELECTION] = New<SelectPrefabTool>(scene);
    tools[BaseEditorState::TOOL_FILL_LAYER] = New<BaseFillLayerTool>(scene);
    return tools;
}

}  // namespace tl
