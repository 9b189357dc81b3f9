// The collectibles screen from the compiled pack and its catalogues, at both screen sizes: the lobby's variant
// under the activity bar with its trades and recipes, and the mine's variant over the whole stage with the bot's
// upgrades and tools; and the buy confirmation of a step of the bot. Taps go through the stage; a trade reaches the
// lobby as "rcl". Pictures go to build/screens.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/browser/BrowserBuyContentConfirmationPopup.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemListItemInfo.h"
#include "client/commonui/popups/BaseInformationPopup.h"
#include "client/commonui/popups/collectibles/CollectiblesItemRenderers.h"
#include "client/commonui/popups/collectibles/CollectiblesPopup.h"
#include "client/commonui/popups/collectibles/CollectiblesPopupDisplayers.h"
#include "client/commonui/popups/collectibles/CollectorMachineView.h"
#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/commonui/ui/lazy/LazyDynamicImage.h"
#include "client/commonui/widgets/ContentLoadingDisplay.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/scenes/tutorial/ITutorialScene.h"
#include "client/hud/HudFixture.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/managers/popups/transitions/NonePopupTransition.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/ConnectionTestSupport.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/online/catalogs/content/ZozozaVadmCatalogItemCollection.h"
#include "client/online/catalogs/liveops/CollectiblesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/CraftingMaterialsCatalogItemCollection.h"
#include "client/online/catalogs/liveops/CraftingRecipesCatalogItemCollection.h"
#include "client/online/catalogs/liveops/MiningUpgradesCatalogItemCollection.h"
#include "client/online/connections/sfs/extension/mining/MiningMessages.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/CurrencyModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/progress/MiningUserModel.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/UserService.h"
#include "client/online/services/distribution/DistributorService.h"
#include "client/online/services/distribution/ServerInfo.h"
#include "client/utils/ItemTransactionData.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/liveops/MiningUpgradesCatalogItemValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Light3D.h"
#include "engine3d/Scene3D.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/DisplayObjectContainer.h"
#include "plovettecustom/display/PlovetteStage.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

// The path is relative, so the tests have to run from the directory that holds `content`. A file
// that is missing or does not parse gives an empty map and no failure here; it shows later, when a
// test looks for an entry of the catalogue.
Value SourceCatalogue(const std::string& name) {
    std::ifstream file("content/catalogues/" + name + ".json", std::ios::binary);
    Result<Value> parsed =
        ParseJson(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
    return parsed ? parsed.value() : Value::MakeMap();
}

// The catalogues are static and outlive a single test, so each load marks its catalogue for
// refresh first.
template <class Collection>
void LoadSource(const Ref<Collection>& catalogue, const std::string& name) {
    catalogue->MarkToRefresh();
    catalogue->LoadFromObject(SourceCatalogue(name), std::nullopt);
}

/// A mine that answers an upgrade purchase at once, through the room answer's own handling, as the room does when
/// the player can pay: the step is fitted and its tokens taken.
class AnsweringMine final : public BaseScene, public ITutorialScene {
public:
    AnsweringMine() : BaseScene(Value::MakeMap()) {}

    std::string sceneName() const override { return "AnsweringMine"; }
    // Answers within the call: the reply carries the result code, the item's catalogue space and
    // its id, and ProcessResponse turns it into the changes to the player's data. The callback
    // gets the code that ProcessResponse returns, so by the time it runs the purchase has already
    // been booked. A caller without a callback is served too.
    void PurchaseItem(const Ref<BaseCatalogItemValueObject>& item, const Callback<void(int32_t)>& callback) override {
        ++pAsked;
        WireObject reply;
        reply.putByte(BuyUpgradeExchange::RESULT_CODE, BuyUpgradeExchange::CODE_BOUGHT);
        reply.putInt(BuyUpgradeExchange::PARAMETER_CATALOG_SPACE, item->catalogSpace()->Value);
        reply.putInt(BuyUpgradeExchange::PARAMETER_ID, item->UniqueId);
        const int32_t code = New<BuyUpgradeExchange>()->ProcessResponse(reply).asInt();
        if (callback) {
            callback(code);
        }
    }
    // Crafting and placing do nothing here and call neither callback, so a test that crafts in
    // this scene would wait in vain for an answer.
    void CraftItem(const Ref<CraftingRecipeCatalogItemValueObject>&, const Callback<void()>&,
                   const Callback<void(const Ref<ServerError>&)>&) override {}
    void PlaceZozozaVadm(const Ref<ZozozaVadmCatalogItemValueObject>&, const Ref<BaseVoxelMeshValueObject>&) override {}

    // Purchases that reached the room since the scene was made; it is raised before the answer is
    // built and is not reset between attempts.
    int32_t pAsked = 0;
};

/// The pack's collectibles, materials, recipes and upgrades; a player who holds a batch of stars and not one of
/// shells, some materials, coins and diamonds; the lobby connection over a socket that the test plays.
class CollectiblesPopupTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // A fatal failure in the base class returns only from its own SetUp, so it has to be asked
        // for here before the context and the root are used.
        if (HasFatalFailure()) {
            return;
        }
        // Needs the context and the 2D root that HudFixture has made, and comes before the popups,
        // whose machine is drawn from this scene.
        useScene();
        PopupManager::GetInstance()->Init();
        LoadSource(CatalogsModel::pCollectiblesCatalog, "collectibles");
        LoadSource(CatalogsModel::pCraftingMaterialsCatalog, "craftingMaterials");
        LoadSource(CatalogsModel::pCraftingRecipesCatalog, "craftingRecipes");
        LoadSource(CatalogsModel::pMiningUpgradesCatalog, "miningUpgrades");
        LoadSource(CatalogsModel::pZozozaVadmsCatalog, "zozozaVadms");
        // Drops the connections of an earlier test, so the lobby below is the one that the
        // controller hands out.
        ConnectionController::ResetInstance();
        ServiceManager::pDistributorService = New<DistributorService>();
        // The server's address has to be in place before ConnectToLobby. The socket is the
        // scripted one, so nothing goes out to this host.
        ServiceManager::pDistributorService->pServerInfo = New<ServerInfo>();
        ServiceManager::pDistributorService->pServerInfo->pHost = "127.0.0.1";
        lobby = New<SFSLobbyConnection>(socket);
        lobby->Initialize(New<SFSCommandMapPersistent>());
        ConnectionController::GetInstance()->pPersistentConnection = lobby;
        lobby->ConnectToLobby("ann", "de", "token", "p-ann", Callback<void()>([] {}), nullptr);
        // Plays the server's side of the login in its order: the connection is accepted, the login
        // is confirmed with the player's id, and the server's time follows.
        socket->Accept();
        WireObject accepted;
        accepted.putInt("id", 3);
        socket->Push(WireMessageKind::LoginOk, accepted);
        WireObject time;
        time.putLong("t", 1'700'000'000'000);
        socket->PushExtension("jv", time);
        // Throws away what the client sent during the login, so a test finds only its own messages
        // in the socket.
        socket->TakeExtensions();
        ServiceManager::pUserService = New<UserService>();
        GameModels::pUser = New<UserModel>();
        const Ref<UserModel>& user = GameModels::pUser;
        // The tests count on these amounts. A trade takes ten stars and leaves 2, three shells are
        // too few for one, and the five stardust become 6 by the trade or 2 by a purchase that
        // costs three.
        user->Inventory->AddItem("collectible_star", 12);
        user->Inventory->AddItem("collectible_shell", 3);
        user->Inventory->AddItem("material_stardust", 5);
        user->Inventory->AddItem("material_pearl", 2);
        user->Currency->OnSoftCurrencyChanged(1250);
        user->Currency->OnHardCurrencyChanged(40);
    }
    // Runs also when SetUp returned early, hence the check for the scene. Popups go first, while
    // the services and the lobby they use still exist; the 3D scene goes last, after the interface
    // that was drawn on the same context.
    void TearDown() override {
        PopupManager::GetInstance()->RemoveAll();
        ServiceManager::pUserService = nullptr;
        ConnectionController::ResetInstance();
        ServiceManager::pDistributorService = nullptr;
        RenderToTextureHandler::ResetSharedTextureSide();
        HudFixture::TearDown();
        if (scene) {
            scene->dispose();
        }
    }

    /// The game's 3D scene on the interface's GPU context, as the shell has it, for the trades' collector machine.
    void useScene() {
        scene = New<Scene3D>();
        scene->setContext(context);
        // Without a dispatcher the scene does not advance on its own. A test that needs its nodes
        // to move calls updateNodes itself.
        scene->setFrameDispatcher(nullptr);
        auto camera = New<CustomCamera3D>();
        camera->setPosition(0, 0, -100);
        scene->setCamera(camera);
        auto light = New<Light3D>("sun", 0xFFFFFF);
        light->setPosition(0, 100, -100);
        light->lookAt(0, 0, 0);
        scene->addChild(light);
        scene->setAmbientColor(0.3, 0.3, 0.3);
        GlobalData::GetInstance()->Setup(scene, root);
        // The side of the shared texture is static state, so it is reset here for this scene and
        // again in TearDown for whatever test comes next.
        RenderToTextureHandler::ResetSharedTextureSide();
    }

    /// Opens the screen as its openers do, in the variant asked for, and waits until it stands still.
    Ref<CollectiblesPopup> open(int32_t category, bool mining) {
        // Takes an open screen away first, so that the one `settled` finds as the current popup is
        // the one enqueued here.
        PopupManager::GetInstance()->RemoveByClass(ClassOf<BasePopup>::Of<CollectiblesPopup>());
        PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<CollectiblesPopup>(),
                                                  ClassOf<BasePopupTransition>::Of<NonePopupTransition>(),
                                                  Value::MakeMap({{CollectiblesPopup::PARAM_CATEGORY, Value(category)},
                                                                  {CollectiblesPopup::PARAM_MINING, Value(mining)}}),
                                                  PopupManager::BOTTOM_LAYER, PopupManager::DOCK_CENTER);
        return settled();
    }
    // Waits in three stages: until the popup is loaded and its transition idle, until its visible
    // pictures have loaded, and then thirty frames more. The result may be null, since a wait that
    // runs out is only an EXPECT here; callers assert it themselves.
    Ref<CollectiblesPopup> settled() {
        Ref<CollectiblesPopup> popup;
        EXPECT_TRUE(runUntil([&] {
            popup = As<CollectiblesPopup>(Ref<Object>(PopupManager::GetInstance()->GetCurrent()));
            return popup && popup->pIsLoaded && popup->pTransition && popup->pTransition->pIdle;
        }));
        // The items' pictures load on their own, after the screen, one after another.
        EXPECT_TRUE(runUntil([&] { return popup && PicturesLoaded(*popup); }));
        run(30);
        return popup;
    }
    // Walks the tree depth first and stops at the first visible picture that is still loading or
    // still shows its loading display. Hidden pictures and everything below hidden containers are
    // passed over, as otherwise a picture on a closed tab could hold up the wait.
    static bool PicturesLoaded(DisplayObjectContainer& node) {
        for (int32_t index = 0; index < node.pNumChildren; ++index) {
            const Ref<DisplayObject>& child = node.getChildAt(index);
            const auto picture = As<LazyDynamicImage>(child);
            const bool spinning = picture && (picture->isLoading() ||
                                              (picture->loadingDisplay() && picture->loadingDisplay()->visible()));
            if (picture && picture->visible() && spinning) {
                return false;
            }
            const auto container = As<DisplayObjectContainer>(child);
            if (container && container->visible() && !PicturesLoaded(*container)) {
                return false;
            }
        }
        return true;
    }

    /// Taps the middle of a component, through the stage.
    void tapOn(const Ref<DisplayObject>& component) {
        ASSERT_TRUE(component);
        const Rectangle bounds = component->getBounds(component->stage());
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        run(4);
    }
    // Searches only the cells that the list shows at the moment and compares the ids of their
    // items. Null therefore means no such list, no such item, or an item scrolled out of view; a
    // check that expects null cannot tell these apart.
    static Ref<ItemRenderer> CellOf(const Ref<CollectiblesPopup>& popup, const char* list, const std::string& id) {
        const Ref<ItemList> cells = popup->GetComponentByName<ItemList>(list);
        if (!cells) {
            return nullptr;
        }
        for (const Ref<ItemRenderer>& cell : cells->visibleItems()) {
            const auto item = cell->pData.asObjectOf<BaseCatalogItemValueObject>();
            if (item && item->Id == id) {
                return cell;
            }
        }
        return nullptr;
    }
    /// The screen's backdrop and its band of tabs reach both edges of the stage, whatever its width, and the backdrop
    /// reaches from under the activity bar (or the stage's top) down to the stage's foot.
    void expectEdgeToEdge(const Ref<CollectiblesPopup>& popup) {
        const double stageWidth = GetParam().width;
        const double stageHeight = GetParam().height;
        // Both parts may reach beyond the stage, so the edges are compared with at most and at
        // least, not with equality.
        for (const char* part : {"collectibles_backdrop", "collectibles_top_band"}) {
            const Ref<DisplayObject> shown = popup->GetComponentByName<DisplayObject>(part);
            ASSERT_TRUE(shown) << part;
            const Rectangle bounds = shown->getBounds(shown->stage());
            EXPECT_LE(bounds.x, 0) << part;
            EXPECT_GE(bounds.x + bounds.width, stageWidth) << part;
        }
        // Not checked again, since the loop above has already returned if the backdrop is missing.
        // The vertical checks allow one unit for rounding.
        const Ref<DisplayObject> backdrop = popup->GetComponentByName<DisplayObject>("collectibles_backdrop");
        const Rectangle bounds = backdrop->getBounds(backdrop->stage());
        EXPECT_LE(bounds.y, root->GetActivityBarOffset() + 1);
        EXPECT_GE(bounds.y + bounds.height, stageHeight - 1);
    }
    // A missing layout or field reads as "(none)", which keeps it apart from a field that is there
    // but empty and makes the failure message plain.
    static std::string TextOf(const Ref<PlovetteJSONSprite>& layout, const std::string& name) {
        const Ref<TextField> field = layout ? layout->GetComponentByName<TextField>(name) : nullptr;
        return field ? std::string(field->text()) : std::string("(none)");
    }

    // Made with the fixture, before SetUp, and handed to the lobby there. The test holds the same
    // socket, so it can push replies and take out what the client sent.
    Ref<ScriptedServerSocket> socket = New<ScriptedServerSocket>();
    Ref<SFSLobbyConnection> lobby;
    Ref<Scene3D> scene;
};

TEST_P(CollectiblesPopupTest, TheLobbyVariantTradesABatchAndShowsTheRecipesUnderTheBar) {
    // The bar has to be shown before the screen opens, as the popup's variant and its upper edge
    // depend on it.
    root->ShowActivityBar();
    CollectiblesPopup::OpenRedeem();
    Ref<CollectiblesPopup> popup = settled();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(popup->isMining());
    EXPECT_FALSE(popup->isFullScreen()) << "the activity bar shows";
    EXPECT_FALSE(popup->defaultPatchResourceId());
    expectEdgeToEdge(popup);
    EXPECT_TRUE(popup->tabButton(CollectiblesPopup::REDEEM_BUTTON)->visible());
    EXPECT_TRUE(popup->tabButton(CollectiblesPopup::CRAFT_BUTTON)->visible());
    EXPECT_FALSE(popup->tabButton(CollectiblesPopup::UPGRADING_BUTTON)->visible());
    EXPECT_FALSE(popup->tabButton(CollectiblesPopup::TOOL_BUTTON)->visible());
    EXPECT_EQ(popup->currentDisplayer(), popup->displayerOf(CollectiblesPopup::REDEEM_BUTTON));
    EXPECT_EQ(TextOf(popup, "soft_currency_text"), "1250");
    EXPECT_EQ(TextOf(popup, "hard_currency_text"), "40");
    const Ref<ItemRenderer> star = CellOf(popup, CollectiblesPopupRedeemDisplayer::LIST, "collectible_star");
    const Ref<ItemRenderer> shell = CellOf(popup, CollectiblesPopupRedeemDisplayer::LIST, "collectible_shell");
    ASSERT_TRUE(star && shell);
    // The amount held over the size of a batch: twelve stars against ten.
    EXPECT_EQ(TextOf(star, "collectible_amount_text"), "12/10");
    EXPECT_TRUE(star->GetComponentByName<BaseButton>(CollectiblesItemRenderer::REDEEM_BUTTON)->enabled());
    EXPECT_FALSE(shell->GetComponentByName<BaseButton>(CollectiblesItemRenderer::REDEEM_BUTTON)->enabled())
        << "three shells are no batch of ten";
    save("notices-collectibles_redeem");

    // Emptied right before the tap, so what is found afterwards was sent by the trade.
    socket->TakeExtensions();
    tapOn(star->GetComponentByName<BaseButton>(CollectiblesItemRenderer::REDEEM_BUTTON));
    const Ref<InventoryModel>& inventory = GameModels::pUser->Inventory;
    // 12 - 10 = 2 stars remain, and the stardust goes from 5 to 6. Both hold without any reply
    // pushed to the socket, so the client books the trade itself.
    EXPECT_EQ(inventory->GetAmount("collectible_star"), 2);
    EXPECT_EQ(inventory->GetAmount("material_stardust"), 6);
    bool redeemed = false;
    // Other messages may travel with the trade, so one match among them is enough.
    for (const WireObject& envelope : socket->TakeExtensions()) {
        redeemed = redeemed || envelope.getText("c") == "rcl";
    }
    EXPECT_TRUE(redeemed) << "the trade reaches the lobby";
    run(4);
    // Looked up afresh after a few frames instead of reusing the old cell, because the tab follows
    // the holdings and may show the item in another cell.
    const Ref<ItemRenderer> traded = CellOf(popup, CollectiblesPopupRedeemDisplayer::LIST, "collectible_star");
    ASSERT_TRUE(traded);
    EXPECT_EQ(TextOf(traded, "collectible_amount_text"), "2/10") << "the tab follows the holdings";
    EXPECT_FALSE(traded->GetComponentByName<BaseButton>(CollectiblesItemRenderer::REDEEM_BUTTON)->enabled());

    GameModels::pUser->Currency->OnSoftCurrencyChanged(1300);
    // No frame has run since the change, so the text has to follow the currency at once and not
    // with the next update.
    EXPECT_EQ(TextOf(popup, "soft_currency_text"), "1300");

    tapOn(popup->tabButton(CollectiblesPopup::CRAFT_BUTTON));
    EXPECT_EQ(popup->currentDisplayer(), popup->displayerOf(CollectiblesPopup::CRAFT_BUTTON));
    EXPECT_TRUE(popup->tabButton(CollectiblesPopup::CRAFT_BUTTON)->selected());
    EXPECT_FALSE(popup->tabButton(CollectiblesPopup::REDEEM_BUTTON)->selected());
    const Ref<ItemRenderer> confetti = CellOf(popup, CollectiblesPopupCraftingDisplayer::LIST, "recipe_confetti");
    ASSERT_TRUE(confetti);
    // The six is the stardust after the trade above, five plus one, so this also shows that the
    // recipes read the current holdings. Without the trade it would be 5/3.
    EXPECT_EQ(TextOf(confetti, "ingredient_01_text"), "6/3");
    EXPECT_TRUE(confetti->GetComponentByName<BaseButton>(CraftingItemRenderer::CRAFT_BUTTON)->enabled());
    EXPECT_FALSE(CellOf(popup, CollectiblesPopupCraftingDisplayer::LIST, "recipe_mine_crystal_block"))
        << "the mine's recipes are its tools";
    save("notices-collectibles_craft");
}

/// Pixels of the machine's purple body within a component's bounds on the stage: red and blue over green.
int32_t MachinePixelsIn(const Bitmap& picture, const Rectangle& bounds) {
    int32_t count = 0;
    for (int32_t y = static_cast<int32_t>(bounds.y); y < static_cast<int32_t>(bounds.y + bounds.height); ++y) {
        for (int32_t x = static_cast<int32_t>(bounds.x); x < static_cast<int32_t>(bounds.x + bounds.width); ++x) {
            // The bounds may reach past the picture's edges; such pixels are skipped before they
            // are read.
            if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) {
                continue;
            }
            const Argb pixel = picture.getPixel32(x, y);
            const int32_t red = (pixel >> 16) & 0xFF;
            const int32_t green = (pixel >> 8) & 0xFF;
            const int32_t blue = pixel & 0xFF;
            if (red > green + 20 && blue > green + 40) {
                ++count;
            }
        }
    }
    return count;
}

/// The lobby as far as the machine needs it: a scene whose 3D view the test puts into the game's scene.
class StandInLobby final : public BaseScene {
public:
    // The base class wants a parameter map; an empty one is enough for a scene that is only looked
    // at for its view.
    StandInLobby() : BaseScene(Value::MakeMap()) {}
    std::string sceneName() const override { return "StandInLobby"; }
};

TEST_P(CollectiblesPopupTest, TheTradesShowTheCollectorMachineOnItsStageAndItPlaysEachTrade) {
    // Loaded in this test alone and before the screen opens, because the machine's stage is a
    // prefab built of these blocks.
    LoadSource(CatalogsModel::pGameBlocksCatalog, "gameBlocks");
    // Puts the earlier scene back when the test ends, also when an assertion returns early. It is
    // created before the scene is replaced, so it remembers the right one.
    struct CurrentScene {
        Ref<BaseScene> before = SceneManager::GetInstance()->pCurrentScene;
        ~CurrentScene() { SceneManager::GetInstance()->pCurrentScene = before; }
    } restore;
    const Ref<StandInLobby> lobbyScene = New<StandInLobby>();
    scene->addChild(lobbyScene->pKorvaneView);
    SceneManager::GetInstance()->pCurrentScene = lobbyScene;
    // Advances the 3D nodes by one frame before each look at the condition, which nothing else
    // does here as the scene has no dispatcher. Without it the lever would keep its pose. `shown`
    // chooses the other of the fixture's two loops.
    const auto playing = [&](const std::function<bool()>& done, int32_t frames, bool shown = false) {
        const auto playingDone = [&] {
            scene->updateNodes(sClock, FRAME_MS);
            return done();
        };
        return shown ? runUntilShown(playingDone, frames) : runUntil(playingDone, frames);
    };
    root->ShowActivityBar();
    CollectiblesPopup::OpenRedeem();
    Ref<CollectiblesPopup> popup = settled();
    ASSERT_TRUE(popup && popup->redeemDisplayer());
    const Ref<CollectorMachineView> view = popup->redeemDisplayer()->machineView();
    ASSERT_TRUE(view) << "the trades tab has the machine's image";
    EXPECT_TRUE(view->isSetUp()) << "the camera is set up once the screen stands still";
    EXPECT_TRUE(view->hasStageBlocks()) << "the stage's prefab is read and built";
    // The model loads on its own, after the screen has settled, so its parts can be looked up only
    // from here on.
    ASSERT_TRUE(runUntil([&] { return view->machine() && view->machine()->pIsLoaded; }));
    run(10);
    const Ref<Pivot3D> lever = view->machine()->getChildByName("lever");
    ASSERT_TRUE(lever) << "the model's parts are named";
    EXPECT_EQ(lever->currentLabel(), CollectorMachineView::IDLE_CLIP);

    const auto image =
        popup->GetComponentByName<RenderToTextureHandler>(CollectiblesPopupRedeemDisplayer::MACHINE_IMAGE);
    ASSERT_TRUE(image && image->renderTexture()) << "the machine is drawn live";
    // The bounds of the image itself and not of the handler around it, so the count below covers
    // just the area where the machine is drawn.
    const Rectangle bounds = image->pImage->getBounds(image->pImage->stage());
    Ref<Bitmap> idle = context->drawToBitmap();
    ASSERT_TRUE(idle);
    // A twentieth of the area: an image of 400 by 300 needs more than 6000 purple pixels. An empty
    // or wrongly aimed view stays below that.
    EXPECT_GT(MachinePixelsIn(*idle, bounds), bounds.width * bounds.height / 20) << "the machine shows in its image";
    save("menus-collector_machine");

    const Ref<ItemRenderer> star = CellOf(popup, CollectiblesPopupRedeemDisplayer::LIST, "collectible_star");
    ASSERT_TRUE(star);
    tapOn(star->GetComponentByName<BaseButton>(CollectiblesItemRenderer::REDEEM_BUTTON));
    // Checked right after the tap's few frames, while the trade's clip is still running.
    EXPECT_TRUE(view->isTrading());
    EXPECT_EQ(lever->currentLabel(), CollectorMachineView::TRADE_CLIP) << "a trade pulls the lever";
    double pulled = 0;
    EXPECT_TRUE(playing(
        [&] {
            Vec3 turn;
            // Keeps the lowest angle reached. The lever turns towards negative values, so readings
            // of 0, -20 and -48 end the wait at the third one.
            pulled = std::min(pulled, lever->getRotation(turn).x);
            return pulled < -45;
        },
        60, true))
        << "the lever goes down within the trade";
    // Saved as soon as the lever has passed the mark, so the picture catches it pulled down.
    save("menus-collector_machine_trade");
    EXPECT_TRUE(playing([&] { return !view->isTrading(); }, 90));
    // A few frames after the trade has ended, so the return to the idle clip has been carried out
    // before the label is read.
    playing([] { return false; }, 4);
    EXPECT_EQ(lever->currentLabel(), CollectorMachineView::IDLE_CLIP) << "the machine idles again after the trade";
}

TEST_P(CollectiblesPopupTest, OpeningAgainReplacesTheScreenAndToolsOutsideTheMineOpenTheTrades) {
    CollectiblesPopup::OpenCraft();
    Ref<CollectiblesPopup> first = settled();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->currentDisplayer(), first->displayerOf(CollectiblesPopup::CRAFT_BUTTON));
    CollectiblesPopup::OpenTools();
    Ref<CollectiblesPopup> second = settled();
    ASSERT_TRUE(second);
    // `first` is still held here, so the old popup's object stays alive and the new one cannot
    // have taken its address. That makes the comparison meaningful.
    EXPECT_NE(first, second);
    std::vector<Ref<BasePopup>> open;
    // Asks the manager for every active popup of the class, as GetCurrent alone would not reveal a
    // second one beneath.
    PopupManager::GetInstance()->GetActiveByClass(ClassOf<BasePopup>::Of<CollectiblesPopup>(), &open);
    EXPECT_EQ(open.size(), 1U) << "never more than one";
    EXPECT_FALSE(second->isMining());
    EXPECT_EQ(second->currentDisplayer(), second->displayerOf(CollectiblesPopup::REDEEM_BUTTON))
        << "the tools are the mine's; elsewhere category 3 is not crafting";
}

TEST_P(CollectiblesPopupTest, TheMineVariantShowsTheStepsOfTheBotAndItsTokens) {
    root->HideActivityBar();
    const Ref<UserModel>& user = GameModels::pUser;
    // Gives the bot its starting steps, which the states below are measured from. It runs before
    // the screen opens, as the rows are built from this data.
    user->MiningData->Setup();
    // The tokens belong to the session's holdings and not to the lasting ones, so the same type
    // has to be named when they are consumed.
    user->Inventory->AddItem("material_token", 45, InventoryModel::TYPE_SESSION);
    int32_t tabChanges = 0;
    // Registered only while the screen opens, so it counts the opening alone and not the tab
    // change later in the test. It refers to a local variable and is taken off before anything can
    // return.
    const GameAction::Observer countTabs = [&tabChanges](const Ref<GameAction>&, const Value&) {
        ++tabChanges;
    };
    GameAction::COLLECTIBLE_TAB_CHANGED->Register(countTabs);
    // Asks for crafting on purpose: in the mine that category has to lead to the upgrades.
    Ref<CollectiblesPopup> popup = open(CollectiblesPopup::CATEGORY_CRAFT, true);
    GameAction::COLLECTIBLE_TAB_CHANGED->Unregister(countTabs);
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isFullScreen());
    EXPECT_EQ(popup->defaultPatchResourceId(), CollectiblesPopup::NO_ACTIVITY_BAR_PATCH);
    expectEdgeToEdge(popup);
    EXPECT_EQ(popup->currentDisplayer(), popup->displayerOf(CollectiblesPopup::UPGRADING_BUTTON))
        << "in the mine crafting opens the upgrades";
    EXPECT_EQ(tabChanges, 1);
    EXPECT_FALSE(popup->tabButton(CollectiblesPopup::REDEEM_BUTTON)->visible());
    EXPECT_TRUE(popup->tabButton(CollectiblesPopup::TOOL_BUTTON)->visible());
    EXPECT_EQ(TextOf(popup, "mining_currency_text"), "45");

    using State = UpgradingItemRenderer::StepState;
    // Works out the state from the catalogue and the player's data alone, so it can be asked for a
    // step whose row is not on view.
    const auto stateOf = [](const char* id) {
        return UpgradingItemRenderer::StateOf(CatalogsModel::pMiningUpgradesCatalog->GetValueObject(id));
    };
    EXPECT_EQ(stateOf("laser_1"), State::InUse);
    EXPECT_EQ(stateOf("laser_upgrade_1"), State::Next);
    EXPECT_EQ(stateOf("laser_3"), State::Later) << "only the step after the one in use is for sale";
    const Ref<ItemRenderer> next = CellOf(popup, CollectiblesPopupUpgradeDisplayer::LASER_LIST, "laser_upgrade_1");
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->GetComponentByName<DisplayObject>("next_mark")->visible());
    EXPECT_EQ(TextOf(next, "price_text"), "40");
    save("notices-collectibles_upgrades");

    // A step bought in the round: the token count follows the purchase's action, the rows the holdings.
    const auto bought = CatalogsModel::pMiningUpgradesCatalog->GetValueObject("laser_upgrade_1");
    user->MiningData->SetLaserUpgrade(bought);
    user->Inventory->Consume("material_token", 40, InventoryModel::TYPE_SESSION);
    // Sent after the step is fitted and the tokens are gone, since the screen reads the amount
    // when the action arrives: 45 - 40 = 5.
    GameAction::BUY_TEMPORARY_ITEM->DispatchWithParams(Value(Ref<Object>(bought)));
    run(4);
    EXPECT_EQ(TextOf(popup, "mining_currency_text"), "5");
    EXPECT_EQ(stateOf("laser_1"), State::Passed);
    // The step was Later before; now its turn has come and only the depth holds it back. So the
    // order of the steps is judged before the depth.
    EXPECT_EQ(stateOf("laser_3"), State::LockedByDepth) << "the next step waits for layer 2";
    const Ref<ItemRenderer> locked = CellOf(popup, CollectiblesPopupUpgradeDisplayer::LASER_LIST, "laser_3");
    ASSERT_TRUE(locked);
    EXPECT_TRUE(locked->GetComponentByName<DisplayObject>("locked_container")->visible());

    tapOn(popup->tabButton(CollectiblesPopup::TOOL_BUTTON));
    EXPECT_EQ(popup->currentDisplayer(), popup->displayerOf(CollectiblesPopup::TOOL_BUTTON));
    EXPECT_TRUE(CellOf(popup, CollectiblesPopupToolsDisplayer::LIST, "recipe_mine_crystal_block"));
    // Both sizes have to be offered in the tools tab with a craft button. The loop names the
    // recipe in each message, so a failure tells which one is meant.
    for (const char* dynamite : {"recipe_mine_dynamite", "recipe_mine_dynamite_medium"}) {
        const Ref<ItemRenderer> tool = CellOf(popup, CollectiblesPopupToolsDisplayer::LIST, dynamite);
        ASSERT_TRUE(tool) << dynamite;
        EXPECT_TRUE(tool->GetComponentByName<BaseButton>(CraftingItemRenderer::CRAFT_BUTTON)->visible()) << dynamite;
    }
    save("notices-collectibles_tools");
}

TEST_P(CollectiblesPopupTest, TheBuyConfirmationBuysAStepThePlayerCanPayAndRefusesOneTheyCannot) {
    root->HideActivityBar();
    const Ref<UserModel>& user = GameModels::pUser;
    user->MiningData->Setup();
    // Held by the test as well as by the scene manager, so its count of purchases can be read
    // after the popup has used it.
    const Ref<AnsweringMine> mine = New<AnsweringMine>();
    // Restores the scene at the end of the test, also after a failed assertion, so that the
    // answering mine does not stay current for the next one.
    struct CurrentScene {
        Ref<BaseScene> before = SceneManager::GetInstance()->pCurrentScene;
        ~CurrentScene() { SceneManager::GetInstance()->pCurrentScene = before; }
    } restore;
    SceneManager::GetInstance()->pCurrentScene = mine;
    using State = UpgradingItemRenderer::StepState;
    const auto step = CatalogsModel::pMiningUpgradesCatalog->GetValueObject("laser_upgrade_1");
    // Opens the confirmation for the step, waits until it stands still, taps the price button and
    // gives the purchase ten frames. It returns the popup tapped, or null if none came; the
    // callers assert that, because an EXPECT in here does not stop the test.
    const auto confirm = [&] {
        BrowserBuyContentConfirmationPopup::OpenWith(step);
        Ref<BrowserBuyContentConfirmationPopup> popup;
        EXPECT_TRUE(runUntil([&] {
            popup = As<BrowserBuyContentConfirmationPopup>(Ref<Object>(PopupManager::GetInstance()->GetCurrent()));
            return popup && popup->pIsLoaded && popup->pTransition && popup->pTransition->pIdle;
        }));
        if (popup) {
            tapOn(popup->GetComponentByName<DisplayObject>("currency_button"));
            run(10);
        }
        return popup;
    };
    const auto shown = [](const Ref<BrowserBuyContentConfirmationPopup>& popup, const char* name) {
        const Ref<DisplayObject> part = popup->GetComponentByName<DisplayObject>(name);
        return part && part->visible();
    };

    // 30 tokens do not pay the step's 40: the room is not asked and nothing changes.
    user->Inventory->AddItem("material_token", 30, InventoryModel::TYPE_SESSION);
    Ref<BrowserBuyContentConfirmationPopup> popup = confirm();
    ASSERT_TRUE(popup);
    // The refusal happens in the popup itself, before the room hears of it.
    EXPECT_EQ(mine->pAsked, 0);
    EXPECT_EQ(user->Inventory->GetAmount("material_token"), 30);
    EXPECT_EQ(UpgradingItemRenderer::StateOf(step), State::Next);
    EXPECT_FALSE(GameModels::PlayerOwns(step->Id));
    // Takes the first confirmation away, so that the second wait cannot find it as the current
    // popup and tap it again.
    PopupManager::GetInstance()->RemoveAll();
    run(4);

    // With 45 the step is bought: it is the bot's, its price is taken, and the popup stays to show it owned.
    user->Inventory->AddItem("material_token", 15, InventoryModel::TYPE_SESSION);
    popup = confirm();
    ASSERT_TRUE(popup);
    // The count runs over both attempts, so one means that the first try asked nothing and the
    // second asked once.
    EXPECT_EQ(mine->pAsked, 1);
    // 30 + 15 = 45 tokens, less the price of 40.
    EXPECT_EQ(user->Inventory->GetAmount("material_token"), 5);
    EXPECT_EQ(UpgradingItemRenderer::StateOf(step), State::InUse);
    EXPECT_TRUE(GameModels::PlayerOwns(step->Id));
    EXPECT_EQ(Ref<Object>(PopupManager::GetInstance()->GetCurrent()), Ref<Object>(popup)) << "the popup stays open";
    // The popup changes in place: the mark of an owned item takes the spot of the price.
    EXPECT_TRUE(shown(popup, "item_owned_container"));
    EXPECT_FALSE(shown(popup, "item_currency_container"));
    save("menus-buy_confirmation_mining_step");

    // Closed here, while the mine is still the current scene; the guard above puts the earlier one
    // back only when the test returns.
    PopupManager::GetInstance()->RemoveAll();
}

TEST_P(CollectiblesPopupTest, AMaterialsPurchaseThatTheLobbyRefusesGivesTheMaterialsBackAndSaysSo) {
    // Pumpkin seeds for three of the player's five stardust: a purchase with materials, which the popup takes from
    // the inventory as the request leaves.
    Value materials = SourceCatalogue("craftingMaterials");
    Value seeds = materials.get("material_pumpkin_seed");
    seeds.set("BuyCost", "material_stardust:3");
    materials.set("material_pumpkin_seed", seeds);
    CatalogsModel::pCraftingMaterialsCatalog->MarkToRefresh();
    CatalogsModel::pCraftingMaterialsCatalog->LoadFromObject(materials, std::nullopt);
    const auto item = CatalogsModel::pCraftingMaterialsCatalog->GetValueObject("material_pumpkin_seed");
    ASSERT_TRUE(item);
    // Makes sure that the changed price is understood as one in materials which the player can
    // pay. Otherwise the test would go down another path of the popup and prove nothing about the
    // refund.
    ASSERT_EQ(item->GetTransactionData()->pSubType, ItemTransactionData::SUB_TYPE_ENOUGH_MATERIALS);
    const Ref<InventoryModel>& inventory = GameModels::pUser->Inventory;
    // The lobby's replies wait for a ready scene, as in the game.
    struct ReadyScene {
        // The application's scene state is made before the manager that is to use it, and the
        // manager is made anew, so no scene of an earlier test is in it.
        ReadyScene() {
            ApplicationStateHandler::scene = New<ApplicationStateHandler::SceneState>();
            SceneManager::ResetInstance();
            SceneManager::GetInstance()->Init();
            SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_TEST_EMPTY);
        }
        // The way back in reverse: the scene is disposed while its manager still exists, then the
        // manager goes, then the state. As a destructor it runs on a failed assertion too.
        ~ReadyScene() {
            if (Ref<BaseScene> scene = BaseScene::current()) {
                scene->Dispose();
            }
            SceneManager::ResetInstance();
            ApplicationStateHandler::scene = nullptr;
        }
    } ready;
    // Changing the scene takes some frames, and a reply pushed before it is ready would be held
    // back.
    ASSERT_TRUE(runUntil([] { return SceneManager::GetInstance()->IsSceneReady(); }));

    // The two ways in which the lobby says no. The first comes under the purchase's own command
    // with a code in it; the second is a general error under "rec", which names the command it
    // refers to.
    WireObject refusedCode;
    refusedCode.putInt("z", 2);
    WireObject error;
    error.putInt("cd", 2);
    error.putText("cmd", "ah");
    const struct {
        const char* how;
        const char* command;
        WireObject reply;
    } refusals[] = {{"a refusing code", "ah", refusedCode}, {"an error reply", "rec", error}};
    // Each round starts from five stardust, because the round before has to end with the price
    // given back. A refund that failed would therefore show in the next round as well.
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.how);
        // Emptied in every round, so the count below covers only the request of this one.
        socket->TakeExtensions();
        BrowserBuyContentConfirmationPopup::OpenWith(item);
        Ref<BrowserBuyContentConfirmationPopup> popup;
        ASSERT_TRUE(runUntil([&] {
            popup = As<BrowserBuyContentConfirmationPopup>(Ref<Object>(PopupManager::GetInstance()->GetCurrent()));
            return popup && popup->pIsLoaded && popup->pTransition && popup->pTransition->pIdle;
        }));
        tapOn(popup->GetComponentByName<DisplayObject>("currency_button"));
        run(10);
        size_t asked = 0;
        for (const WireObject& envelope : socket->TakeExtensions()) {
            // Counted and not just noted, so a tap that sent the purchase twice would fail.
            asked += envelope.getText("c") == "ah" ? 1 : 0;
        }
        EXPECT_EQ(asked, 1u);
        // 5 - 3 = 2, before the lobby has answered.
        EXPECT_EQ(inventory->GetAmount("material_stardust"), 2) << "the price leaves with the request";

        // Only now does the reply arrive; up to here the purchase is open and its price is held
        // back from the player.
        socket->PushExtension(refusal.command, refusal.reply);
        run(10);
        EXPECT_EQ(inventory->GetAmount("material_stardust"), 5) << "the lobby kept the materials";
        EXPECT_FALSE(GameModels::PlayerOwns(item->Id));
        // The notice has to be the current popup, in front of the confirmation or in its place, so
        // the player sees it at once.
        const Ref<BasePopup> notice = PopupManager::GetInstance()->GetCurrent();
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->popupName(), "SimpleTextPopup");
        EXPECT_EQ(notice->pParams.get(BaseInformationPopup::PARAM_MESSAGE).asText(),
                  localize(BrowserBuyContentConfirmationPopup::BUY_FAILED));
        // Closes the notice and gives the manager a few frames, so that the next round's wait
        // finds its own confirmation.
        PopupManager::GetInstance()->RemoveAll();
        run(4);
    }
}

// The second size has a wider shape than the first, 16 to 9 against 4 to 3, which is what puts the
// checks from edge to edge to the test.
INSTANTIATE_TEST_SUITE_P(Screens, CollectiblesPopupTest, testing::Values(PackScreen{1024, 768}, PackScreen{1920, 1080}),
                         PackScreenName);

}  // namespace
}  // namespace tl::test
