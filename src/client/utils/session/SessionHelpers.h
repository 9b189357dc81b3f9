#pragma once

#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "base/Bytes.h"
#include "base/Ref.h"

namespace tl {

class BrowserConfiguration;
class Bitmap;
class ChoiceOverlayConfiguration;
class GameInstanceAggregate;
class PopupQueueHandler;
class ServerError;
class UserArenaValueObject;
class UserContentValueObject;
class VehicleWeaponCatalogItemValueObject;

/// The flags of the player's login.
class RegularSessionHelper final : public virtual Object {
public:
    bool pIsFirstSession = false;
    bool pFirstTimeInLobby = false;
    bool pFirstFeatureTry = false;
    bool pShouldTryToRate = false;
    bool pShouldOpenCreateRate = false;
    bool pIsNewDLVAccount = false;
    std::set<std::string, std::less<>> pFirstClickChecks;

    void StartFirstSession() { pIsFirstSession = true; }
    /// In a first session: true when the context was clicked before, else records it. False outside one.
    bool IsFirstClickInContext(const std::string& context);
    void Reset();
};

/// What the editors opened, saved and still hold as snapshots.
class EditorSessionData final : public virtual Object {
public:
    Ref<Bitmap> pStarterSnapshot;
    Ref<Bitmap> pLastContentSnapshot;
    std::string pContentName;
    bool pShareAfterSaving = false;
    bool pSubmitCreateRate = false;

    void Reset();
};

/// The editor's working state across scene changes.
class EditorSessionHelper final : public virtual Object {
public:
    Ref<UserContentValueObject> pCurrentContent;
    Ref<UserContentValueObject> pLastEditedContent;
    Ref<UserContentValueObject> pToPreviewContent;
    Ref<Object> pPreselectedItem;
    bool pLimitMeshItemsOnInit = false;
    bool pIsClone = false;
    int32_t pLastSlopeRotationCase = 0;
    Bytes pRecoveryFileData;  // empty for none
    Ref<Bitmap> pLastPetSnapshot;
    Ref<EditorSessionData> pSessionData = New<EditorSessionData>();

    void Reset();
};

/// The room being played and its world.
class GameLevelConfiguration final : public virtual Object {
public:
    Ref<GameInstanceAggregate> pAggregate;
    Ref<UserArenaValueObject> pSelectedLevel;

    /// At every scene change: the next scene sets both again from its own parameters.
    void Clean();
};

/// The last game's results.
class GameRoundData final : public virtual Object {
public:
    int32_t pEarnedCoins = 0;
    int32_t pEarnedXp = 0;
    int32_t pVipEarnedCoins = 0;
    int32_t pVipEarnedXp = 0;
    int32_t pFinalPosition = 0;

    void Reset();
};

/// The game session.
class GameSessionHelper final : public virtual Object {
public:
    double pGravity = 1;
    Ref<UserContentValueObject> pToShareContent;
    Ref<GameLevelConfiguration> pLevel = New<GameLevelConfiguration>();
    Ref<GameRoundData> pGameRoundData = New<GameRoundData>();

    /// Forgets the content to share only.
    void Reset();
};

/// The pending level-up notice: its button shows in the lobby and hides elsewhere until it is acknowledged.
class LevelUpSessionHelper final : public virtual Object {
public:
    static constexpr int32_t NO_LEVEL = std::numeric_limits<int32_t>::min();

    int32_t pLevelBeforeLevelingUp = NO_LEVEL;

    /// The level changed; the first level of a run of level-ups is the one remembered.
    void ShowWithLevel(int32_t previousLevel);
    /// Forgets the notice and stops following scene changes.
    void Reset();

private:
    void checkScene();

    bool mFollowing = false;
};

/// The content browser shown last, to reopen.
class BrowserSessionHelper final : public virtual Object {
public:
    Ref<BrowserConfiguration> pLast;
    void Reset();
};

/// The choice overlay that the lobby reopens, and the public or private mode.
class ChoiceOverlaySessionHelper final : public virtual Object {
public:
    Ref<ChoiceOverlayConfiguration> pLast;
    bool pPublicMode = true;
    void Reset();
};

/// One error waiting to be shown by the next scene; a later one replaces it.
class PendingErrorHelper final : public virtual Object {
public:
    Ref<ServerError> pValue;

    /// Shows the pending error in a warning popup and forgets it; false when none is pending.
    bool ShowPendingError();
    /// Adds the pending error's popup to a queue of start-up popups and forgets it.
    void TryEnqueuePendingError(const Ref<PopupQueueHandler>& popupQueue);
    void Reset();
};

/// The weapon to give back after the battle training.
class BattleTutorialSessionHelper final : public virtual Object {
public:
    bool pChangedWeapon = false;
    Ref<VehicleWeaponCatalogItemValueObject> pWeapon;
    int32_t pSkinId = -1;
    void Reset();
};

}  // namespace tl
