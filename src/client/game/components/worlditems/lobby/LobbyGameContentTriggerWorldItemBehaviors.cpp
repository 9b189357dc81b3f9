/*
 * Drives a lobby pedestal that displays catalogue content. ChooseContent turns the trigger id into
 * a list of items, at once or after a service call, and ShowContents starts with the first.
 * ShowItem swaps in the tooltip and the 3D node of one item and sets the press scales; with
 * several items OnUpdate calls it again for each in turn. Nodes and tooltips are cached by item Id
 * until OnDispose, so an item that comes round again reuses them. The second class finds its item
 * through a property of its catalogue item instead of the trigger id.
 */
#include "client/game/components/worlditems/lobby/LobbyGameContentTriggerWorldItemBehaviors.h"

#include <utility>

#include "base/Log.h"
#include "base/Numbers.h"
#include "client/app/DeltaTime.h"
#include "client/game/components/meshes/CustomPivot3D.h"
#include "client/game/components/meshes/GameContentPreviewMesh.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/voxel/SimpleVoxelMesh.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/worlditems/lobby/ui/LobbyGameContentPreviewTooltip.h"
#include "client/managers/tooltips/TooltipManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/content/BaseSkinsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/VipProductsCatalogItemCollection.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/ServiceManager.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/process/specific/ProcessRunServiceCall.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"

namespace tl {
namespace {

constexpr double QUARTER_TURN = 90;
constexpr double PRESSED_MIN_SCALE = 0.99;
constexpr double RELEASED_NEAR_SCALE = 1.25;

/// The default skin of a robot body or weapon, whose model stands for the part.
Ref<BaseCatalogItemValueObject> DefaultSkinOf(const Ref<BaseCatalogItemValueObject>& item) {
    // Gives null for an item that has no skins or no skin catalogue, and the callers then fall
    // back to the item itself or to the normal height.
    const auto skinneable = As<ISkinneableCatalogItemValueObject>(item);
    BaseSkinsCatalogItemCollection* skins = skinneable ? skinneable->skinsCatalog() : nullptr;
    return skins ? skins->GetDefaultSkin(*item) : nullptr;
}

/// The item whose model the pedestal shows for a catalogue item.
Ref<BaseCatalogItemValueObject> ModelItemOf(const Ref<BaseCatalogItemValueObject>& item) {
    if (Ref<BaseCatalogItemValueObject> skin = DefaultSkinOf(item)) {
        return skin;
    }
    // A skydome isn't handed on as it is; the preview is built from a wrapper item made around it.
    if (As<WorldSkydomeCatalogItemValueObject>(item)) {
        return New<FakeVipPackageSkydomeCatalogItemValueObject>(item);
    }
    return item;
}

double PreviewHeightOf(const Ref<BaseCatalogItemValueObject>& item) {
    if (As<WorldLandscapeCatalogItemValueObject>(item)) {
        return LobbyGameContentTriggerWorldItemBehavior::LANDSCAPE_HEIGHT;
    }
    // Whether a weapon floats is a property of its skin, so the default skin is asked, the same
    // one whose model ModelItemOf picks.
    const auto weaponSkin = As<WeaponSkinCatalogItemValueObject>(DefaultSkinOf(item));
    if (weaponSkin && weaponSkin->Floating) {
        return LobbyGameContentTriggerWorldItemBehavior::PREVIEW_HEIGHT +
               LobbyGameContentTriggerWorldItemBehavior::FLOATING_WEAPON_LIFT;
    }
    return LobbyGameContentTriggerWorldItemBehavior::PREVIEW_HEIGHT;
}

}  // namespace

LobbyGameContentTriggerWorldItemBehavior::LobbyGameContentTriggerWorldItemBehavior()
    : LobbyGameContentTriggerWorldItemBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_LOBBY_GAME_CONTENT) {}

// Lets a derived pedestal pass its own behavior type while sharing everything else.
LobbyGameContentTriggerWorldItemBehavior::LobbyGameContentTriggerWorldItemBehavior(int32_t uniqueId)
    : LobbyTriggerWorldItemBehavior(uniqueId) {}

void LobbyGameContentTriggerWorldItemBehavior::OnInitialize() {
    LobbyTriggerWorldItemBehavior::OnInitialize();
    GameAction::BUY_GAME_CONTENT->Register(Bind(this, &LobbyGameContentTriggerWorldItemBehavior::onGameAction));
    // Remembers the registration, so that OnDispose unregisters only what was registered, and only
    // once.
    mListening = true;
}

void LobbyGameContentTriggerWorldItemBehavior::OnReady(const Ref<GameObject>& gameObject) {
    LobbyTriggerWorldItemBehavior::OnReady(gameObject);
    ChooseContent();
}

void LobbyGameContentTriggerWorldItemBehavior::ChooseContent() {
    // The conditional yields a string by value, and the const reference keeps that temporary alive
    // to the end of the method.
    const std::string& trigger = mCatalogItem ? mCatalogItem->TriggerId : std::string();
    if (trigger == LATEST_GAME_CONTENT) {
        ShowContents({CatalogsModel::GetLatestGameContent()});
    } else if (trigger == GAME_CONTENT_ON_SALE) {
        const std::optional<std::string>& onSale =
            CatalogsModel::pGameParameters ? CatalogsModel::pGameParameters->pCurrentGameContentOnSale : std::nullopt;
        // Without a sale this passes a list holding one null, not an empty list; ShowContents
        // treats both as no content.
        ShowContents({onSale ? CatalogsModel::GetGameContent(*onSale) : nullptr});
    } else if (trigger == EXCLUSIVE_OF_THE_MONTH) {
        std::optional<std::vector<Ref<BaseCatalogItemValueObject>>> exclusive =
            CatalogsModel::pVipProductsCatalog ? CatalogsModel::pVipProductsCatalog->GetExclusiveGameContent()
                                               : std::nullopt;
        ShowContents(exclusive ? std::move(*exclusive) : std::vector<Ref<BaseCatalogItemValueObject>>());
    } else if (trigger == GAME_CONTENT_RECOMMENDED) {
        // A plaza drawn without a backend (a picture of its world) has no recommendation to ask for.
        if (ServiceManager::pContentService) {
            // Nothing is displayed until onRecommended gets the answer. The request is kept so
            // that OnDispose can end it if the pedestal goes first.
            mRequest = ProcessRunServiceCall::Run(ServiceManager::pContentService,
                                                  &ContentService::GetRecommendedGameContent, Ref<Object>(this),
                                                  Bind(this, &LobbyGameContentTriggerWorldItemBehavior::onRecommended));
        }
    } else {
        // ShowContents isn't called here, nor when the content service is absent above, so the
        // pedestal keeps the look it had.
        LogDebug("lobby: pedestal {} has no content for trigger \"{}\"", catalogUniqueId(), trigger);
    }
}

void LobbyGameContentTriggerWorldItemBehavior::onRecommended(Ref<ProcessRunServiceCall> request, bool answered) {
    // The call is over, so OnDispose must not find it any more. The parameter still holds the
    // request, which keeps its data readable below.
    mRequest = nullptr;
    if (mDisposed) {
        return;
    }
    const Value& reply = request->pData;
    // A failed call or a reply that isn't text becomes null and ends in the empty display.
    const Ref<BaseCatalogItemValueObject> item =
        answered && reply.isText() ? CatalogsModel::GetGameContent(reply.asText()) : nullptr;
    ShowContents({item});
}

void LobbyGameContentTriggerWorldItemBehavior::ShowContents(std::vector<Ref<BaseCatalogItemValueObject>> items) {
    mGameContents = std::move(items);
    mIndex = 0;
    // Only the first entry decides whether the pedestal counts as empty; a null further back is
    // passed over by OnUpdate when its turn comes.
    if (mGameContents.empty() || !mGameContents.front()) {
        ShowEmptyContent();
        return;
    }
    ShowItem(mGameContents.front());
}

void LobbyGameContentTriggerWorldItemBehavior::ShowItem(const Ref<BaseCatalogItemValueObject>& item) {
    if (mDisposed || !item) {
        return;
    }
    // onGameAction compares purchases with this item.
    mCatalogItemShown = item;
    if (mBaseTitleTooltip) {
        mBaseTitleTooltip->Setup(std::nullopt, nullptr, item);
    }
    if (mQuestionMark) {
        mQuestionMark->setParent(nullptr);
    }
    showTooltipOf(item);
    showNodeOf(item);
    // Has to come after showNodeOf, because the scales depend on the kind of node now shown.
    settlePressScales(item);
    // The clock for the next change runs only when there is something to change to; a single item
    // stays for good.
    if (mGameContents.size() > 1) {
        mLastShowTime = static_cast<double>(ToInt32(DeltaTime::pLastTime));
    }
}

void LobbyGameContentTriggerWorldItemBehavior::showTooltipOf(const Ref<BaseCatalogItemValueObject>& item) {
    bool wasOpen = false;
    if (const Ref<LobbyTriggerTooltip>& shown = mSpecialTooltip) {
        // Open means fully open: a tooltip still growing or shrinking doesn't count. The state is
        // read before the old tooltip is removed, so that the next one can take it over.
        wasOpen = shown->ContainerScale() > 0 && !shown->IsCurrentlyScaling();
        TooltipManager::GetInstance()->RemoveTooltip(shown);
    }
    // A new id gets an empty slot in the map, and since this is a reference, the assignments below
    // fill that slot directly.
    Ref<LobbyTriggerTooltip>& cached = mExclusiveItemsTooltip[item->Id];
    if (!cached) {
        if (As<VehicleWeaponCatalogItemValueObject>(item)) {
            cached = New<LobbyGameWeaponContentPreviewTooltip>(gameObject(), mCenterTooltipPivot);
        } else {
            cached = New<LobbyGameContentPreviewTooltip>(gameObject(), mCenterTooltipPivot);
        }
        cached->Setup(std::nullopt, nullptr, item);
    }
    // A cached tooltip may still be in the state of its last showing, so it is reset first and
    // opened only if its predecessor was open.
    cached->HideNow();
    if (wasOpen) {
        cached->Enable();
    }
    TooltipManager::GetInstance()->AddTooltip(cached);
    mSpecialTooltip = cached;
}

void LobbyGameContentTriggerWorldItemBehavior::showNodeOf(const Ref<BaseCatalogItemValueObject>& item) {
    if (mShownNode) {
        mShownNode->setParent(nullptr);
    }
    Ref<Pivot3D>& cached = mExclusiveItems[item->Id];
    if (!cached) {
        cached = As<BaseBlockCatalogItemValueObject>(item) ? blockNodeFor(item) : previewNodeFor(item);
    }
    // All blocks share one pivot and one cube, so the cube is set up at each showing, not just
    // when the slot is filled. With blocks A and B in turn, both slots hold the same pivot, and
    // without this step A would come back looking like B.
    if (const auto block = As<BaseBlockCatalogItemValueObject>(item); block && mBlockCube) {
        mBlockCube->InitWithItem(block);
    }
    mShownNode = cached;
    if (const Ref<GameObject> pedestal = gameObject(); pedestal && mShownNode) {
        pedestal->addChild(mShownNode);
    }
}

// The item isn't needed here: the shared pivot is built once, and showNodeOf gives the cube its
// block.
Ref<Pivot3D> LobbyGameContentTriggerWorldItemBehavior::blockNodeFor(const Ref<BaseCatalogItemValueObject>&) {
    if (!mBlockPivot) {
        mBlockPivot = New<CustomPivot3D>(false, BLOCK_PIVOT_NAME);
        mBlockPivot->setLayer(PREVIEW_LAYER);
        mBlockPivot->setPosition(0, BLOCK_HEIGHT, 0);
        mBlockCube = New<SimpleVoxelMesh>(BLOCK_EDGE, SimpleVoxelMesh::Look::World, mBlockPivot);
        // Moving back by half an edge on x and z centres a cube that extends from its origin along
        // both axes; an edge of 4 would give (-2, 0, -2).
        mBlockCube->setPosition(-BLOCK_EDGE / 2, 0, -BLOCK_EDGE / 2);
    }
    return mBlockPivot;
}

Ref<Pivot3D> LobbyGameContentTriggerWorldItemBehavior::previewNodeFor(const Ref<BaseCatalogItemValueObject>& item) {
    mLastPreview = New<GameContentPreviewMesh>(ModelItemOf(item), PREVIEW_LAYER);
    mLastPreview->setPosition(0, PreviewHeightOf(item), 0);
    const Ref<VoxelMeshObject> placed = mesh();
    const int32_t rotation = placed && placed->pVO ? placed->pVO->Rotation : 0;
    // The preview turns with the placed pedestal, whose rotation counts quarter turns: 3 gives 270
    // degrees. Without a placed mesh it stays at 0.
    mLastPreview->setRotation(0, rotation * QUARTER_TURN, 0);
    // A model that is already there is handled at once; the signal is awaited only while loading
    // is still under way.
    if (mLastPreview->pIsLoaded) {
        onPreviewLoaded();
    } else {
        mLastPreview->loaded()->add(Bind(this, &LobbyGameContentTriggerWorldItemBehavior::onPreviewLoaded));
    }
    return mLastPreview;
}

void LobbyGameContentTriggerWorldItemBehavior::onPreviewLoaded() {
    // The signal can arrive after the pedestal is disposed, when no collision may be registered
    // any more.
    if (!mDisposed) {
        OnRegisterMeshCollision();
    }
}

void LobbyGameContentTriggerWorldItemBehavior::settlePressScales(const Ref<BaseCatalogItemValueObject>& item) {
    // Only preview meshes follow the item's own scale; a block's node is a plain pivot and takes
    // the fixed values. A preview with PreviewScale 2 goes to SetMeshScale(2), while one with 1
    // gets the range 0.99 to 1.25 around 1.
    if (As<GameContentPreviewMesh>(mShownNode) && item->PreviewScale != 1) {
        SetMeshScale(item->PreviewScale);
        return;
    }
    // Written at each showing, so that scales set for the previous item don't carry over to this
    // one.
    mDefaultScale = 1;
    mMinScale = PRESSED_MIN_SCALE;
    mMaxScale = RELEASED_NEAR_SCALE;
}

void LobbyGameContentTriggerWorldItemBehavior::OnUpdate(double time, double deltaTime) {
    LobbyTriggerWorldItemBehavior::OnUpdate(time, deltaTime);
    // A negative time means that the clock was never started.
    if (mLastShowTime < 0 || mGameContents.size() < 2) {
        return;
    }
    if (DeltaTime::pLastTime - mLastShowTime <= TIME_TO_SHOW) {
        return;
    }
    const size_t previous = mIndex;
    // Wraps round after the last item: with three items, index 2 is followed by (2 + 1) % 3 = 0.
    mIndex = (mIndex + 1) % mGameContents.size();
    if (mIndex == previous) {
        return;
    }
    if (const Ref<BaseCatalogItemValueObject>& next = mGameContents[mIndex]) {
        ShowItem(next);
    } else {
        // A null entry leaves the current item up for another full period. The clock is restarted
        // here because ShowItem, which otherwise does it, isn't called.
        mLastShowTime = static_cast<double>(ToInt32(DeltaTime::pLastTime));
    }
}

void LobbyGameContentTriggerWorldItemBehavior::onGameAction(const Ref<GameAction>&, const Value& params) {
    const Ref<BaseCatalogItemValueObject> bought = params.asObjectOf<BaseCatalogItemValueObject>();
    // The action reports purchases of other items too. Only when the displayed item itself was
    // bought is its tooltip set up again, since a cached tooltip is otherwise set up just once.
    if (bought && bought == mCatalogItemShown && mSpecialTooltip) {
        mSpecialTooltip->Setup(std::nullopt, nullptr, bought);
    }
}

Ref<Pivot3D> LobbyGameContentTriggerWorldItemBehavior::meshToScale() {
    // Pressing scales the displayed content; the inherited mesh is used only while no node is
    // shown.
    if (mShownNode) {
        return mShownNode;
    }
    return LobbyTriggerWorldItemBehavior::meshToScale();
}

void LobbyGameContentTriggerWorldItemBehavior::OnDispose() {
    // The member is emptied before the request is disposed, so a callback during the disposal
    // doesn't meet it there.
    if (Ref<ProcessRunServiceCall> request = std::move(mRequest)) {
        request->dispose();
    }
    if (std::exchange(mListening, false)) {
        GameAction::BUY_GAME_CONTENT->Unregister(Bind(this, &LobbyGameContentTriggerWorldItemBehavior::onGameAction));
    }
    if (Ref<SimpleVoxelMesh> cube = std::move(mBlockCube)) {
        cube->Dispose();
    }
    if (Ref<CustomPivot3D> pivot = std::move(mBlockPivot)) {
        pivot->setParent(nullptr);
        pivot->dispose();
    }
    for (auto& [id, node] : mExclusiveItems) {
        // Slots of block items hold the shared pivot, which was disposed above, so only preview
        // meshes are disposed in this loop.
        if (const auto preview = As<GameContentPreviewMesh>(node)) {
            preview->setParent(nullptr);
            preview->Dispose();
        }
    }
    mExclusiveItems.clear();
    mShownNode = nullptr;
    // The shown tooltip leaves the manager before the loop below disposes it along with the other
    // cached ones, so the manager isn't left holding a disposed tooltip.
    if (Ref<LobbyTriggerTooltip> shown = std::move(mSpecialTooltip)) {
        TooltipManager::GetInstance()->RemoveTooltip(shown);
    }
    for (auto& [id, tooltip] : mExclusiveItemsTooltip) {
        // No slot is empty here, because showTooltipOf fills a new one as soon as it is made.
        tooltip->Dispose();
    }
    mExclusiveItemsTooltip.clear();
    mGameContents.clear();
    mCatalogItemShown = nullptr;
    if (Ref<GameContentPreviewMesh> preview = std::move(mLastPreview)) {
        preview->Dispose();
    }
    LobbyTriggerWorldItemBehavior::OnDispose();
}

LobbySpecificGameContentTriggerWorldItemBehavior::LobbySpecificGameContentTriggerWorldItemBehavior()
    : LobbyGameContentTriggerWorldItemBehavior(BehaviorType::BEHAVIOR_WORLD_ITEM_LOBBY_SPECIFIC_GAME_CONTENT) {}

void LobbySpecificGameContentTriggerWorldItemBehavior::ChooseContent() {
    const std::optional<std::string> id = mCatalogItem ? mCatalogItem->GetPropertyAsString(CONTENT_ID) : std::nullopt;
    // A missing property gives a list with a single null, which leads to the empty display.
    ShowContents({id ? CatalogsModel::GetGameContent(*id) : nullptr});
}

}  // namespace tl
