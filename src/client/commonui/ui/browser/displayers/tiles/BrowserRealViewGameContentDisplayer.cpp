/*
 * Shows a tile's item as a 3D model rendered to a texture, or as the base class's flat picture
 * when it has no model. The base SetData calls the ShowImage overridden here, which remembers the
 * item and hands it to the previewer if the player's switch is on, else to showModel, which picks
 * a route by the item's kind. Picture and render image share the tile, so each route hides one as
 * it shows the other. Models loaded by id finish in onModelLoaded, which stops the spinner and
 * applies colours; blocks and pets are built directly and skip that step.
 */
#include "client/commonui/ui/browser/displayers/tiles/BrowserRealViewGameContentDisplayer.h"

#include <string>
#include <utility>

#include "base/CustomSignal.h"
#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/commonui/ui/browser/displayers/tiles/BrowserRealViewPreview.h"
#include "client/commonui/ui/lazy/LazyDynamicImage.h"
#include "client/constants/RendererConstants.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/pets/PetBlinkingBehavior.h"
#include "client/game/components/voxel/SimpleVoxelMesh.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/BaseSkinsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/utils/Utils.h"
#include "client/utils/storage/SmartSharedObject.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/BundleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/CraftingRecipeCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/MiningUpgradesCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/liveops/WheelPrizeCatalogItemValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Pivot3D.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/Quad.h"

namespace tl {
namespace {

/// A robot's part shows in its default skin.
Ref<BaseCatalogItemValueObject> DefaultSkinOf(const Ref<BaseCatalogItemValueObject>& item) {
    // Falls back to the item itself when it takes no skins, has no skin catalogue or has no
    // default skin, so a non-null item never gives null.
    const Ref<ISkinneableCatalogItemValueObject> part = As<ISkinneableCatalogItemValueObject>(item);
    BaseSkinsCatalogItemCollection* skins = part ? part->skinsCatalog() : nullptr;
    const Ref<BaseCatalogItemValueObject> skin = skins ? skins->GetDefaultSkin(*item) : nullptr;
    return skin ? skin : item;
}

// Unwraps one level only; a prize that carries no item stays as it is, and null stays null.
Ref<BaseCatalogItemValueObject> PrizeOrItself(const Ref<BaseCatalogItemValueObject>& item) {
    const Ref<WheelPrizeCatalogItemValueObject> prize = As<WheelPrizeCatalogItemValueObject>(item);
    return prize && prize->Item ? prize->Item : item;
}

/// What a recipe makes, in the look it is shown in; none when it makes nothing known.
Ref<BaseCatalogItemValueObject> MadeBy(const Ref<BaseCatalogItemValueObject>& item) {
    const Ref<CraftingRecipeCatalogItemValueObject> recipe = As<CraftingRecipeCatalogItemValueObject>(item);
    return recipe ? CatalogsModel::GetGameContentByRecipe(recipe.get()) : nullptr;
}

/// The kinds that have a picture and no model.
bool ShowsFlat(const Ref<BaseCatalogItemValueObject>& item) {
    // Tested in showModel before blocks, pets and catalogue models, so a kind listed here never
    // reaches the 3D routes.
    return As<FakeCatalogItemValueObject>(item) || As<MiningUpgradesCatalogItemValueObject>(item) ||
           As<CollectibleCatalogItemValueObject>(item) || As<CraftingMaterialCatalogItemValueObject>(item) ||
           As<BundleCatalogItemValueObject>(item) || As<WorldSkydomeCatalogItemValueObject>(item);
}

// An empty result means that there is no model to load, and callers then show the flat picture. An
// item with its 3D preview switched off gives empty even if it has a model id, and so does null.
std::string ModelOf(const Ref<BaseCatalogItemValueObject>& item) {
    if (const Ref<ZozozaVadmCatalogItemValueObject> social = As<ZozozaVadmCatalogItemValueObject>(item);
        social && !social->ShowPreview3D) {
        return {};
    }
    return item ? item->Get3DPreviewViewId() : std::string();
}

// The tests look for skins, and showCatalogModel passes in the default skin, so a weapon that
// resolves to a weapon skin gets the weapon skin's angle.
double StartRotationOf(const Ref<BaseCatalogItemValueObject>& item) {
    if (As<WeaponSkinCatalogItemValueObject>(item)) {
        return BrowserRealViewGameContentDisplayer::WEAPON_SKIN_ROTATION;
    }
    if (As<PetAccessoriesCatalogItemValueObject>(item)) {
        return BrowserRealViewGameContentDisplayer::PET_ACCESSORY_ROTATION;
    }
    if (As<BodySkinCatalogItemValueObject>(item)) {
        return BrowserRealViewGameContentDisplayer::BODY_SKIN_ROTATION;
    }
    return 0;
}

}  // namespace

void BrowserRealViewGameContentDisplayer::OnConstructed() {
    // Runs first because it fills mImage and the other fields that the routes below show and hide.
    BrowserBaseGameContentDisplayer::OnConstructed();
    mRenderToTexture = find<RenderToTextureHandler>(RENDER_TO_TEXTURE);
    mPreviewOnButton = find<BaseButton>(PREVIEW_ON);
    mPreviewOffButton = find<BaseButton>(PREVIEW_OFF);
    mGradient = find<Quad>(GRADIENT);
    mSpinner = find<DisplayObject>(SPINNER);
    // All four start hidden. The two switches appear only through EnablePreviewButton, the spinner
    // while a model loads and the gradient behind a landscape.
    for (const Ref<DisplayObject>& part : {mSpinner, Ref<DisplayObject>(mPreviewOnButton),
                                           Ref<DisplayObject>(mPreviewOffButton), Ref<DisplayObject>(mGradient)}) {
        if (part) {
            part->setVisible(false);
        }
    }
    mBlockPivot = New<Pivot3D>("browser_block_preview");
    mBlockMesh = New<SimpleVoxelMesh>(BLOCK_EDGE, SimpleVoxelMesh::Look::World, mBlockPivot);
    // Moves the mesh back by half its edge in x and z, so the block stands centred on its pivot:
    // an edge of 2 puts its corner at -1 on both axes. Its y stays at the pivot's height.
    mBlockMesh->setPosition(-BLOCK_EDGE / 2, 0, -BLOCK_EDGE / 2);
    showRenderImage(false);
}

std::string BrowserRealViewGameContentDisplayer::PreviewKey() {
    const Ref<UserModel>& user = GameModels::pUser;
    // The actor id is part of the key, so each player on a device keeps their own choice; without
    // a user the id is 0.
    return std::string(PREVIEW_KEY_PREFIX) + std::to_string(user ? user->ActorId : 0);
}

void BrowserRealViewGameContentDisplayer::EnablePreviewButton(const Ref<BrowserRealViewPreview>& previewer) {
    // A layout that lacks either switch never gets a previewer or a click handler, which is why
    // showSwitches can use both buttons unchecked.
    if (!previewer || !mPreviewOnButton || !mPreviewOffButton || mPreviewOnButton->visible()) {
        return;
    }
    mPreviewer = previewer;
    mPreviewer->SetRenderToTexture(mRenderToTexture);
    mPreviewOnButton->triggeredSignal()->add(Bind(this, &BrowserRealViewGameContentDisplayer::onToggle));
    mPreviewOffButton->triggeredSignal()->add(Bind(this, &BrowserRealViewGameContentDisplayer::onToggle));
    // The stored choice is read before the switches are drawn, so they come up in the right state.
    // Only a choice of "on" needs a refresh, since the item's own look is what the tile shows
    // anyway.
    mPreviewOn = SmartSharedObject::GetObject(PreviewKey()).asBool();
    showSwitches();
    if (mPreviewOn) {
        refreshPreview(true);
    }
}

void BrowserRealViewGameContentDisplayer::onToggle(const Ref<BaseButton>& /*button*/) {
    mPreviewOn = !mPreviewOn;
    showSwitches();
    // Forced because the item has not changed, only the way to show it; without force, switching
    // the preview off would leave the robot standing.
    refreshPreview(true);
    SmartSharedObject::SetObject(PreviewKey(), Value(mPreviewOn));
}

void BrowserRealViewGameContentDisplayer::showSwitches() {
    // The visible button is the one that changes the state: "on" shows while the preview is off,
    // and the other way round.
    mPreviewOnButton->setVisible(!mPreviewOn);
    mPreviewOffButton->setVisible(mPreviewOn);
}

// The robot or the item's picture, whichever the switch says; a recipe shows what it makes.
void BrowserRealViewGameContentDisplayer::refreshPreview(bool force) {
    // The preview may be enabled before the tile has an item; ShowImage comes back here once it
    // has one.
    if (!mShownRecord) {
        return;
    }
    Ref<BaseCatalogItemValueObject> item = mShownRecord;
    if (const Ref<CraftingRecipeCatalogItemValueObject> recipe = As<CraftingRecipeCatalogItemValueObject>(item)) {
        // A recipe that makes nothing known stays the item to show.
        if (const Ref<BaseCatalogItemValueObject> made = CatalogsModel::GetGameContentByRecipe(recipe.get())) {
            item = made;
        }
    }
    if (mPreviewOn && mPreviewer) {
        // Must come before UpdatePreviewState: it empties the same render handler that the
        // previewer then draws into.
        Clean();
        if (mImage) {
            mImage->setVisible(false);
        }
        mPreviewer->UpdatePreviewState(item);
        showRenderImage(true);
        return;
    }
    // With the preview off, an unchanged item is already on show, so it is built again only on
    // demand or when a recipe was swapped for its product.
    if (force || item != mShownRecord) {
        showModel(item);
    }
}

// The handler shows its main image only once it holds the robot; its picture goes with the switch.
void BrowserRealViewGameContentDisplayer::showRenderImage(bool on) {
    if (!mRenderToTexture) {
        return;
    }
    mRenderToTexture->setVisible(on);
    if (mRenderToTexture->pImage) {
        mRenderToTexture->pImage->setVisible(on);
    }
}

void BrowserRealViewGameContentDisplayer::ShowImage(const Ref<BaseCatalogItemValueObject>& item, bool force) {
    // A refill with the same item, after an inventory change for example, leaves the model
    // standing instead of loading it again.
    if (item == mShownRecord && !force) {
        return;
    }
    // Stored before the branch, because refreshPreview takes its item from here and not from a
    // parameter.
    mShownRecord = item;
    if (mPreviewOn && mPreviewer) {
        refreshPreview(force);
        return;
    }
    showModel(item);
}

// Adds the render handler and the spinner to what the base empties. showModel calls it before
// every route, so nothing of the previous item stays behind the next.
void BrowserRealViewGameContentDisplayer::Clean() {
    BrowserBaseGameContentDisplayer::Clean();
    if (mRenderToTexture) {
        mRenderToTexture->Clean();
    }
    if (mSpinner) {
        mSpinner->setVisible(false);
    }
}

// ---- The item's own look ---------------------------------------------------------------------------------------

void BrowserRealViewGameContentDisplayer::showModel(const Ref<BaseCatalogItemValueObject>& shown) {
    // Hidden for every item; only the landscape route paints and shows it again.
    if (mGradient) {
        mGradient->setVisible(false);
    }
    Clean();
    const Ref<BaseCatalogItemValueObject> item = PrizeOrItself(shown);
    // Tested after Clean, so a null item leaves the tile empty and not with its former look.
    if (!item) {
        return;
    }
    // The first kind that matches decides the route, and whatever matches none, such as a robot's
    // part, goes to showCatalogModel.
    if (As<CraftingRecipeCatalogItemValueObject>(item)) {
        showRecipe(item);
    } else if (ShowsFlat(item)) {
        showFlat(item);
    } else if (const Ref<ZozozaVadmCatalogItemValueObject> social = As<ZozozaVadmCatalogItemValueObject>(item)) {
        const std::string model = ModelOf(item);
        if (model.empty()) {
            showFlat(item);
        } else {
            loadModel(model, item, 0);
        }
    } else if (As<BaseBlockCatalogItemValueObject>(item)) {
        showBlock(item);
    } else if (As<PetsCatalogItemValueObject>(item)) {
        showPet(item);
    } else {
        showCatalogModel(item);
    }
}

void BrowserRealViewGameContentDisplayer::showRecipe(const Ref<BaseCatalogItemValueObject>& recipe) {
    const Ref<BaseCatalogItemValueObject> made = MadeBy(recipe);
    // The product is shown in its default skin. If the recipe makes nothing known, or the product
    // has no model, the tile shows the recipe's own picture.
    const std::string model = made ? ModelOf(DefaultSkinOf(made)) : std::string();
    if (model.empty()) {
        showFlat(recipe);
        return;
    }
    usePreviewCamera(DefaultSkinOf(made));
    loadModel(model, DefaultSkinOf(made), RenderToTextureHandler::DEFAULT_LOAD_ROTATION);
}

void BrowserRealViewGameContentDisplayer::showFlat(const Ref<BaseCatalogItemValueObject>& item) {
    showRenderImage(false);
    if (mImage) {
        mImage->setVisible(true);
    }
    // The base class is named outright because a plain ShowImage would call the override here,
    // which leads back to showModel and this method without end. Force makes the base load even a
    // picture it takes for already shown.
    BrowserBaseGameContentDisplayer::ShowImage(item, true);
}

void BrowserRealViewGameContentDisplayer::showBlock(const Ref<BaseCatalogItemValueObject>& block) {
    // Without a render handler the block falls back to the base, which shows its picture or the
    // small cube.
    if (!mRenderToTexture) {
        showFlat(block);
        return;
    }
    if (mImage) {
        mImage->setVisible(false);
    }
    // One mesh serves every block: it is filled again for the new item and shown through its
    // pivot, so there is no load to wait for and no spinner.
    mBlockMesh->InitWithItem(As<BaseBlockCatalogItemValueObject>(block));
    mRenderToTexture->ShowContent(mBlockPivot, Value(Ref<Object>(block)));
    usePreviewCamera(block);
    showRenderImage(true);
}

void BrowserRealViewGameContentDisplayer::showPet(const Ref<BaseCatalogItemValueObject>& item) {
    const Ref<PetsCatalogItemValueObject> kind = As<PetsCatalogItemValueObject>(item);
    if (!mRenderToTexture) {
        showFlat(item);
        return;
    }
    if (mImage) {
        mImage->setVisible(false);
    }
    usePreviewCamera(item);
    // Needs the camera that usePreviewCamera has just created and set for the kind, and then
    // adapts it to this pet's height. In the other order that setup would overwrite the
    // adjustment.
    Utils::AdjustCameraForPetRenderToTexture(kind->Height, mItemCamera);
    // Created for the first pet and kept for later ones, so the blinking is added just once.
    if (!mPetAvatar) {
        mPetAvatar = New<PetAvatar>();
        mPetAvatar->AddBehavior(New<PetBlinkingBehavior>());
    }
    // A temporary record that describes the pet as the catalogue has it, with default colours, and
    // not one that the player owns.
    const Ref<UserPetValueObject> record = New<UserPetValueObject>();
    record->CatalogUniqueId = item->UniqueId;
    record->Colors = item->DefaultColors();
    mPetAvatar->Init(record, true);
    mRenderToTexture->ShowContent(mPetAvatar, Value(Ref<Object>(item)));
    mPetAvatar->InitializeNow();
    showRenderImage(true);
}

void BrowserRealViewGameContentDisplayer::showCatalogModel(const Ref<BaseCatalogItemValueObject>& kind) {
    const Ref<BaseCatalogItemValueObject> item = DefaultSkinOf(kind);
    const std::string model = ModelOf(item);
    if (!mRenderToTexture || model.empty()) {
        // Passes the part and not its skin, so the fallback is the part's own picture.
        showFlat(kind);
        return;
    }
    usePreviewCamera(item);
    // Set on every call, because a weapon skin or landscape shown before may have left it false on
    // the shared handler.
    mRenderToTexture->pFitOnCamera = true;
    bool reverse = false;
    if (As<WeaponSkinCatalogItemValueObject>(item)) {
        mRenderToTexture->pFitOnCamera = false;
    } else if (As<WorldLandscapeCatalogItemValueObject>(item)) {
        mRenderToTexture->pFitOnCamera = false;
        reverse = true;
        paintGradient(item);
    }
    loadModel(model, item, StartRotationOf(item), reverse);
}

void BrowserRealViewGameContentDisplayer::loadModel(const std::string& model,
                                                    const Ref<BaseCatalogItemValueObject>& item, double rotation,
                                                    bool reverse) {
    if (!mRenderToTexture) {
        showFlat(item);
        return;
    }
    if (mImage) {
        mImage->setVisible(false);
    }
    if (mSpinner) {
        mSpinner->setVisible(true);
    }
    // Hooked up before LoadContent, so that a model which is ready at once is still reported;
    // otherwise the spinner would stay on and the colours would be missing.
    mRenderToTexture->dynamicMeshLoaded()->add(Bind(this, &BrowserRealViewGameContentDisplayer::onModelLoaded));
    mRenderToTexture->LoadContent(model, item, rotation, reverse);
    showRenderImage(true);
}

// The item's kind places the camera; the handler's own default camera stays as the robot previewer wants it.
void BrowserRealViewGameContentDisplayer::usePreviewCamera(const Ref<BaseCatalogItemValueObject>& item) {
    // Created on first use and then kept: each call sets it up anew for the item, so one camera
    // serves all kinds.
    if (!mItemCamera) {
        mItemCamera = New<CustomCamera3D>("browser_item_preview_camera");
    }
    RendererConstants::DefaultCameraForContent(item, mItemCamera);
    mRenderToTexture->setCamera(mItemCamera);
}

// A landscape stands before its sky: the gradient runs from its first colour at the top to its second below.
void BrowserRealViewGameContentDisplayer::paintGradient(const Ref<BaseCatalogItemValueObject>& item) {
    const Ref<WorldLandscapeCatalogItemValueObject> landscape = As<WorldLandscapeCatalogItemValueObject>(item);
    if (!mGradient || !landscape) {
        return;
    }
    const auto top = static_cast<uint32_t>(landscape->BackgroundColor_01);
    const auto bottom = static_cast<uint32_t>(landscape->BackgroundColor_02);
    // The first two values belong to the top corners and the last two to the bottom ones; equal
    // values within a pair make the colour change from top to bottom only.
    mGradient->setVertexColorValues({top, top, bottom, bottom});
    mGradient->setVisible(true);
}

// The model takes the colours of what the tile shows; a recipe shows those of what it makes.
void BrowserRealViewGameContentDisplayer::onModelLoaded() {
    if (mSpinner) {
        mSpinner->setVisible(false);
    }
    // A load can end after Dispose has cleared both fields, and there is then nothing left to
    // colour.
    if (!mRenderToTexture || !mRecord) {
        return;
    }
    // The prize is unwrapped before the recipe is looked up, so a prize that gives a recipe still
    // ends at the product's colours.
    Ref<BaseCatalogItemValueObject> coloured = PrizeOrItself(mRecord);
    if (const Ref<BaseCatalogItemValueObject> made = MadeBy(coloured)) {
        coloured = made;
    }
    // An item without default colours leaves the model as it was loaded.
    if (const std::optional<std::vector<uint32_t>> colors = coloured->DefaultColors()) {
        mRenderToTexture->setColors(*colors);
    }
}

void BrowserRealViewGameContentDisplayer::Update(double time, double deltaTime) {
    BrowserBaseGameContentDisplayer::Update(time, deltaTime);
    if (mPreviewOn && mPreviewer) {
        // The local reference keeps the previewer alive to the end of its Update, even if
        // something in that call disposes of this tile and clears the member. The pet below is
        // held the same way.
        Ref<BrowserRealViewPreview> previewer = mPreviewer;
        previewer->Update(time, deltaTime);
    }
    if (mPetAvatar) {
        Ref<PetAvatar> pet = mPetAvatar;
        pet->Update(time, deltaTime);
    }
}

void BrowserRealViewGameContentDisplayer::Dispose() {
    if (mPreviewOnButton) {
        mPreviewOnButton->triggeredSignal()->remove(Bind(this, &BrowserRealViewGameContentDisplayer::onToggle));
    }
    if (mPreviewOffButton) {
        mPreviewOffButton->triggeredSignal()->remove(Bind(this, &BrowserRealViewGameContentDisplayer::onToggle));
    }
    // The member is emptied before the previewer is disposed of, so a call that comes back during
    // that, or a second Dispose, finds null. The previewer goes before the handler it draws into
    // is cleaned.
    if (Ref<BrowserRealViewPreview> previewer = std::exchange(mPreviewer, nullptr)) {
        previewer->Dispose();
    }
    if (mRenderToTexture) {
        mRenderToTexture->dynamicMeshLoaded()->remove(Bind(this, &BrowserRealViewGameContentDisplayer::onModelLoaded));
        mRenderToTexture->Clean();
    }
    // The mesh goes first, while the pivot it was built on still exists; the pivot is then
    // detached from whatever parent showed it.
    if (Ref<SimpleVoxelMesh> block = std::exchange(mBlockMesh, nullptr)) {
        block->Dispose();
    }
    if (Ref<Pivot3D> pivot = std::exchange(mBlockPivot, nullptr)) {
        pivot->setParent(nullptr);
    }
    if (Ref<PetAvatar> pet = std::exchange(mPetAvatar, nullptr)) {
        pet->Dispose();
    }
    mShownRecord = nullptr;
    mGradient = nullptr;
    mSpinner = nullptr;
    mRenderToTexture = nullptr;
    mPreviewOnButton = nullptr;
    mPreviewOffButton = nullptr;
    // Comes last, mirroring OnConstructed: the parts of this class are released first, then the
    // base drops its signals, listeners and record.
    BrowserBaseGameContentDisplayer::Dispose();
}

}  // namespace tl
