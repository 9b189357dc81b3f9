// Photos and adverts in the real program against the real backend: a player asks the lobby's photographer for his
// camera, takes a picture with E, chooses a filter for it and keeps it; the thumbnail shows the stored photo, the
// backend counts it, and once the day's photos are used up the player buys a pack of extra photos and goes on. Then
// she watches the coin robot's adverts for coins until none is left, when the robot shows its tips instead, and an
// advert that the network has none for shows its error. Pictures in build/screens/media-*.png.
#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>

#include <chrono>
#include <string>

#include "base/Text.h"
#include "client/commonui/camera/CameraModeHUD.h"
#include "client/commonui/camera/CameraModePicturePopup.h"
#include "client/commonui/camera/NotEnoughPhotosAvailablePopup.h"
#include "client/commonui/camera/PictureFilterEffectsPopup.h"
#include "client/commonui/camera/PictureFilterItemRenderer.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicVideoImage.h"
#include "client/commonui/popups/VideoPlayerFallbackPopup.h"
#include "client/commonui/ui/browser/ugc/BrowserUserContentPhoto.h"
#include "client/commonui/ui/browser/ugc/BrowserUserPhotoDisplayer.h"
#include "client/commonui/ui/progressbar/BaseProgressBar.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/camera/CameraModeBehavior.h"
#include "client/game/components/camera/FirstPersonCameraBehavior.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/ads/video/GameAdsController.h"
#include "client/managers/ads/video/popups/GameVideoAdsConfirmationPopup.h"
#include "client/managers/ads/video/popups/GameVideoAdsFallbackPopup.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/tutorial/TutorialManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/catalogs/liveops/GameVideoAdItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/PhotoUserModel.h"
#include "client/online/models/content/UserContentCollection.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/models/player/CurrencyModel.h"
#include "client/online/services/PhotoService.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/UserService.h"
#include "client/utils/errors/ServerError.h"
#include "client/valueobjects/catalog/liveops/SmallLiveOpsCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/text/TextField.h"
#include "scenarios/ProgramWorld.h"
#include "scenarios/ScenarioPopups.h"
#include "scenarios/ScenarioSteps.h"
#include "support/CountedAllocations.h"
#include "support/SaveScreen.h"

namespace tl::test {
namespace {

constexpr const char* PLAYER = "Ann";
constexpr const char* PASSWORD = "say-cheese-42";
using namespace std::chrono_literals;

constexpr auto OPEN_WAIT = 60s;
constexpr int32_t SETTLE_TURNS = 60;
constexpr int32_t STEADY_TURNS = 120;
constexpr int32_t KEY_COOLDOWN_TURNS = CameraModeHUD::KEY_COOLDOWN_MS * 60 / 1000 + 1;
constexpr double FRAME_MS = 1000.0 / 60;
// The filter that the player picks: the old photo's brown tint.
constexpr int32_t SEPIA_FILTER = 4;
// A point beside every popup: a tap there lands on the dimming blocker.
constexpr double BESIDE_X = 12;
constexpr double BESIDE_Y = 740;
constexpr const char* LOBBY_HINTS[] = {"tutorial_lobby_welcome", "tutorial_lobby_quests"};
// Snappy the photographer, and where Ann stands to talk to him: a few cells south of him, facing north.
constexpr const char* PHOTOGRAPHER = "world_item_lobby_robot_photographer";
constexpr const char* COIN_ROBOT = "world_item_lobby_robot_coins";
// The ten-second advert, with room for a loaded machine.
constexpr auto ADVERT_WAIT = 60s;
constexpr int32_t SOUND_GROUP_EFFECTS = 0;
constexpr int32_t SOUND_GROUP_MUSIC = 1;
// What a completed view reports to the network, in this order.
const std::vector<std::string> WATCHED_EVENTS = {"start", "firstQuartile", "midpoint", "thirdQuartile", "complete"};
/// Ann stands this far to the side of a character whom her robot would hide in its picture.
constexpr double ASIDE = 40;

void Save(ProgramWorld& world, const std::string& name) {
    world.Turns(2);
    SaveShownScreen("media-" + name, *world.context()->drawToBitmap());
}

Ref<CameraModeBehavior> CameraMode() {
    const Ref<GameScene> scene = GameScene::current();
    return scene && scene->pMainUserRobot
               ? As<CameraModeBehavior>(scene->pMainUserRobot->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_MODE))
               : nullptr;
}

Ref<CameraModeHUD> Hud() {
    const Ref<CameraModeBehavior> mode = CameraMode();
    return mode ? mode->hud() : nullptr;
}

/// Photo mode is on with its viewfinder showing and nothing over it.
bool ViewfinderShown() {
    const Ref<CameraModeHUD> hud = Hud();
    return hud && hud->viewfinder() && hud->viewfinder()->visible() && !PopupManager::GetInstance()->GetCurrent();
}

bool InFirstPerson() {
    const Ref<GameScene> scene = GameScene::current();
    return scene && scene->pCameraController &&
           As<FirstPersonCameraBehavior>(
               scene->pCameraController->GetBehaviorByType(BehaviorType::BEHAVIOR_CAMERA_BASE));
}

const Ref<PhotoUserModel>& Photos() {
    return GameModels::pUser->PhotoData;
}

size_t StoredPhotos() {
    return GameModels::pUser->Content->Photos->list().size();
}

/// The thumbnail shows the newest stored photo, with the spinner gone.
bool ThumbnailShowsStoredPhoto(size_t stored) {
    const Ref<CameraModeHUD> hud = Hud();
    return hud && StoredPhotos() == stored && hud->thumbnailButton() && hud->thumbnailButton()->visible() &&
           hud->lastPhoto() && hud->lastPhoto()->ContentId > 0;
}

/// Whether a shot is the view to its right edge: a shot squeezed into its square leaves an empty black strip there.
bool FillsItsSquare(const Ref<Bitmap>& shot) {
    if (!shot || shot->width() != shot->height()) {
        return false;
    }
    int32_t black = 0;
    for (int32_t y = 0; y < shot->height(); ++y) {
        black += (shot->getPixel32(shot->width() - 1, y) & 0xFFFFFF) == 0 ? 1 : 0;
    }
    return black < shot->height() / 2;
}

/// E takes a picture: the flash, then the picture popup.
Ref<CameraModePicturePopup> Shoot(ProgramWorld& world) {
    if (!world.TurnUntil(ViewfinderShown, OPEN_WAIT)) {
        return nullptr;
    }
    // E takes no second picture within the key's cooldown after the last.
    world.Turns(KEY_COOLDOWN_TURNS);
    world.PressKey(SDLK_e);
    if (!world.TurnUntil([] { return ShownPopup<CameraModePicturePopup>() != nullptr; }, OPEN_WAIT)) {
        return nullptr;
    }
    return ShownPopup<CameraModePicturePopup>();
}

/// Keeps the photo on screen with a tap beside it and waits until it is stored.
bool Keep(ProgramWorld& world, size_t storedAfter) {
    world.Tap(BESIDE_X, BESIDE_Y);
    return world.TurnUntil([&] { return StoredPhotos() == storedAfter; }, OPEN_WAIT);
}

std::string SubTitle(const Ref<CameraModePicturePopup>& popup) {
    const Ref<TextField> subtitle = popup->GetComponentByName<TextField>("sub_title_text");
    return subtitle ? subtitle->text() : std::string();
}

/// Ann stands before one of the plaza's characters, `aside` to its side, and taps its name.
void AskTheCharacter(ProgramWorld& world, const std::string& itemId, const std::string& picture, double aside = 0) {
    const Ref<DisplayObject> nameTag = ScenarioSteps::ComeUpToTheCharacter(world, itemId, aside);
    ASSERT_TRUE(nameTag) << "the name tag of " << itemId << " shows in the plaza";
    world.Turns(SETTLE_TURNS);
    Save(world, picture);
    world.TapOn(nameTag);
}

/// Snappy the photographer lends Ann his camera.
void AskThePhotographer(ProgramWorld& world) {
    AskTheCharacter(world, PHOTOGRAPHER, "photographer");
}

/// The first photo: E in first person, the sepia filter, kept, and counted by the backend.
void TakeTheFirstPhoto(ProgramWorld& world) {
    AskThePhotographer(world);
    ASSERT_TRUE(world.TurnUntil(ViewfinderShown, OPEN_WAIT)) << "photo mode did not open";
    world.Turns(SETTLE_TURNS);
    EXPECT_TRUE(InFirstPerson()) << "photo mode looks through the robot's eyes";
    EXPECT_TRUE(GameScene::current()->pMainUserRobot->avoidRendering()) << "and hides the robot";
    for (const char* control : {"options_button", "chat_log_container", "top_bar_container"}) {
        EXPECT_FALSE(world.FindShown(control)) << "the lobby's " << control << " stays out of the picture";
    }
    Save(world, "viewfinder");

    // At rest, photo mode's own frame work allocates nothing.
    const Ref<CameraModeBehavior> mode = CameraMode();
    ASSERT_TRUE(mode);
    const int64_t before = CountedAllocations();
    for (int32_t frame = 0; frame < STEADY_TURNS; ++frame) {
        mode->Update(frame * FRAME_MS, FRAME_MS);
    }
    EXPECT_EQ(CountedAllocations() - before, 0) << "photo mode's steady frames allocate";

    const int32_t daily = CatalogsModel::pGameParameters->pCameraModeNormalDailyLimit;
    const Ref<CameraModePicturePopup> picture = Shoot(world);
    ASSERT_TRUE(picture) << "E took no picture";
    EXPECT_EQ(SubTitle(picture), std::to_string(daily - 1) + " photos left");
    EXPECT_TRUE(FillsItsSquare(picture->picture())) << "the shot takes the viewfinder's square, edge to edge";
    Save(world, "picture");

    ASSERT_TRUE(world.TapOn("filter_button"));
    ASSERT_TRUE(world.TurnUntil([] { return ShownPopup<PictureFilterEffectsPopup>() != nullptr; }, OPEN_WAIT));
    world.Turns(SETTLE_TURNS);
    Save(world, "filters");
    const Ref<PictureFilterEffectsPopup> filters = ShownPopup<PictureFilterEffectsPopup>();
    Ref<ItemRenderer> sepia;
    for (const Ref<ItemRenderer>& cell : filters->filterList()->visibleItems()) {
        const Ref<PictureFilterChoice> choice = cell->pData.asObjectOf<PictureFilterChoice>();
        if (choice && choice->pFilter->UniqueId == SEPIA_FILTER) {
            sepia = cell;
        }
    }
    ASSERT_TRUE(sepia) << "the sepia filter is offered";
    world.TapOn(sepia);
    ASSERT_TRUE(world.TurnUntil([] { return ShownPopup<CameraModePicturePopup>() != nullptr; }, OPEN_WAIT));
    EXPECT_EQ(picture->photo()->FilterId, SEPIA_FILTER);
    world.Turns(SETTLE_TURNS);
    Save(world, "picture-sepia");

    ASSERT_TRUE(Keep(world, 1)) << "the kept photo was not stored";
    EXPECT_TRUE(world.TurnUntil([] { return ThumbnailShowsStoredPhoto(1); }, OPEN_WAIT))
        << "the thumbnail shows the stored photo";
    world.Turns(SETTLE_TURNS);
    Save(world, "thumbnail");

    bool fetched = false;
    ServiceManager::pUserService->GetUserData(PLAYER, Callback<void()>([&] { fetched = true; }), nullptr);
    ASSERT_TRUE(world.TurnUntil([&] { return fetched; }, OPEN_WAIT));
    EXPECT_EQ(Photos()->photosTaken(), 1) << "the backend counts the photo";
}

/// The photo's popup on screen, showing the photo.
Ref<BrowserUserContentPhoto> ShownPhotoPopup() {
    const Ref<BrowserUserContentPhoto> popup = ShownPopup<BrowserUserContentPhoto>();
    return popup && popup->photoDisplayer() && popup->photoDisplayer()->GetCurrentSnapshot() ? popup : nullptr;
}

/// The filter of the photo as the backend keeps it, from the photo's details; 0 when they did not come.
int32_t StoredFilter(ProgramWorld& world, int32_t photoId) {
    int32_t filter = 0;
    bool answered = false;
    ServiceManager::pPhotoService->GetPhotoDetails(
        photoId, Callback<void(const Value&)>([&](const Value& record) {
            const auto photo = record.asObjectOf<UserPhotoValueObject>();
            filter = photo ? photo->FilterId : 0;
            answered = true;
        }),
        Callback<void(const Ref<ServerError>&)>([&](const Ref<ServerError>&) { answered = true; }));
    world.TurnUntil([&] { return answered; }, OPEN_WAIT);
    return filter;
}

/// The thumbnail opens the stored photo's popup, the photo framed as it was kept; another filter chosen there is
/// kept by the backend, and the photo's picture goes up again.
void FilterTheStoredPhotoAgain(ProgramWorld& world) {
    const Ref<CameraModeHUD> hud = Hud();
    ASSERT_TRUE(hud && hud->lastPhoto());
    const int32_t photoId = hud->lastPhoto()->ContentId;
    world.TapOn(hud->thumbnailButton());
    ASSERT_TRUE(world.TurnUntil([] { return ShownPhotoPopup() != nullptr; }, OPEN_WAIT))
        << "the thumbnail opens the photo's popup with the photo";
    world.Turns(SETTLE_TURNS);
    const Ref<BrowserUserContentPhoto> popup = ShownPhotoPopup();
    EXPECT_TRUE(world.FindShown("content_image")) << "the photo shows in the preview's place";
    EXPECT_EQ(popup->GetCurrentBitmapData(), popup->photoDisplayer()->GetCurrentSnapshot()) << "shared as shown";
    Save(world, "photo-popup");

    ASSERT_TRUE(world.TapOn("filter_button")) << "the player's own photo offers its filters";
    ASSERT_TRUE(world.TurnUntil([] { return ShownPopup<PictureFilterEffectsPopup>() != nullptr; }, OPEN_WAIT));
    world.Turns(SETTLE_TURNS);
    Ref<ItemRenderer> other;
    int32_t chosen = 0;
    for (const Ref<ItemRenderer>& cell : ShownPopup<PictureFilterEffectsPopup>()->filterList()->visibleItems()) {
        const Ref<PictureFilterChoice> choice = cell->pData.asObjectOf<PictureFilterChoice>();
        if (!other && choice && !choice->pLocked && choice->pFilter->UniqueId != SEPIA_FILTER) {
            other = cell;
            chosen = choice->pFilter->UniqueId;
        }
    }
    ASSERT_TRUE(other) << "another filter is offered";
    world.TapOn(other);
    ASSERT_TRUE(world.TurnUntil(
        [&] {
            const Ref<BrowserUserContentPhoto> shown = ShownPhotoPopup();
            return shown && !shown->savingFilter() && As<UserPhotoValueObject>(shown->content())->FilterId == chosen;
        },
        OPEN_WAIT))
        << "the filtered photo is saved";
    world.Turns(SETTLE_TURNS);
    Save(world, "photo-filtered-again");
    EXPECT_EQ(StoredFilter(world, photoId), chosen) << "the backend keeps the photo's new filter";
    ShownPhotoPopup()->CloseMe();
    ASSERT_TRUE(world.TurnUntil(ViewfinderShown, OPEN_WAIT)) << "photo mode again";
}

/// The rest of the day's photos; then the pack of extra photos is bought for diamonds and a photo more is kept.
void UseUpTheDayAndBuyMore(ProgramWorld& world) {
    const int32_t daily = CatalogsModel::pGameParameters->pCameraModeNormalDailyLimit;
    for (int32_t taken = 1; taken < daily; ++taken) {
        ASSERT_TRUE(Shoot(world)) << "photo " << taken + 1;
        ASSERT_TRUE(Keep(world, static_cast<size_t>(taken + 1)));
    }
    ASSERT_TRUE(world.TurnUntil([] { return ShownPopup<NotEnoughPhotosAvailablePopup>() != nullptr; }, OPEN_WAIT))
        << "the last photo of the day offers more";
    world.Turns(SETTLE_TURNS);
    Save(world, "not-enough");
    const Ref<UserModel>& user = GameModels::pUser;
    const int32_t diamonds = user->Currency->GetValue(CurrencyModel::HARD);
    const int32_t price = CatalogsModel::pGameParameters->pCameraModeMorePhotosPrice;
    const int32_t pack = CatalogsModel::pGameParameters->pCameraModeMorePhotosQuantity;
    ASSERT_TRUE(world.TapOn("more_photos_button"));
    ASSERT_TRUE(world.TurnUntil(ViewfinderShown, OPEN_WAIT)) << "photo mode goes on after the purchase";
    EXPECT_TRUE(
        world.TurnUntil([&] { return user->Currency->GetValue(CurrencyModel::HARD) == diamonds - price; }, OPEN_WAIT))
        << "the pack's price";
    EXPECT_EQ(Photos()->GetCurrentPhotos(), pack);

    ASSERT_TRUE(Shoot(world));
    ASSERT_TRUE(Keep(world, static_cast<size_t>(daily + 1))) << "an extra photo is stored";
    EXPECT_EQ(Photos()->GetCurrentPhotos(), pack - 1);
}

/// Back leaves photo mode: the robot shows again and the lobby's HUD comes back.
void GoBack(ProgramWorld& world) {
    ASSERT_TRUE(world.TurnUntil(ViewfinderShown, OPEN_WAIT));
    ASSERT_TRUE(world.TapOn("default_back_button"));
    ASSERT_TRUE(world.TurnUntil([] { return !CameraMode(); }, OPEN_WAIT));
    world.Turns(SETTLE_TURNS);
    EXPECT_FALSE(InFirstPerson()) << "the player's own camera again";
    EXPECT_FALSE(GameScene::current()->pMainUserRobot->avoidRendering());
    EXPECT_TRUE(world.FindShown("options_button")) << "the lobby's HUD is back";
    Save(world, "back");
}

int32_t Coins() {
    return GameModels::pUser->Currency->GetValue(CurrencyModel::SOFT);
}

bool SoundsSilent() {
    const Ref<Soma>& sound = Soma::GetInstance();
    return sound->GetMuteGroup(SOUND_GROUP_MUSIC) && sound->GetMuteGroup(SOUND_GROUP_EFFECTS);
}

Ref<GameVideoAdsFallbackPopup> PlayingAdvert() {
    const Ref<GameVideoAdsFallbackPopup> advert = ShownPopup<GameVideoAdsFallbackPopup>();
    return advert && advert->playing() ? advert : nullptr;
}

/// One advert from the offer to its reward: Watch, the advert plays to its end with the music silent, the coins come
/// by the server's push and the backend holds the view's events from start to complete.
void WatchOneAdvert(ProgramWorld& world, int32_t view, bool pictures) {
    SCOPED_TRACE("view " + std::to_string(view));
    ASSERT_TRUE(world.TurnUntil([] { return ShownPopup<GameVideoAdsConfirmationPopup>() != nullptr; }, OPEN_WAIT))
        << "an advert is offered";
    if (pictures) {
        world.Turns(SETTLE_TURNS);
        Save(world, "advert-offer");
    }
    const int32_t coins = Coins();
    const int32_t reward = ShownPopup<GameVideoAdsConfirmationPopup>()->record()->SoftCurrency;
    ASSERT_TRUE(world.TapOn("watch_button"));
    ASSERT_TRUE(world.TurnUntil([] { return PlayingAdvert() != nullptr; }, OPEN_WAIT)) << "the advert plays";
    EXPECT_TRUE(SoundsSilent()) << "music and sounds are silent during the advert";
    if (pictures) {
        ASSERT_TRUE(world.TurnUntil(
            [] {
                const Ref<GameVideoAdsFallbackPopup> advert = PlayingAdvert();
                return advert && advert->progressBar()->ratio() >= 0.4;
            },
            ADVERT_WAIT));
        Save(world, "advert-playing");
    }
    ASSERT_TRUE(world.TurnUntil([&] { return Coins() == coins + reward; }, ADVERT_WAIT))
        << "the advert's end pays its coins";
    if (pictures) {
        Save(world, "advert-reward");
    }
    // The tracking calls run beside the reward: wait for the last one to land.
    std::vector<std::string> events;
    EXPECT_TRUE(world.TurnUntil(
        [&] {
            events = world.backend().LatestAdvertViewEvents();
            return events == WATCHED_EVENTS;
        },
        OPEN_WAIT))
        << "the backend holds the view's events from start to complete, not " << Text::Join(events, ", ");
}

/// Penny the coin robot offers her adverts until the day's are watched, then shows her tips.
void WatchTheCoinRobotsAdverts(ProgramWorld& world) {
    const Ref<GameVideoAdValueObject> advert =
        CatalogsModel::pVideoAdsCatalog->GetAdForPlacement(GameVideoAdValueObject::PLACEMENT_LOBBY);
    ASSERT_TRUE(advert) << "the lobby's advert runs in Ann's country";
    AskTheCharacter(world, COIN_ROBOT, "coin-robot", ASIDE);
    for (int32_t view = 1; view <= advert->Limit; ++view) {
        WatchOneAdvert(world, view, view == 1);
    }
    // The last view offers no other: the popup goes, and nothing follows.
    ASSERT_TRUE(world.TurnUntil([] { return !PopupManager::GetInstance()->GetCurrent(); }, OPEN_WAIT));
    world.Turns(SETTLE_TURNS);
    EXPECT_FALSE(ShownPopup<GameVideoAdsConfirmationPopup>());
    EXPECT_FALSE(SoundsSilent()) << "the sounds are back";

    AskTheCharacter(world, COIN_ROBOT, "coin-robot-again");
    ASSERT_TRUE(world.TurnUntil(
        [] {
            const Ref<VideoPlayerFallbackPopup> player = ShownPopup<VideoPlayerFallbackPopup>();
            return player && player->video() && player->video()->hasLoaded();
        },
        OPEN_WAIT))
        << "with no advert left, the robot plays the lobby's tips";
    world.Turns(SETTLE_TURNS);
    Save(world, "tips");
    // The player goes by itself at the video's end; before it, its close button takes it down.
    if (ShownPopup<VideoPlayerFallbackPopup>()) {
        world.TapOn(VideoPlayerFallbackPopup::CLOSE_BUTTON);
    }
    ASSERT_TRUE(world.TurnUntil([] { return !PopupManager::GetInstance()->GetCurrent(); }, OPEN_WAIT));
}

/// An advert of a domain that the network serves nothing for: the error state, which a tap beside closes, unpaid.
void AnAdvertOfNoDomain(ProgramWorld& world) {
    auto record = New<GameVideoAdValueObject>();
    record->LoadFromObject(Value::MakeMap({{"Placement", std::string(GameVideoAdValueObject::PLACEMENT_LOBBY)},
                                           {"PlacementId", "lobby-coins"},
                                           {"DomainId", "none"},
                                           {"SoftCurrency", 50}}));
    const int32_t coins = Coins();
    GameAdsController::OpenVideoAd(record);
    ASSERT_TRUE(world.TurnUntil(
        [] {
            const Ref<GameVideoAdsFallbackPopup> advert = ShownPopup<GameVideoAdsFallbackPopup>();
            return advert && advert->inErrorState();
        },
        OPEN_WAIT))
        << "the advert shows its error";
    world.Turns(SETTLE_TURNS);
    Save(world, "advert-error");
    world.Tap(BESIDE_X, BESIDE_Y);
    ASSERT_TRUE(world.TurnUntil([] { return !PopupManager::GetInstance()->GetCurrent(); }, OPEN_WAIT));
    world.Turns(SETTLE_TURNS);
    EXPECT_EQ(Coins(), coins) << "nothing is paid";
}

// The program runs once a process, so the whole story is one test, step by step.
TEST(MediaScenario, APlayerTakesFiltersAndKeepsPhotosAndBuysMore) {
    ProgramWorld world;
    ASSERT_TRUE(world.opened()) << world.openError();
    world.backend().SignUp(PLAYER, PASSWORD);
    ASSERT_TRUE(ScenarioSteps::LogInToLobby(world, PLAYER, PASSWORD));
    // Ann has been in the lobby before: she has seen its hints.
    const Ref<TutorialManager>& tutorial = TutorialManager::GetInstance();
    for (const char* hint : LOBBY_HINTS) {
        tutorial->CompleteStepById(hint);
    }
    ASSERT_TRUE(world.TurnUntil([&] { return !tutorial->currentShown(); }, OPEN_WAIT));
    world.Turns(SETTLE_TURNS);
    TakeTheFirstPhoto(world);
    FilterTheStoredPhotoAgain(world);
    UseUpTheDayAndBuyMore(world);
    GoBack(world);
    WatchTheCoinRobotsAdverts(world);
    AnAdvertOfNoDomain(world);
    EXPECT_EQ(world.ExceptionsCaught(), 0);
}

}  // namespace
}  // namespace tl::test
