#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "client/online/catalogs/BaseLoadeableCatalogItemCollection.h"

namespace tl {

class KeyValueCollection;
class LocaleEntry;
class RobotConfig;
class VoxelTextureConfig;

/// The server's settings: the one flat object "gameParameters", read at each load into typed fields that the
/// whole game reads, with the locales and countries on offer and the clear-rate ranges.
///
/// The initial values hold only until the first load; after it, a key that the object lacks gives the empty
/// value of its kind (0, NaN, false, none or an empty list). The two configuration objects are written in place.
class GameParametersDataCollection final : public BaseLoadeableCatalogItemCollection {
public:
    static constexpr double NOT_SET = std::numeric_limits<double>::quiet_NaN();

    /// The locale of every lookup that finds nothing: "en_US".
    static const Ref<LocaleEntry>& DEFAULT_LOCALE();

    /// Every key that a load reads.
    static std::vector<std::string_view> ParameterKeys();

    GameParametersDataCollection();

    std::string_view catalogFileName() const override { return "gameParameters"; }
    /// A reload is a full load of the new object.
    void ReloadFromObject(const Value& object, std::optional<std::string> timeString) override;

    /// The first locale entry whose language equals the argument ignoring case; else `DEFAULT_LOCALE`, or null
    /// with `nullify`.
    Ref<LocaleEntry> GetLocaleEntryByLanguage(std::string_view language, bool nullify = false) const;
    Ref<LocaleEntry> GetLocaleEntryByCountry(std::string_view country, bool nullify = false) const;
    Ref<LocaleEntry> GetLocaleEntry(std::string_view locale, bool nullify = false) const;
    /// Whether the game is offered in that country (lower-cased).
    bool isCountryValid(std::string_view country) const;
    /// The range of a world's clear rate among `pGameClearRatePercentages`; -1 for a world without one.
    int32_t GetClearRateRangeIndex(double value) const;

    /// The voxel tile atlas: written in place at each load.
    const Ref<VoxelTextureConfig> pVoxelsTextureConfig;
    /// The base movement of robots: written in place at each load.
    const Ref<RobotConfig> pBaseRobotConfig;

    /// Base "Armor", "Speed" and "Health" added to every robot's stats; zero values are not stored.
    Ref<KeyValueCollection> pRobotStatsBaseValue;
    /// Fog colour channels, 0 to 1.
    double pFogPropertyRed = NOT_SET;
    double pFogPropertyGreen = NOT_SET;
    double pFogPropertyBlue = NOT_SET;
    /// Countries (lower-case codes) in which the game is offered on this edition.
    std::vector<std::string> pAvailableCountries;
    /// The locales the game offers, then "en_alpha" and "en_beta" both speaking "en_US".
    std::vector<Ref<LocaleEntry>> pAvailableLanguages;
    /// Country code of each social region number (kept with zero values).
    Ref<KeyValueCollection> pCountryList;
    /// The UTF-16 code units of "user_creation_checksum", in order.
    std::vector<double> pCreationList;

    /// Gravity of the world (falling voxel debris).
    double pWorldGravity = NOT_SET;
    /// Base number of jumps a robot may make before landing (passive skills add to it).
    int32_t pJumpCountMax = 0;
    /// Speed factor of sideways movement.
    double pStrafe_speed_multiplier = NOT_SET;
    /// Speed factor of diagonal movement.
    double pDiagonal_movement_multiplier = NOT_SET;
    /// Sideways speed below which, with the forward speed below the next threshold, the chassis animates as idle.
    double pRobotAnimStrafeThreshold = NOT_SET;
    /// Forward speed below which, with the sideways speed below the previous threshold, the chassis animates as idle.
    double pRobotAnimMovementThreshold = NOT_SET;
    /// Change of any position coordinate above which the own position is sent.
    double pMinThresholdSendPosition = NOT_SET;
    /// Change of any look-at coordinate above which the own position is sent.
    double pMinThresholdSendDirection = NOT_SET;
    /// Added to the size of the explosive removal tool.
    int32_t pExplosionSize = 0;
    /// Longest ray distance of a valid voxel tap of the mining bot.
    int32_t pEasyCreatorValidDistance = 0;
    /// Floor colours of a world or home that has none of its own.
    std::vector<uint32_t> pArenaFloorDefaultColors;
    /// Landscape id of a world that names none.
    std::optional<std::string> pDefaultLandscape;
    /// Sky dome id of a world that names none.
    std::optional<std::string> pDefaultClouds;
    /// Whether scenes use fog.
    bool pFogPropertyEnabled = false;
    /// Distance where the fog starts.
    double pFogPropertyNear = NOT_SET;
    /// Distance where the fog is full.
    double pFogPropertyFar = NOT_SET;
    /// Opacity of the fog.
    double pFogPropertyAlpha = NOT_SET;
    /// Added to the fog's far distance to give the camera's far plane.
    double pFogCameraFarOffset = NOT_SET;
    /// Robot body ids; the first, with its default skin, is the body of a new robot when no other body is at hand.
    std::vector<std::string> pInitialVehicleInventory;
    /// Skin ids offered at first-robot creation (looked up among weapon skins and body skins).
    std::vector<std::string> pInitialSkinInventory;
    /// Weapons one robot may carry.
    int32_t pMaxWeaponsPerRobot = 0;
    /// Maximum name length.
    int32_t pMaxNameLength = 0;
    /// How long the scoreboard stays after a round, in ms.
    double pBattleScoreboardTime = NOT_SET;
    /// Time from the end of a battle round to the next round, in ms.
    double pBattleRestartTime = NOT_SET;
    /// Kills that end a battle.
    int32_t pBattleEndKillsGoal = 0;
    /// Length of a deathmatch round; the round timer starts at this value × 60,000 ms.
    int32_t pDeathmatchRoundTime = 0;
    /// Restart time of the mining mode.
    double pMiningRestartTime = 0;
    /// Shortest wait in ms before a destroyed robot may respawn; shown rounded up to whole seconds.
    double pRespawnDelayMin = 5000;
    /// Parkour lives when full.
    int32_t pParkourMaxLives = 0;
    /// Seconds to recharge one parkour life.
    int32_t pParkourMaxRechargeSeconds = 0;
    /// Number of parkour training worlds; the next-level button shows while the player's training level is below it.
    int32_t pCurrentParkourTutorialTotal = 0;
    /// Range bounds of `GetClearRateRangeIndex`.
    std::vector<int32_t> pGameClearRatePercentages;
    /// World file of the battle training; its resource id is "arena." followed by the value.
    std::optional<std::string> pCurrentBattleTutorialFile;
    /// World file of the introduction scene, same form.
    std::optional<std::string> pCurrentIntroFile;
    /// Dynamite given to the player for a mining round.
    int32_t pMiningModeInitialBombs = 0;
    /// The health that the mine's room gives every robot, whatever the robot's own stat; 0 when unset.
    int32_t pMiningRobotHealth = 0;
    /// Teleport in the mining mode.
    bool pMiningModeEnableTeleport = false;
    /// Gadgets in the mining mode.
    bool pMiningHasGadgetsEnabled = false;
    /// Horizontal camera factor of the desktop input scheme.
    double pWEB_horizontal_camera_use_multiplier = NOT_SET;
    /// Vertical camera factor of the desktop input scheme.
    double pWEB_vertical_camera_use_multiplier = NOT_SET;
    /// Zoom factor of the keyboard on desktop.
    double pWebZoomMultiplierKeyboard = NOT_SET;
    /// Zoom factor of the mouse wheel on desktop.
    double pWebZoomMultiplierMouseWheel = NOT_SET;
    /// Horizontal aim per touch movement.
    double pAimSensitivityMobileHorizontal = NOT_SET;
    /// Vertical aim per touch movement.
    double pAimSensitivityMobileVertical = NOT_SET;
    /// Horizontal aim per mouse movement.
    double pAimSensitivityMouseHorizontal = NOT_SET;
    /// Vertical aim per mouse movement.
    double pAimSensitivityMouseVertical = NOT_SET;
    /// Horizontal aim added per millisecond of a held arrow key.
    double pAimSensitivityKeyboardHorizontal = NOT_SET;
    /// Vertical aim added per millisecond of a held arrow key.
    double pAimSensitivityKeyboardVertical = NOT_SET;
    /// Countries for the lobby's data-protection video screen.
    std::vector<std::string> pGdprTvEnabledCountries;
    /// Sites (country codes) with the captcha on.
    std::vector<std::string> pRecaptchaEnabledSites;
    /// Sites that use the development site key.
    std::vector<std::string> pRecaptchaDevSites;
    /// The captcha service's site key for development sites.
    std::optional<std::string> pRecaptchaDevKey;
    /// The captcha service's site key for live sites.
    std::optional<std::string> pRecaptchaLiveKey;
    /// Lowest player level at which the app-rating prompt may show.
    int32_t pRatePromptMinUserLevel = 0;
    /// Player countries in which the rating prompt may show.
    std::vector<std::string> pRatePromptAvailableCountries;
    /// Level restriction of the login handed over between this game and the other apps it links to.
    int32_t pCrossLoginLevelRestriction = 0;
    /// Countries in which that hand-over is available.
    std::vector<std::string> pCrossLoginAvailableCountries;
    /// Whether the browser edition, opening another linked app, adds the player's profile id, country and a redirect
    /// token to the app's address.
    bool pCrossLoginEnableRemoteLoginToken = false;
    /// Address of the privacy policy.
    std::optional<std::string> pPrivacyPoliciesURL;
    /// Address of the terms and conditions.
    std::optional<std::string> pTermsAndConditionsURL;
    /// Address of the help centre.
    std::optional<std::string> pHelpCenterURL;
    /// Address of the safety page.
    std::optional<std::string> pSafetyUrl;
    /// Address of the stolen-account help.
    std::optional<std::string> pStoleAccountURL;
    /// Address explaining moderation warnings.
    std::optional<std::string> pWarningWhyURL;
    /// Address of the missing-VIP help.
    std::optional<std::string> pVIPMissingURL;
    /// Address of the web shop where VIP memberships are bought; a product's id follows as its "product".
    std::optional<std::string> pVipShopURL;
    /// Address of the page for parents.
    std::optional<std::string> pParentsURL;
    /// Address of the password reset.
    std::optional<std::string> pForgotPasswordURL;
    /// Address of the new app.
    std::optional<std::string> pNewAppUrl;
    /// Address of the installed edition's setup program, offered where an item is not in the browser edition.
    std::optional<std::string> pDesktopDownloadURL;
    /// Live address of the Sedgewyn service.
    std::optional<std::string> pSedgewynLiveUrl;
    /// Test address of the Sedgewyn service.
    std::optional<std::string> pSedgewynDebugUrl;
    /// Messages kept in the chat log.
    int32_t pChatLogMaxMessages = 0;
    /// Colours given to speakers' names in turn.
    std::vector<std::string> pChatLogNameColors;
    /// Colour of highlighted (welcome) system lines.
    std::optional<std::string> pChatLogWelcomeColor;
    /// Colour of the other system lines.
    std::optional<std::string> pChatLogSystemMessageColor;
    /// Shortest time in ms between two own messages.
    double pChatLogDelayBetweenMessages = NOT_SET;
    /// Own messages allowed within one window.
    int32_t pChatLogMaxMessagesPerMinute = 0;
    /// Length of that window in ms.
    double pChatLogMaxMessagesTime = NOT_SET;
    /// Wait in ms before the next tutorial hint shows.
    double pTutorialBetweenStepTime = NOT_SET;
    /// How long in ms a tutorial hint stays without action.
    double pTutorialStepIdleTime = NOT_SET;
    /// Edit steps kept in an editor's undo queue.
    int32_t pMaxEditorActionQueueSize = 0;
    /// Time between two recovery copies of an editor's unsaved work; NaN means no copy is made.
    double pRecoveryBackupTime = -1;
    /// Resource id of the logo on the loading screen (an active season's own logo replaces it).
    std::optional<std::string> pLoadingScreenLogo;
    /// Colours of the activity bar.
    std::vector<uint32_t> pActivityBarColors;
    /// Colours of the activity bar of a VIP member.
    std::vector<uint32_t> pActivityBarColorsVip;
    /// Colours of the lower part of a VIP member's activity bar.
    std::vector<uint32_t> pActivityBarColorsVipBottom;
    /// Whether snapshots may use the own imageC format.
    bool pAllowImageCSnapshot = false;
    /// Whether snapshots are stored in the local file cache.
    bool pEnableSnapshotCache = false;
    /// Whether the user-action log runs on after start-up (when false it is stopped once the start-up queue is done).
    bool pEnableUserActionsHistory = false;
    /// Lines kept in the user-action log; the oldest line goes when a new one would pass it.
    int32_t pUserActionsMax = 20;
    /// Whether client errors are reported.
    bool pEnableExceptionsTracking = false;
    /// Names of the active comparison experiments.
    std::optional<std::string> pABTestExperiments;
    /// Default password rules.
    std::optional<std::string> pDefaultPasswordRules;
    /// Whether a report of a player's creation is also sent to the game's own server, besides the service platform.
    bool pTrackContentReports = false;
    /// Whether private mode is offered.
    bool pPrivateModeEnabled = false;
    /// Whether the password-reset button of the login screen shows and a player without an e-mail address is asked for
    /// one.
    bool pEmailValidationEnabled = false;
    /// Whether the update message of Android editions is the one that points to the new app.
    bool pDownloadNewAndroidVersion = true;
    /// Address template of video adverts; "{placement_id}" in it is replaced by the advert's placement id.
    std::optional<std::string> pVideoAdsURLTemplate;
    /// Kept as the server sends it; no client code reads it yet.
    int32_t pMagicWord = 0;
    /// Kept as the server sends it; no client code reads it yet.
    int32_t pContentMagicWord = 0;
    /// Compared at start-up with the stored value "UserCredentialsMagicWord"; when they differ the remembered login is
    /// forgotten and the new value stored.
    int32_t pUserCredentialsWord = 0;
    /// A VIP member may buy VIP again once less than this time remains.
    double pVipDaysBeforePurchasingAgainMilliseconds = NOT_SET;
    /// Whether the XP gift button shows on profiles.
    bool pXpGiftEnabled = false;
    /// Wait between two XP gifts (a VIP tier's own gift time replaces it).
    double pXpGiftTimeRestrictionMinutes = NOT_SET;
    /// Multiplier of XP gifts.
    int32_t pXpGiftMultiplier = 0;
    /// A locked daily quest's reward is multiplied by the player's level times this factor.
    double pQuestRewardMultiplier = NOT_SET;
    /// Price in hard currency of more photos.
    int32_t pCameraModeMorePhotosPrice = 0;
    /// Photos gained by that purchase.
    int32_t pCameraModeMorePhotosQuantity = 0;
    /// Photos per day of a VIP member.
    int32_t pCameraModeVIPDailyLimit = 0;
    /// Photos per day of other players.
    int32_t pCameraModeNormalDailyLimit = 0;
    /// Pet level that unlocks tricks.
    int32_t pPetLevelUnlockTricks = 0;
    /// Pet level that unlocks moods.
    int32_t pPetLevelUnlockMoods = 0;
    /// Pet level that unlocks accessories.
    int32_t pPetLevelUnlockAccessories = 0;
    /// Pet level from which the pet joins the mining mode.
    int32_t pPetLevelUnlockMining = 0;
    /// Pet level that unlocks double XP.
    int32_t pPetLevelUnlockDoubleXp = 0;
    /// Whether the wheel of fortune is offered.
    bool pWheelEnabled = false;
    /// Whether the king spin is offered.
    bool pKingSpinEnabled = false;
    /// Daily spins of a player.
    int32_t pWheelSpinsNormal = 0;
    /// Daily spins of a VIP member.
    int32_t pWheelSpinsVip = 0;
    /// Price of one spin in hard currency.
    int32_t pWheelSpinsDiamondCosts = 0;
    /// Prices of successive wheel-ticket purchases, each a currency key and an amount joined by ":".
    std::vector<std::string> pWheelTicketPrices;
    /// Hard currency granted instead of a bought VIP item that the player already owns.
    int32_t pPurchaseOwnedItemDiamondReward = 0;
    /// Catalogue id of the game content that the lobby's sale item offers.
    std::optional<std::string> pCurrentGameContentOnSale;

protected:
    void OnLoadFromObject(const Value& object) override;

private:
    Ref<LocaleEntry> findLocale(std::string_view wanted, bool nullify,
                                std::optional<std::string> (*part)(const LocaleEntry&)) const;
    void readRobotConfig(const Value& object);
    void readVoxelTextureConfig(const Value& object);
    void readRobotStats(const Value& object);
    void readFogColor(const Value& object);
    void readLocales(const Value& object);
    void readCreationList(const Value& object);

    bool mLanguagesLoaded = false;
};

}  // namespace tl
