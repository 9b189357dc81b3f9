/*
 * Copies a flat settings object into typed fields by walking constant tables that pair a key with
 * a pointer to a member, one table for each kind of conversion. OnLoadFromObject runs through the
 * tables first and then calls the read helpers for keys that need more work, such as the fog
 * colour and the locales. ParameterKeys walks the same tables and adds SPECIAL_PARAMETERS, so a
 * key read by hand has to be entered there too. The locale lookups, isCountryValid and
 * GetClearRateRangeIndex search the lists that the latest load filled.
 */
#include "client/online/catalogs/GameParametersDataCollection.h"

#include <array>
#include <cmath>

#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Value.h"
#include "client/config/OSConfig.h"
#include "client/config/RobotConfig.h"
#include "client/constants/CrossProductConstants.h"
#include "client/managers/localization/LocaleEntry.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/voxel/VoxelTextureConfig.h"

namespace tl {

namespace {

// Ties a catalogue key to the member that takes its value. Field fixes the conversion, since the
// load loop of a table uses one reader for all its rows, and the pointer is applied with
// this->*field. The members have to be public because these tables stand outside the class.
template <class Field>
struct ParameterKey {
    std::string_view key;
    Field GameParametersDataCollection::*field;
};

// A number that the catalogue gives in a coarser unit than milliseconds; the field receives the
// catalogue number times millisecondsPerUnit.
struct ScaledParameterKey {
    std::string_view key;
    double GameParametersDataCollection::*field;
    double millisecondsPerUnit;
};

// The array length must match the number of rows. A row too many does not compile, but a row too
// few leaves an entry with an empty key and a null member pointer, through which the load would
// then write. The same holds for the other tables with a field. A key missing from the object
// gives NaN here, and since every ordered comparison with NaN is false, code that reads such a
// field has to allow for it.
constexpr std::array<ParameterKey<double>, 30> REAL_PARAMETERS = {{
    {"worldGravity", &GameParametersDataCollection::pWorldGravity},
    {"strafe_speed_multiplier", &GameParametersDataCollection::pStrafe_speed_multiplier},
    {"diagonal_movement_multiplier", &GameParametersDataCollection::pDiagonal_movement_multiplier},
    {"robotAnimStrafeThreshold", &GameParametersDataCollection::pRobotAnimStrafeThreshold},
    {"robotAnimMovementThreshold", &GameParametersDataCollection::pRobotAnimMovementThreshold},
    {"min_threshold_send_position", &GameParametersDataCollection::pMinThresholdSendPosition},
    {"min_threshold_send_direction", &GameParametersDataCollection::pMinThresholdSendDirection},
    {"fog_property_near", &GameParametersDataCollection::pFogPropertyNear},
    {"fog_property_far", &GameParametersDataCollection::pFogPropertyFar},
    {"fog_property_alpha", &GameParametersDataCollection::pFogPropertyAlpha},
    {"fog_camera_far_offset", &GameParametersDataCollection::pFogCameraFarOffset},
    {"battleScoreboardTime", &GameParametersDataCollection::pBattleScoreboardTime},
    {"battleRestartTime", &GameParametersDataCollection::pBattleRestartTime},
    {"respawnDelayMin", &GameParametersDataCollection::pRespawnDelayMin},
    {"WEB_horizontal_camera_use_multiplier", &GameParametersDataCollection::pWEB_horizontal_camera_use_multiplier},
    {"WEB_vertical_camera_use_multiplier", &GameParametersDataCollection::pWEB_vertical_camera_use_multiplier},
    {"WEB_zoom_multiplier_keyboard", &GameParametersDataCollection::pWebZoomMultiplierKeyboard},
    {"WEB_zoom_multiplier_mouse_wheel", &GameParametersDataCollection::pWebZoomMultiplierMouseWheel},
    {"mobile_aim_sensitivity_horizontal", &GameParametersDataCollection::pAimSensitivityMobileHorizontal},
    {"mobile_aim_sensitivity_vertical", &GameParametersDataCollection::pAimSensitivityMobileVertical},
    {"mouse_aim_sensitivity_horizontal", &GameParametersDataCollection::pAimSensitivityMouseHorizontal},
    {"mouse_aim_sensitivity_vertical", &GameParametersDataCollection::pAimSensitivityMouseVertical},
    {"keyboard_aim_sensitivity_horizontal", &GameParametersDataCollection::pAimSensitivityKeyboardHorizontal},
    {"keyboard_aim_sensitivity_vertical", &GameParametersDataCollection::pAimSensitivityKeyboardVertical},
    {"chat_log_delay_between_messages", &GameParametersDataCollection::pChatLogDelayBetweenMessages},
    {"chat_log_max_messages_time", &GameParametersDataCollection::pChatLogMaxMessagesTime},
    {"tutorial_between_step_time", &GameParametersDataCollection::pTutorialBetweenStepTime},
    {"tutorial_step_idle_time", &GameParametersDataCollection::pTutorialStepIdleTime},
    {"xp_gift_time_restriction_minutes", &GameParametersDataCollection::pXpGiftTimeRestrictionMinutes},
    {"quest_reward_scaling_factor", &GameParametersDataCollection::pQuestRewardMultiplier},
}};

// A missing key gives 0, which cannot be told from a 0 that was sent. Key and field do not always
// share a name: "parkour_lives_ratio" fills pParkourMaxRechargeSeconds, for example, so search for
// both when tracing a setting.
constexpr std::array<ParameterKey<int32_t>, 35> INTEGER_PARAMETERS = {{
    {"jumpCountMax", &GameParametersDataCollection::pJumpCountMax},
    {"explosion_size", &GameParametersDataCollection::pExplosionSize},
    {"easy_creator_valid_distance", &GameParametersDataCollection::pEasyCreatorValidDistance},
    {"maxWeaponsPerRobot", &GameParametersDataCollection::pMaxWeaponsPerRobot},
    {"maxNameLength", &GameParametersDataCollection::pMaxNameLength},
    {"battleEndKillGoal", &GameParametersDataCollection::pBattleEndKillsGoal},
    {"deathmatchRoundTime", &GameParametersDataCollection::pDeathmatchRoundTime},
    {"parkour_lives_max", &GameParametersDataCollection::pParkourMaxLives},
    {"parkour_lives_ratio", &GameParametersDataCollection::pParkourMaxRechargeSeconds},
    {"current_number_of_parkour_tutorial_worlds", &GameParametersDataCollection::pCurrentParkourTutorialTotal},
    {"mining_mode_initial_bombs", &GameParametersDataCollection::pMiningModeInitialBombs},
    {"mining_robot_health", &GameParametersDataCollection::pMiningRobotHealth},
    {"rate_prompt_min_user_level", &GameParametersDataCollection::pRatePromptMinUserLevel},
    {"cross_login_level_restriction", &GameParametersDataCollection::pCrossLoginLevelRestriction},
    {"chat_log_max_messages", &GameParametersDataCollection::pChatLogMaxMessages},
    {"chat_log_max_messages_per_minute", &GameParametersDataCollection::pChatLogMaxMessagesPerMinute},
    {"max_editor_action_queue_size", &GameParametersDataCollection::pMaxEditorActionQueueSize},
    {"user_actions_max", &GameParametersDataCollection::pUserActionsMax},
    {"magic_word", &GameParametersDataCollection::pMagicWord},
    {"content_magic_word", &GameParametersDataCollection::pContentMagicWord},
    {"user_credentials_magic_word", &GameParametersDataCollection::pUserCredentialsWord},
    {"xp_gift_multiplier_factor", &GameParametersDataCollection::pXpGiftMultiplier},
    {"camera_mode_more_photos_price", &GameParametersDataCollection::pCameraModeMorePhotosPrice},
    {"camera_mode_more_photos_quantity", &GameParametersDataCollection::pCameraModeMorePhotosQuantity},
    {"camera_mode_daily_vip_limit", &GameParametersDataCollection::pCameraModeVIPDailyLimit},
    {"camera_mode_daily_limit", &GameParametersDataCollection::pCameraModeNormalDailyLimit},
    {"pet_level_unlock_tricks", &GameParametersDataCollection::pPetLevelUnlockTricks},
    {"pet_level_unlock_moods", &GameParametersDataCollection::pPetLevelUnlockMoods},
    {"pet_level_unlock_accessories", &GameParametersDataCollection::pPetLevelUnlockAccessories},
    {"pet_level_unlock_mining", &GameParametersDataCollection::pPetLevelUnlockMining},
    {"pet_level_unlock_double_xp", &GameParametersDataCollection::pPetLevelUnlockDoubleXp},
    {"wheel_of_fortune_daily_spins", &GameParametersDataCollection::pWheelSpinsNormal},
    {"wheel_of_fortune_daily_spins_vip", &GameParametersDataCollection::pWheelSpinsVip},
    {"wheel_of_fortune_spin_cost_hard_currency", &GameParametersDataCollection::pWheelSpinsDiamondCosts},
    {"purchase_owned_item_diamond_reward", &GameParametersDataCollection::pPurchaseOwnedItemDiamondReward},
}};

// A missing key loads as false, also for pDownloadNewAndroidVersion, whose initial value is true.
constexpr std::array<ParameterKey<bool>, 15> FLAG_PARAMETERS = {{
    {"fog_property_enabled", &GameParametersDataCollection::pFogPropertyEnabled},
    {"mining_mode_enable_teleport", &GameParametersDataCollection::pMiningModeEnableTeleport},
    {"mining_mode_has_gadgets", &GameParametersDataCollection::pMiningHasGadgetsEnabled},
    {"enable_remote_login_token", &GameParametersDataCollection::pCrossLoginEnableRemoteLoginToken},
    {"allow_image_c_snapshot", &GameParametersDataCollection::pAllowImageCSnapshot},
    {"enable_snapshot_cache", &GameParametersDataCollection::pEnableSnapshotCache},
    {"enable_user_actions_history", &GameParametersDataCollection::pEnableUserActionsHistory},
    {"enable_exceptions_tracking", &GameParametersDataCollection::pEnableExceptionsTracking},
    {"track_content_reports", &GameParametersDataCollection::pTrackContentReports},
    {"private_mode_enabled", &GameParametersDataCollection::pPrivateModeEnabled},
    {"email_validation_enabled", &GameParametersDataCollection::pEmailValidationEnabled},
    {"new_game_update_screen", &GameParametersDataCollection::pDownloadNewAndroidVersion},
    {"xp_gift_enabled", &GameParametersDataCollection::pXpGiftEnabled},
    {"wheel_of_fortune_enabled", &GameParametersDataCollection::pWheelEnabled},
    {"wheel_of_fortune_king_spin_enabled", &GameParametersDataCollection::pKingSpinEnabled},
}};

// The fields are optional: a missing key leaves no text at all rather than an empty one, so check
// before reading the value.
constexpr std::array<ParameterKey<std::optional<std::string>>, 27> TEXT_PARAMETERS = {{
    {"arena_default_landscape", &GameParametersDataCollection::pDefaultLandscape},
    {"arena_default_skydome", &GameParametersDataCollection::pDefaultClouds},
    {"current_battle_tutorial_file", &GameParametersDataCollection::pCurrentBattleTutorialFile},
    {"current_intro_file", &GameParametersDataCollection::pCurrentIntroFile},
    {"recaptcha_site_key_dev", &GameParametersDataCollection::pRecaptchaDevKey},
    {"recaptcha_site_key_live", &GameParametersDataCollection::pRecaptchaLiveKey},
    {"privacyPoliciesURL", &GameParametersDataCollection::pPrivacyPoliciesURL},
    {"termsAndConditionsURL", &GameParametersDataCollection::pTermsAndConditionsURL},
    {"helpCenterURL", &GameParametersDataCollection::pHelpCenterURL},
    {"safetyUrl", &GameParametersDataCollection::pSafetyUrl},
    {"stoleAccountURL", &GameParametersDataCollection::pStoleAccountURL},
    {"warningWhyURL", &GameParametersDataCollection::pWarningWhyURL},
    {"VIPMissingURL", &GameParametersDataCollection::pVIPMissingURL},
    {"vipShopURL", &GameParametersDataCollection::pVipShopURL},
    {"ParentsURL", &GameParametersDataCollection::pParentsURL},
    {"forgotPasswordURL", &GameParametersDataCollection::pForgotPasswordURL},
    {"new_app_url", &GameParametersDataCollection::pNewAppUrl},
    {"desktop_download_url", &GameParametersDataCollection::pDesktopDownloadURL},
    {"sedgewynLiveUrl", &GameParametersDataCollection::pSedgewynLiveUrl},
    {"sedgewynDebugUrl", &GameParametersDataCollection::pSedgewynDebugUrl},
    {"chat_log_welcome_color", &GameParametersDataCollection::pChatLogWelcomeColor},
    {"chat_log_system_message_color", &GameParametersDataCollection::pChatLogSystemMessageColor},
    {"loading_screen_logo", &GameParametersDataCollection::pLoadingScreenLogo},
    {"active_ab_test_experiments", &GameParametersDataCollection::pABTestExperiments},
    {"default_password_rules", &GameParametersDataCollection::pDefaultPasswordRules},
    {"video_ads_url_template", &GameParametersDataCollection::pVideoAdsURLTemplate},
    {"current_game_content_on_sale", &GameParametersDataCollection::pCurrentGameContentOnSale},
}};

// The pieces stay text, so splitting or converting them further, as with the ticket prices, is
// left to the code that reads the field.
constexpr std::array<ParameterKey<std::vector<std::string>>, 9> TEXT_LIST_PARAMETERS = {{
    {"initialUserInventoryVehicle", &GameParametersDataCollection::pInitialVehicleInventory},
    {"initialUserInventorySkin", &GameParametersDataCollection::pInitialSkinInventory},
    {"gdprTvEnabledCountries", &GameParametersDataCollection::pGdprTvEnabledCountries},
    {"recaptcha_enabled_countries", &GameParametersDataCollection::pRecaptchaEnabledSites},
    {"recaptcha_dev_countries", &GameParametersDataCollection::pRecaptchaDevSites},
    {"rate_prompt_available_countries", &GameParametersDataCollection::pRatePromptAvailableCountries},
    {"cross_login_available_countries", &GameParametersDataCollection::pCrossLoginAvailableCountries},
    {"chat_log_name_colors", &GameParametersDataCollection::pChatLogNameColors},
    {"wheel_of_fortune_ticket_prices", &GameParametersDataCollection::pWheelTicketPrices},
}};

// The percentages have to ascend, because GetClearRateRangeIndex stops at the first bound that is
// not below its value.
constexpr std::array<ParameterKey<std::vector<int32_t>>, 1> INTEGER_LIST_PARAMETERS = {{
    {"clear_rate_percentages", &GameParametersDataCollection::pGameClearRatePercentages},
}};

// Each piece goes through ReadColorPiece and so becomes one unsigned colour number.
constexpr std::array<ParameterKey<std::vector<uint32_t>>, 4> COLOR_LIST_PARAMETERS = {{
    {"arena_default_floor_colors", &GameParametersDataCollection::pArenaFloorDefaultColors},
    {"activity_bar_colors", &GameParametersDataCollection::pActivityBarColors},
    {"activity_bar_colors_vip", &GameParametersDataCollection::pActivityBarColorsVip},
    {"activity_bar_colors_vip_bottom", &GameParametersDataCollection::pActivityBarColorsVipBottom},
}};

// The field is a double, yet its value is read as an integer, so a missing key gives 0 and not
// NaN. Moving this row into REAL_PARAMETERS would change that.
constexpr std::array<ParameterKey<double>, 1> INTEGER_AS_REAL_PARAMETERS = {{
    {"miningRestartTime", &GameParametersDataCollection::pMiningRestartTime},
}};

// Five recovery minutes load as 5 × 60,000 = 300,000 ms. The products are kept as doubles: 25 days
// already make 2,160,000,000 ms, more than a signed 32-bit integer can hold.
constexpr std::array<ScaledParameterKey, 2> SCALED_PARAMETERS = {{
    {"recovery_backup_minutes", &GameParametersDataCollection::pRecoveryBackupTime, 60'000},
    {"vipDaysBeforePurchasingAgain", &GameParametersDataCollection::pVipDaysBeforePurchasingAgainMilliseconds,
     86'400'000},
}};

// The keys read by hand, beside the tables above.
constexpr std::string_view KEY_ROBOT_BASE_ACCELERATION = "robotBaseAcceleration";
constexpr std::string_view KEY_ROBOT_BASE_BACK_DECELERATION = "robotBaseBackDeceleration";
constexpr std::string_view KEY_DOUBLE_VOXELS_TEXTURE_SIZE = "doubleVoxelsTextureSize";
constexpr std::string_view KEY_DOUBLE_VOXELS_TEXTURE_TILE_SIZE = "doubleVoxelsTextureTileSize";
constexpr std::string_view KEY_DOUBLE_VOXELS_TEXTURE_UVRELATION = "doubleVoxelsTextureUVRelation";
constexpr std::string_view KEY_DOUBLE_VOXELS_TEXTURE_COLUMNS = "doubleVoxelsTextureColumns";
constexpr std::string_view KEY_DOUBLE_VOXELS_TEXTURE_COLUMNS_POW = "doubleVoxelsTextureColumnsPow";
constexpr std::string_view KEY_FOG_PROPERTY_COLOR = "fog_property_color";
constexpr std::string_view KEY_ROBOT_STATS_ARMOR_BASE_VALUE = "robot_stats_armor_base_value";
constexpr std::string_view KEY_ROBOT_STATS_SPEED_BASE_VALUE = "robot_stats_speed_base_value";
constexpr std::string_view KEY_ROBOT_STATS_HEALTH_BASE_VALUE = "robot_stats_health_base_value";
constexpr std::string_view KEY_MOBILE_AVAILABLE_COUNTRIES = "mobile_availableCountries";
constexpr std::string_view KEY_WEB_AVAILABLE_COUNTRIES = "web_availableCountries";
constexpr std::string_view KEY_COUNTRY_LIST = "countryList";
constexpr std::string_view KEY_USER_CREATION_CHECKSUM = "user_creation_checksum";
constexpr std::string_view KEY_AVAILABLE_LANGUAGES = "availableLanguages";

// These keys stand in no table with a field, so ParameterKeys learns of them here alone. A new key
// read by hand needs its constant, a line in this list and a larger array length.
constexpr std::array<std::string_view, 16> SPECIAL_PARAMETERS = {
    KEY_ROBOT_BASE_ACCELERATION,
    KEY_ROBOT_BASE_BACK_DECELERATION,
    KEY_DOUBLE_VOXELS_TEXTURE_SIZE,
    KEY_DOUBLE_VOXELS_TEXTURE_TILE_SIZE,
    KEY_DOUBLE_VOXELS_TEXTURE_UVRELATION,
    KEY_DOUBLE_VOXELS_TEXTURE_COLUMNS,
    KEY_DOUBLE_VOXELS_TEXTURE_COLUMNS_POW,
    KEY_FOG_PROPERTY_COLOR,
    KEY_ROBOT_STATS_ARMOR_BASE_VALUE,
    KEY_ROBOT_STATS_SPEED_BASE_VALUE,
    KEY_ROBOT_STATS_HEALTH_BASE_VALUE,
    KEY_MOBILE_AVAILABLE_COUNTRIES,
    KEY_WEB_AVAILABLE_COUNTRIES,
    KEY_COUNTRY_LIST,
    KEY_USER_CREATION_CHECKSUM,
    KEY_AVAILABLE_LANGUAGES,
};

constexpr std::string_view ALPHA_SITE_LOCALE = "en_alpha";
constexpr std::string_view BETA_SITE_LOCALE = "en_beta";
constexpr std::string_view SITE_SPEAKS_LOCALE = "en_US";
constexpr double COLOR_CHANNEL_MAX = 255;
// A double, so that dividing it by an integer texture size keeps the fraction.
constexpr double TEXTURE_EDGE_TEXELS = 2;

// A text list: every ";" splits, empty pieces stay, nothing is trimmed; the empty text gives no entries.
std::vector<std::string> ReadParameterList(const Value& object, std::string_view key) {
    const std::string text = catalog::ReadText(object, key).value_or("");
    std::vector<std::string> pieces;
    // Without this return the loop would turn an empty text into one empty piece, and the number
    // and colour lists would gain an entry.
    if (text.empty()) {
        return pieces;
    }
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(';', start);
        // The text "a;;b" gives "a", "" and "b". When no separator is left, find returns npos and
        // the rest of the text becomes the final piece.
        pieces.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            return pieces;
        }
        // After a closing ";" start equals the length of the text, which find and substr both
        // accept, so the final piece is empty.
        start = end + 1;
    }
}

// Reads one colour number. Text that does not parse as a number becomes 0, which is black; NaN is
// tested first so that this result does not depend on how ToUint32 treats it.
uint32_t ReadColorPiece(std::string_view piece) {
    const double number = catalog::ParseNumberText(piece);
    return std::isnan(number) ? 0 : ToUint32(number);
}

// This and the next two functions choose which part of an entry findLocale compares. They share
// one signature so that a plain function pointer can select among them.
std::optional<std::string> LanguageOf(const LocaleEntry& entry) {
    return entry.pLanguage;
}

std::optional<std::string> CountryOf(const LocaleEntry& entry) {
    return entry.pCountry;
}

std::optional<std::string> LocaleOf(const LocaleEntry& entry) {
    return entry.pLocale;
}

}  // namespace

// The views point at string literals and so stay valid for the whole run. The country keys of both
// editions are listed, although a load reads just the one that OSConfig::IsMobile selects.
std::vector<std::string_view> GameParametersDataCollection::ParameterKeys() {
    std::vector<std::string_view> keys;
    // Generic because the row types differ from table to table; a row type needs a member named
    // key to be usable here.
    const auto append = [&keys](const auto& table) {
        for (const auto& entry : table) {
            keys.push_back(entry.key);
        }
    };
    append(REAL_PARAMETERS);
    append(INTEGER_AS_REAL_PARAMETERS);
    append(SCALED_PARAMETERS);
    append(INTEGER_PARAMETERS);
    append(FLAG_PARAMETERS);
    append(TEXT_PARAMETERS);
    append(TEXT_LIST_PARAMETERS);
    append(INTEGER_LIST_PARAMETERS);
    append(COLOR_LIST_PARAMETERS);
    keys.insert(keys.end(), SPECIAL_PARAMETERS.begin(), SPECIAL_PARAMETERS.end());
    return keys;
}

// Built at the first call and shared by all later ones, so every fallback lookup gives the same
// entry. It does not come from pAvailableLanguages, which lets the lookups answer even before the
// first load.
const Ref<LocaleEntry>& GameParametersDataCollection::DEFAULT_LOCALE() {
    static const Ref<LocaleEntry> DEFAULT = New<LocaleEntry>("en_US");
    return DEFAULT;
}

// Both references are const members, so they have to be set here. Later loads write into the same
// two objects, and a reference taken earlier therefore sees the new settings.
GameParametersDataCollection::GameParametersDataCollection()
    : pVoxelsTextureConfig(New<VoxelTextureConfig>()), pBaseRobotConfig(New<RobotConfig>()) {}

// Goes through LoadFromObject instead of straight to OnLoadFromObject, so that the time text is
// handed on as well.
void GameParametersDataCollection::ReloadFromObject(const Value& object, std::optional<std::string> timeString) {
    LoadFromObject(object, std::move(timeString));
}

// Each step replaces what the previous load left: single values are assigned, and lists are built
// aside and moved in, or cleared before they are filled. The tables do not depend on each other,
// so their order is free; the call at the end is the one to keep in its place.
void GameParametersDataCollection::OnLoadFromObject(const Value& object) {
    using namespace catalog;
    for (const auto& [key, field] : REAL_PARAMETERS) {
        // A missing key also overwrites an initial value: pRespawnDelayMin goes from 5000 to NaN.
        this->*field = ReadNumber(object, key, NOT_SET);
    }
    for (const auto& [key, field] : INTEGER_AS_REAL_PARAMETERS) {
        this->*field = ReadInt(object, key);
    }
    for (const auto& [key, field, millisecondsPerUnit] : SCALED_PARAMETERS) {
        // NaN times the factor is still NaN, so a missing key stays recognisable. For
        // pRecoveryBackupTime it takes the place of the initial -1.
        this->*field = ReadNumber(object, key, NOT_SET) * millisecondsPerUnit;
    }
    for (const auto& [key, field] : INTEGER_PARAMETERS) {
        // When its key is missing, pUserActionsMax drops from its initial 20 to 0.
        this->*field = ReadInt(object, key);
    }
    for (const auto& [key, field] : FLAG_PARAMETERS) {
        this->*field = ReadBool(object, key);
    }
    for (const auto& [key, field] : TEXT_PARAMETERS) {
        this->*field = ReadText(object, key);
    }
    for (const auto& [key, field] : TEXT_LIST_PARAMETERS) {
        this->*field = ReadParameterList(object, key);
    }
    for (const auto& [key, field] : INTEGER_LIST_PARAMETERS) {
        std::vector<int32_t> numbers;
        for (const std::string& piece : ReadParameterList(object, key)) {
            // Each piece gives one number, empty pieces included, so positions in the list match
            // positions in the text.
            numbers.push_back(ToInt32(ParseNumberText(piece)));
        }
        // Moved in whole, so the list does not grow from load to load.
        this->*field = std::move(numbers);
    }
    for (const auto& [key, field] : COLOR_LIST_PARAMETERS) {
        std::vector<uint32_t> colors;
        for (const std::string& piece : ReadParameterList(object, key)) {
            colors.push_back(ReadColorPiece(piece));
        }
        this->*field = std::move(colors);
    }
    readRobotConfig(object);
    readVoxelTextureConfig(object);
    readFogColor(object);
    // Keeps the list of the running edition alone. The codes are stored as written, neither
    // trimmed nor lower-cased: "de; at" gives the entries "de" and " at", and isCountryValid would
    // not find "at" among them.
    pAvailableCountries =
        ReadParameterList(object, OSConfig::IsMobile() ? KEY_MOBILE_AVAILABLE_COUNTRIES : KEY_WEB_AVAILABLE_COUNTRIES);
    readRobotStats(object);
    pCountryList = KeyValueCollection::CreateFromString(ReadText(object, KEY_COUNTRY_LIST).value_or(""), true);
    readCreationList(object);
    readLocales(object);
    // Stays last, so that it runs when the fields above already hold the values of this load.
    CrossProductConstants::Init();
}

// Assigns into the object made by the constructor. A missing key overwrites the old number with
// NaN instead of keeping it.
void GameParametersDataCollection::readRobotConfig(const Value& object) {
    pBaseRobotConfig->pBaseAcceleration = catalog::ReadNumber(object, KEY_ROBOT_BASE_ACCELERATION, NOT_SET);
    pBaseRobotConfig->pBaseBackDeceleration = catalog::ReadNumber(object, KEY_ROBOT_BASE_BACK_DECELERATION, NOT_SET);
}

// Fills the shared texture object in place. The size has to be stored before the last line, which
// computes from it.
void GameParametersDataCollection::readVoxelTextureConfig(const Value& object) {
    VoxelTextureConfig& texture = *pVoxelsTextureConfig;
    texture.pTilesTextureSize = catalog::ReadInt(object, KEY_DOUBLE_VOXELS_TEXTURE_SIZE);
    texture.pTilesTextureTileSize = catalog::ReadInt(object, KEY_DOUBLE_VOXELS_TEXTURE_TILE_SIZE);
    texture.pTilesTextureUVRelation = catalog::ReadNumber(object, KEY_DOUBLE_VOXELS_TEXTURE_UVRELATION, NOT_SET);
    texture.pTilesTextureColumns = catalog::ReadInt(object, KEY_DOUBLE_VOXELS_TEXTURE_COLUMNS);
    texture.pTilesTextureColumnsPow = catalog::ReadNumber(object, KEY_DOUBLE_VOXELS_TEXTURE_COLUMNS_POW, NOT_SET);
    // The edge as a fraction of the texture size: a size of 1024 gives 2 / 1024 = 0.001953125.
    texture.pTilesTextureUVRelationFix = TEXTURE_EDGE_TEXELS / texture.pTilesTextureSize;
}

// Splits one number of the form 0xRRGGBB into three channels: 0xFF8000 gives red 255 / 255 = 1,
// green 128 / 255, about 0.502, and blue 0. The masks drop bits above the lowest 24, and the
// divisor is a double, so the fractions are not cut off.
void GameParametersDataCollection::readFogColor(const Value& object) {
    const uint32_t color = ReadColorPiece(catalog::ReadText(object, KEY_FOG_PROPERTY_COLOR).value_or(""));
    pFogPropertyRed = ((color >> 16) & 0xFF) / COLOR_CHANNEL_MAX;
    pFogPropertyGreen = ((color >> 8) & 0xFF) / COLOR_CHANNEL_MAX;
    pFogPropertyBlue = (color & 0xFF) / COLOR_CHANNEL_MAX;
}

// Makes a new collection at each load, unlike the two configuration objects, so a reference taken
// earlier keeps the stats of the older load. Fetch pRobotStatsBaseValue again after a load.
void GameParametersDataCollection::readRobotStats(const Value& object) {
    pRobotStatsBaseValue = New<KeyValueCollection>();
    pRobotStatsBaseValue->AddValue("Armor", catalog::ReadNumber(object, KEY_ROBOT_STATS_ARMOR_BASE_VALUE, NOT_SET));
    pRobotStatsBaseValue->AddValue("Speed", catalog::ReadNumber(object, KEY_ROBOT_STATS_SPEED_BASE_VALUE, NOT_SET));
    pRobotStatsBaseValue->AddValue("Health", catalog::ReadNumber(object, KEY_ROBOT_STATS_HEALTH_BASE_VALUE, NOT_SET));
}

void GameParametersDataCollection::readCreationList(const Value& object) {
    pCreationList.clear();
    // Each code unit is stored as its number: "A1" gives 65 and 49. A character above U+FFFF takes
    // two entries, its surrogate pair, and a missing text leaves the list empty.
    for (char16_t unit : Text::ToUtf16(catalog::ReadText(object, KEY_USER_CREATION_CHECKSUM).value_or(""))) {
        pCreationList.push_back(unit);
    }
}

// Rebuilds the list in a fixed order, the offered locales first and the two site entries after
// them. As findLocale returns the first match, an offered entry whose pLocale is "en_US" wins over
// both site entries.
void GameParametersDataCollection::readLocales(const Value& object) {
    pAvailableLanguages.clear();
    for (const std::string& locale : ReadParameterList(object, KEY_AVAILABLE_LANGUAGES)) {
        pAvailableLanguages.push_back(New<LocaleEntry>(locale));
    }
    for (std::string_view site : {ALPHA_SITE_LOCALE, BETA_SITE_LOCALE}) {
        Ref<LocaleEntry> entry = New<LocaleEntry>(std::string(site));
        // Replaces the locale that the new entry was built with. GetLocaleEntry("en_alpha")
        // therefore does not match this entry, because that lookup compares pLocale.
        entry->pLocale = std::string(SITE_SPEAKS_LOCALE);
        pAvailableLanguages.push_back(std::move(entry));
    }
    // Set once the list is filled and not reset by later loads. Until then findLocale skips the
    // list and gives its fallback.
    mLanguagesLoaded = true;
}

// The search behind the three public lookups, which differ just in the part they pass. It walks
// pAvailableLanguages from the front and returns the shared entry itself, so a change made through
// the result shows in the list.
Ref<LocaleEntry>
GameParametersDataCollection::findLocale(std::string_view wanted, bool nullify,
                                         std::optional<std::string> (*part)(const LocaleEntry&)) const {
    // An empty text goes straight to the fallback, so it cannot match an entry whose part is
    // empty.
    if (!wanted.empty() && mLanguagesLoaded) {
        const std::string loweredWanted = Text::ToLowerAscii(wanted);
        for (const Ref<LocaleEntry>& entry : pAvailableLanguages) {
            const std::optional<std::string> value = part(*entry);
            // An entry without this part is passed over. The exact comparison comes first and
            // spares lowering a copy when it succeeds; the second one lets "DE" find "de".
            if (value && (*value == wanted || Text::ToLowerAscii(*value) == loweredWanted)) {
                return entry;
            }
        }
    }
    return nullify ? nullptr : DEFAULT_LOCALE();
}

// When several entries share a language, the one listed first in the catalogue is returned, so the
// order of "availableLanguages" decides.
Ref<LocaleEntry> GameParametersDataCollection::GetLocaleEntryByLanguage(std::string_view language, bool nullify) const {
    return findLocale(language, nullify, &LanguageOf);
}

Ref<LocaleEntry> GameParametersDataCollection::GetLocaleEntryByCountry(std::string_view country, bool nullify) const {
    return findLocale(country, nullify, &CountryOf);
}

Ref<LocaleEntry> GameParametersDataCollection::GetLocaleEntry(std::string_view locale, bool nullify) const {
    return findLocale(locale, nullify, &LocaleOf);
}

bool GameParametersDataCollection::isCountryValid(std::string_view country) const {
    // A closing ";" in the catalogue text leaves an empty piece in the list, which an empty
    // argument would otherwise match.
    if (country.empty()) {
        return false;
    }
    // Lowers the argument alone, so a code that the catalogue writes in capitals is not found.
    const std::string lowered = Text::ToLowerAscii(country);
    return std::find(pAvailableCountries.begin(), pAvailableCountries.end(), lowered) != pAvailableCountries.end();
}

// Gives the index of the last bound that is below the value, or 0 when none is or the list is
// empty. With the bounds 0, 20 and 50, a value of 20 gives 0, because 20 <= 20 stops the loop
// before index 1 is taken; 21 gives 1 and 80 gives 2.
int32_t GameParametersDataCollection::GetClearRateRangeIndex(double value) const {
    constexpr double NO_CLEAR_RATE = -1;
    // Tested before the loop, which would turn -1 into range 0 when the bounds start at 0.
    if (value == NO_CLEAR_RATE) {
        return -1;
    }
    int32_t index = 0;
    for (std::size_t bound = 0; bound < pGameClearRatePercentages.size(); ++bound) {
        // NaN fails every one of these comparisons, so it ends at the last index.
        if (value <= pGameClearRatePercentages[bound]) {
            break;
        }
        index = static_cast<int32_t>(bound);
    }
    return index;
}

}  // namespace tl
