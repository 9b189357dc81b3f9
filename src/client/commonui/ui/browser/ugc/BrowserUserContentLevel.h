#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/commonui/browser/BrowserUserContentGenericPopup.h"

namespace tl {

class BrowserUserContentBestTimesDisplayer;
class BrowserArenaPreview;
class GameClearRateDisplayer;
class DynamicImage;
class Sprite;
class UserArenaValueObject;

/// The detail popup of a player's world: the world turning in 3D, the games played on it and the coins they
/// earned its maker, the rooms where people play it now, and the way in: join its room in its own game mode, or
/// play it in a mode chosen among those it suits.
class BrowserUserContentLevel : public BrowserUserContentGenericPopup {
public:
    /// The "InitialDisplayer" that opens the best times on entry.
    static constexpr int32_t INITIAL_DISPLAYER_RANKING = 0;
    /// How fast the strip of rooms moves, in units a millisecond, and the gap before it comes round again.
    static constexpr double PANNING_SPEED = 0.1;
    static constexpr double PANNING_GAP = 20;
    static constexpr const char* LONG_WORLD_BACKGROUND_TEXT = "KT_LONG_WORLD_BACKGROUND_TEXT";
    static constexpr const char* LONG_WORLD_BACKGROUND_TITLE = "KT_LONG_WORLD_BACKGROUND_TITLE";
    static constexpr const char* WORLD_ITEM_LIMIT_MESSAGE = "KT_WORLD_ITEM_LIMIT_POPUP_MESSAGE";
    static constexpr const char* WORLD_ITEM_LIMIT_TITLE = "KT_WORLD_ITEM_LIMIT_POPUP_TITLE";
    /// The world's own parts (the rooms played now, the respawn badge, the best times), laid over the generic layout.
    static constexpr const char* LEVEL_PATCH = "generic_user_content_popup_level_patch_json_sprite";
    /// The second stat block: the games played on the world and the coins they earned its maker.
    static constexpr const char* GAMES_PLAYED_ICON = "game_icon";
    static constexpr const char* GAMES_COINS_ICON = "icon_coin_flat_small";

    BrowserUserContentLevel();

    /// Joins a room of the world in a game mode, once the current scene's own content is safe.
    void TryToConnectToGameMode(int32_t gameMode);
    const Ref<UserArenaValueObject> world() const;
    std::optional<std::string> defaultPatchResourceId() const override { return std::string(LEVEL_PATCH); }
    std::vector<std::string> dynamicDependencies() const override;
    bool panning() const { return mPanning; }
    /// The rooms where the world is played now.
    const Ref<ItemList>& playingList() const { return mPlayingList; }
    const Ref<GameClearRateDisplayer>& clearRate() const { return mClearRate; }
    Ref<ChunkManager> GetChunkManager() override;

protected:
    void OnComponentsCreated() override;
    void RequestDetails() override;
    void PreProcessContent(const Ref<UserContentValueObject>& old, const Ref<UserContentValueObject>& fresh) override;
    void OnEntered() override;
    void ShowDefaultStats() override;
    void ProcessActions() override;
    void PrepareRenderTarget(const Ref<VoxelsLayoutCatalogItemValueObject>& layout) override;
    void SetupCamera(const Ref<VoxelsLayoutCatalogItemValueObject>& layout) override;
    void OnDeleteConfirm() override;
    void CloneOrEditContent(bool isCloning) override;
    void OnUpdate(double time, double deltaTime) override;
    void OnInnerDispose() override;

    /// Whether the world counts as an official one, which has no popup.
    bool closedAsOfficial();
    void updatePreview(double time, double deltaTime);

    Ref<BrowserArenaPreview> mPreview;
    Ref<DynamicImage> mJoinIcon;
    int32_t mGameModeToConnect = -1;

private:
    void showPlayingNow();
    void StartPlayingNowPanning();
    void onJoin(const Ref<BaseButton>& button);
    void onPlay(const Ref<BaseButton>& button);
    void onBestTimes(const Ref<BaseButton>& button);
    void connect();
    void OnLayoutConfirmation(int32_t response);
    void ShowWorldItemLimitPopup();

    Ref<BaseButton> mBestTimesButton;
    Ref<BrowserUserContentBestTimesDisplayer> mBestTimes;
    Ref<GameClearRateDisplayer> mClearRate;
    Ref<DisplayObject> mRespawnPointsIcon;
    Ref<DisplayObject> mPlayingBackground;
    Ref<Sprite> mPlayingNowContainer;
    Ref<DisplayObject> mPlayingUsersContainer;
    Ref<ItemList> mPlayingList;
    Ref<TextField> mPlayingUsersText;
    double mScrollLimit = 0;
    bool mPanning = false;
    bool mIsCloning = false;
    bool mDropPreselection = false;  // the question about the preselected landscape was asked
};

}  // namespace tl
