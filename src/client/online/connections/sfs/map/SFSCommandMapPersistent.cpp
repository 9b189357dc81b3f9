/*
 * Lists which class handles each command on the persistent connection, in three tables:
 * single-instance requests, multiple-instance requests and receivers for server pushes. Each
 * method first lets the base fill the table and then writes its own entries, so an entry here
 * replaces a base entry with the same command. Nothing is sent or constructed while mapping; the
 * tables hold function pointers that create an object when called. The methods share no state and
 * touch only the table they are given, so they can run in any order.
 */
#include "client/online/connections/sfs/map/SFSCommandMapPersistent.h"

#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/extension/join/DisconnectWithReasonReceive.h"
#include "client/online/connections/sfs/extension/join/GetBattlesQuickplayExchange.h"
#include "client/online/connections/sfs/extension/join/PlayGameExchange.h"
#include "client/online/connections/sfs/extension/join/RoomPresenceMessages.h"
#include "client/online/connections/sfs/extension/lobby/BrowsingRequests.h"
#include "client/online/connections/sfs/extension/lobby/BuyingAndClaimsRequests.h"
#include "client/online/connections/sfs/extension/lobby/CollectsAndCollectiblesRequests.h"
#include "client/online/connections/sfs/extension/lobby/CommentsRequests.h"
#include "client/online/connections/sfs/extension/lobby/ContentDetailsRequests.h"
#include "client/online/connections/sfs/extension/lobby/ContentUpdatesRequests.h"
#include "client/online/connections/sfs/extension/lobby/CraftingRequests.h"
#include "client/online/connections/sfs/extension/lobby/CreateAndRateRequests.h"
#include "client/online/connections/sfs/extension/lobby/DeletesRequests.h"
#include "client/online/connections/sfs/extension/lobby/GiftsRequests.h"
#include "client/online/connections/sfs/extension/lobby/LeaderboardsRequests.h"
#include "client/online/connections/sfs/extension/lobby/LobbyHighlightsRequests.h"
#include "client/online/connections/sfs/extension/lobby/ModerationRequests.h"
#include "client/online/connections/sfs/extension/lobby/ParkourRequests.h"
#include "client/online/connections/sfs/extension/lobby/PetsRequests.h"
#include "client/online/connections/sfs/extension/lobby/PlayerAndSettingsRequests.h"
#include "client/online/connections/sfs/extension/lobby/QuestsRequests.h"
#include "client/online/connections/sfs/extension/lobby/SavesRequests.h"
#include "client/online/connections/sfs/extension/lobby/ServerPushReceivers.h"
#include "client/online/connections/sfs/extension/lobby/SharingAndInvitationsRequests.h"
#include "client/online/connections/sfs/extension/lobby/SnapshotsRequests.h"
#include "client/online/connections/sfs/extension/lobby/TagsRequests.h"
#include "client/online/connections/sfs/extension/lobby/TermsAndPermissionsRequests.h"
#include "client/online/connections/sfs/extension/lobby/VideoAdvertsRequests.h"
#include "client/online/connections/sfs/extension/lobby/WheelRequests.h"

namespace tl {

// Binds the requests of the single-instance kind. The classes themselves carry no mark of that
// kind here: the choice between this method and MapMultipleInstancesCommands is what sets it, so
// moving a line from one to the other changes how the command is treated. No command constant
// appears in both.
void SFSCommandMapPersistent::MapSingleInstanceCommands(ExchangeClassTable& table) {
    // The base adds no requests at present. Calling it first means that an entry added there later
    // would reach this connection, and that the lines below would still win over it.
    SFSCommandMapBase::MapSingleInstanceCommands(table);
    // Assignment through the index operator inserts or silently overwrites, so a command listed
    // twice keeps only the last class. Calling the pointer stored here runs
    // New<GetUserVehiclesExchange>(), which is why each bound request class must be constructible
    // without arguments and derive from BaseRequestExchange.
    table[SFSCommand::GET_USER_VEHICLES] = ExchangeClassOf<GetUserVehiclesExchange>();
    table[SFSCommand::GET_USER_DATA] = ExchangeClassOf<GetUserDataExchange>();
    // Only reading quest data is single-instance; updating, claiming and skipping a quest are
    // bound in the multiple-instance table.
    table[SFSCommand::GET_QUEST_DATA] = ExchangeClassOf<QuestGetDataExchange>();
    // The two collect queries belong here, while ACQUIRE_COLLECTS and CLAIM_COLLECTS_V3 are
    // multiple-instance.
    table[SFSCommand::GET_COLLECTS_V3] = ExchangeClassOf<GetCollectsExchange>();
    table[SFSCommand::HAS_COLLECTS_V3] = ExchangeClassOf<GetHasCollectsExchange>();
    // Class names end in Exchange, Request or Send, but the table stores them all as the same
    // pointer type, so the suffix has no effect on the binding.
    table[SFSCommand::UPDATE_USER_SETTINGS_VALUE] = ExchangeClassOf<UpdateUserSettingsRequest>();
    table[SFSCommand::PLAY_GAME] = ExchangeClassOf<PlayGameExchange>();
    table[SFSCommand::GET_BATTLE_LEVEL] = ExchangeClassOf<GetBattleLevelExchange>();
    table[SFSCommand::CRAFT_ITEM] = ExchangeClassOf<CraftItemExchange>();
    // Creating and updating share one command per content kind, unlike pets below, which have
    // separate create and update commands.
    table[SFSCommand::CREATE_OR_UPDATE_LEVEL] = ExchangeClassOf<CreateOrUpdateLevelExchange>();
    table[SFSCommand::CREATE_OR_UPDATE_VEHICLE] = ExchangeClassOf<CreateOrUpdateVehicleExchange>();
    table[SFSCommand::CREATE_OR_UPDATE_PREFAB] = ExchangeClassOf<CreateOrUpdatePrefabExchange>();
    table[SFSCommand::CREATE_OR_UPDATE_PHOTO] = ExchangeClassOf<CreateOrUpdatePhotoExchange>();
    table[SFSCommand::UPDATE_CONTENT_NAME] = ExchangeClassOf<ContentUpdateNameExchange>();
    table[SFSCommand::UPDATE_CONTENT_MODIFIED_ON] = ExchangeClassOf<ContentUpdateModifiedOnRequest>();
    table[SFSCommand::PUBLISH_CONTENT] = ExchangeClassOf<PublishContentExchange>();
    table[SFSCommand::USE_PREFAB] = ExchangeClassOf<UsePrefabExchange>();
    table[SFSCommand::BUY_ENTITY] = ExchangeClassOf<BuyEntityExchange>();
    table[SFSCommand::BUY_EXTRA_PHOTOS] = ExchangeClassOf<BuyExtraPhotosExchange>();
    table[SFSCommand::CREATE_PET] = ExchangeClassOf<PetCreateExchange>();
    table[SFSCommand::UPDATE_PET] = ExchangeClassOf<UpdatePetExchange>();
    // Fetching comments is single-instance, while adding and removing them is bound in the
    // multiple-instance table.
    table[SFSCommand::GET_COMMENTS] = ExchangeClassOf<GetContentCommentsExchange>();
    table[SFSCommand::GET_PARKOUR_FRIEND_RECORDS] = ExchangeClassOf<GetParkourFriendRecordsExchange>();
    table[SFSCommand::GET_PARKOUR_LEVEL_RECORDS] = ExchangeClassOf<GetParkourLevelRecordsExchange>();
    table[SFSCommand::GET_PARKOUR_TUTORIAL_PROGRESS] = ExchangeClassOf<ParkourGetTutorialProgressExchange>();
    table[SFSCommand::GET_VEHICLE_CONTENT_SELECTOR] = ExchangeClassOf<GetVehicleContentSelectorExchange>();
    table[SFSCommand::MODERATION_GET_OFFENDER_SUB_OBJECT] = ExchangeClassOf<ModerationGetOffenderSubObjectExchange>();
    table[SFSCommand::MODERATION_DELETE_CONTENT] = ExchangeClassOf<ModerationDeleteContentExchange>();
    // Content and user snapshots are deleted through separate commands, each with its own class,
    // and neither is covered by MODERATION_DELETE_CONTENT or MODERATION_DELETE_USER.
    table[SFSCommand::MODERATION_DELETE_CONTENT_SNAPSHOT] = ExchangeClassOf<ModerationDeleteContentSnapshotExchange>();
    table[SFSCommand::MODERATION_DELETE_USER_SNAPSHOT] = ExchangeClassOf<ModerationDeleteUserSnapshotExchange>();
    table[SFSCommand::MODERATION_RESET_CONTENT_NAME] = ExchangeClassOf<ModerationResetContentNameExchange>();
    table[SFSCommand::MODERATION_DELETE_USER] = ExchangeClassOf<ModerationDeleteUserExchange>();
    table[SFSCommand::MODERATION_GET_SIFT_URL] = ExchangeClassOf<ModerationGetSiftURLExchange>();
    table[SFSCommand::MODERATION_GET_USER_INVENTORY] = ExchangeClassOf<ModerationGetUserInventoryExchange>();
    table[SFSCommand::MODERATION_GIVE_ITEM] = ExchangeClassOf<ModerationGiveContentToUserSend>();
    table[SFSCommand::MODERATION_VALIDATE_USER] = ExchangeClassOf<ModerationValidateUserExchange>();
    // Tagging has one command and one class for each of six content kinds, with no common
    // fallback, so a further kind needs its own line.
    table[SFSCommand::ADD_REMOVE_TAGGED_VEHICLE] = ExchangeClassOf<AddRemoveTaggedVehicleExchange>();
    table[SFSCommand::ADD_REMOVE_TAGGED_LEVEL] = ExchangeClassOf<AddRemoveTaggedLevelExchange>();
    table[SFSCommand::ADD_REMOVE_TAGGED_PREFAB] = ExchangeClassOf<AddRemoveTaggedPrefabExchange>();
    table[SFSCommand::ADD_REMOVE_TAGGED_PHOTO] = ExchangeClassOf<AddRemoveTaggedPhotoExchange>();
    table[SFSCommand::ADD_REMOVE_TAGGED_HOME] = ExchangeClassOf<AddRemoveTaggedHomeExchange>();
    table[SFSCommand::ADD_REMOVE_TAGGED_BLOCK_PAINTING] = ExchangeClassOf<AddRemoveTaggedBlockPaintingExchange>();
    // Deletion covers four kinds, not the six that can be tagged above, so the two groups cannot
    // be treated as parallel lists.
    table[SFSCommand::DELETE_VEHICLE] = ExchangeClassOf<DeleteVehicleExchange>();
    table[SFSCommand::DELETE_LEVEL] = ExchangeClassOf<DeleteLevelExchange>();
    table[SFSCommand::DELETE_PREFAB] = ExchangeClassOf<DeletePrefabExchange>();
    table[SFSCommand::DELETE_PHOTO] = ExchangeClassOf<DeletePhotoExchange>();
    table[SFSCommand::GET_USER_PROFILE] = ExchangeClassOf<GetUserProfileExchange>();
    table[SFSCommand::SEND_XP_GIFT] = ExchangeClassOf<SendXpGiftExchange>();
    table[SFSCommand::CLAIM_GIFT] = ExchangeClassOf<ClaimFreeGiftExchange>();
    table[SFSCommand::GET_BATTLES_QUICKPLAY] = ExchangeClassOf<GetBattlesQuickplayExchange>();
    table[SFSCommand::VALIDATE_VIP_ACTION] = ExchangeClassOf<ValidateVipActionRequest>();
    table[SFSCommand::UPDATE_TUTORIAL_STEPS] = ExchangeClassOf<UpdateTutorialStepsRequest>();
    table[SFSCommand::UPDATE_SCENE_SESSION_TIME] = ExchangeClassOf<UpdateSceneSessionTimeRequest>();
    table[SFSCommand::UPDATE_CURRENTLY_PLAYING_SCENE] = ExchangeClassOf<UpdateCurrentlyPlayingSceneRequest>();
    // Chat text has its own command, MODERATION_VALIDATE_CHAT_TEXT, which is multiple-instance;
    // this one is not.
    table[SFSCommand::MODERATION_VALIDATE_TEXT] = ExchangeClassOf<ModerationValidateTextExchange>();
    table[SFSCommand::SET_MODERATION_CONTENT_CATEGORY] = ExchangeClassOf<ModerationSetContentCategoryExchange>();
    table[SFSCommand::GET_MODERATION_EXTRA_INFORMATION] =
        ExchangeClassOf<ModerationGetModerationExtraInformationExchange>();
    table[SFSCommand::SEND_REPORT] = ExchangeClassOf<SendReportExchange>();
    table[SFSCommand::REDEEM_COLLECTIBLES] = ExchangeClassOf<RedeemCollectiblesExchange>();
    // All these expressions have the same type, so swapping two classes still compiles and only
    // shows when the command is used. Take care with close pairs such as PERMISSION_GET_FOR_USER
    // and PERMISSION_GET_USER_DETAILS.
    table[SFSCommand::PERMISSION_ACCEPT_T_C] = ExchangeClassOf<UserGamePermissionsAcceptTCExchange>();
    table[SFSCommand::PERMISSION_SEEN_T_C] = ExchangeClassOf<UserGamePermissionsSeenTCExchange>();
    table[SFSCommand::PERMISSION_UPDATE_DATE_OF_BIRTH] =
        ExchangeClassOf<UserGamePermissionsUpdateDateOfBirthExchange>();
    table[SFSCommand::PERMISSION_GET_FOR_USER] = ExchangeClassOf<UserGamePermissionsGetExchange>();
    table[SFSCommand::PERMISSION_PARENTS_FIRST_APPROVAL_EMAIL] =
        ExchangeClassOf<UserGamePermissionsSendFirstParentsApprovalExchange>();
    table[SFSCommand::PERMISSION_GET_USER_DETAILS] = ExchangeClassOf<UserDetailsGetExchange>();
    // The user's own pet list is single-instance, while GET_USERS_PETS is bound as
    // multiple-instance.
    table[SFSCommand::GET_MY_PETS] = ExchangeClassOf<GetPetOwnListExchange>();
    table[SFSCommand::CREATE_RATE_GET_CONTENT] = ExchangeClassOf<CreateRateGetContentExchange>();
    table[SFSCommand::CREATE_RATE_STOP_PLAYING] = ExchangeClassOf<CreateRateStopPlayingRequest>();
    table[SFSCommand::CREATE_RATE_VOTE_CONTENT] = ExchangeClassOf<CreateRateVoteExchange>();
    // The news comments use their own commands and classes, apart from the content comments. All
    // five are single-instance, including add and remove, which for content comments are
    // multiple-instance.
    table[SFSCommand::KTZ_NEWS_ADD_COMMENT] = ExchangeClassOf<KTZNewsAddCommentExchange>();
    table[SFSCommand::KTZ_NEWS_GET_COMMENTS] = ExchangeClassOf<KTZNewsGetCommentsExchange>();
    table[SFSCommand::KTZ_NEWS_REMOVE_COMMENT] = ExchangeClassOf<KTZNewsRemoveCommentsExchange>();
    table[SFSCommand::KTZ_NEWS_MODERATION_DELETE_COMMENT] = ExchangeClassOf<KTZNewsModeratorRemoveCommentExchange>();
    table[SFSCommand::KTZ_NEWS_GET_COMMENT_COUNT] = ExchangeClassOf<KTZNewsGetCommentsCount>();
    // Items and pets are claimed through separate commands, here and again for the wheel below, so
    // a change to one claim does not reach the other.
    table[SFSCommand::CLAIM_VIP_PURCHASED_ITEM] = ExchangeClassOf<ClaimVipPurchasedItemExchange>();
    table[SFSCommand::CLAIM_VIP_PURCHASED_PET] = ExchangeClassOf<ClaimVipPurchasedPetExchange>();
    table[SFSCommand::WHEEL_SPIN] = ExchangeClassOf<WheelSpinExchange>();
    table[SFSCommand::WHEEL_BUY_EXTRA_SPIN] = ExchangeClassOf<WheelBuySpinExchange>();
    table[SFSCommand::WHEEL_BUY_EXTRA_TICKET] = ExchangeClassOf<WheelBuyTicketExchange>();
    table[SFSCommand::WHEEL_CLAIM_A_PET] = ExchangeClassOf<WheelClaimPetExchange>();
    table[SFSCommand::WHEEL_CLAIM_AN_ITEM] = ExchangeClassOf<WheelClaimItemExchange>();
    table[SFSCommand::TOGGLE_PRIVATE_ROOM] = ExchangeClassOf<TogglePrivateRoomRequest>();
}

// Binds the requests of the multiple-instance kind. The table has the same type as the
// single-instance one, so passing the wrong table would compile; only the caller keeps the two
// apart.
void SFSCommandMapPersistent::MapMultipleInstancesCommands(ExchangeClassTable& table) {
    SFSCommandMapBase::MapMultipleInstancesCommands(table);
    // The history filtered by tag is a command and class of its own, not an option of the plain
    // history request.
    table[SFSCommand::GET_COLLECTIBLES_HISTORY] = ExchangeClassOf<GetUserCollectiblesHistoryExchange>();
    table[SFSCommand::GET_COLLECTIBLES_HISTORY_BY_TAG] = ExchangeClassOf<GetUserCollectiblesHistoryExchangeByTag>();
    table[SFSCommand::GET_USERS_PETS] = ExchangeClassOf<GetUserPetsExchange>();
    table[SFSCommand::ACQUIRE_COLLECTS] = ExchangeClassOf<AcquireCollectsExchange>();
    table[SFSCommand::CLAIM_COLLECTS_V3] = ExchangeClassOf<ClaimCollectsV3Exchange>();
    table[SFSCommand::ACQUIRE_VIDEO_AD_REWARDS] = ExchangeClassOf<AcquireVideoAdRewardExchange>();
    // Content, user and report snapshots each have their own update command, so the target is
    // chosen by command.
    table[SFSCommand::UPDATE_CONTENT_SNAPSHOT] = ExchangeClassOf<UpdateContentSnapshotExchange>();
    table[SFSCommand::UPDATE_USER_SNAPSHOT] = ExchangeClassOf<UpdateUserSnapshotExchange>();
    table[SFSCommand::UPDATE_REPORT_SNAPSHOT] = ExchangeClassOf<UpdateReportSnapshotExchange>();
    table[SFSCommand::GET_MODERATION_BROWSER_CONTENT] = ExchangeClassOf<GetModerationBrowserContentExchange>();
    table[SFSCommand::GET_BROWSER_CONTENT] = ExchangeClassOf<GetBrowserContentExchange>();
    table[SFSCommand::SEARCH_BROWSER_CONTENT] = ExchangeClassOf<SearchBrowserContentExchange>();
    table[SFSCommand::ADD_COMMENT] = ExchangeClassOf<AddContentCommentExchange>();
    table[SFSCommand::REMOVE_COMMENT] = ExchangeClassOf<RemoveContentCommentExchange>();
    table[SFSCommand::REMOVE_COMMENT_VIOLATION] = ExchangeClassOf<RemoveContentCommentViolationExchange>();
    // The constant is spelled as SFSCommand declares it; changing the spelling here alone would
    // not compile.
    table[SFSCommand::GET_LEADEARBOARD] = ExchangeClassOf<GetLeaderboardExchange>();
    table[SFSCommand::GET_LEADERBOARD_USER_DATA] = ExchangeClassOf<GetLeaderboardUserDataExchange>();
    table[SFSCommand::GET_VEHICLE] = ExchangeClassOf<GetVehicleExchange>();
    // Details are fetched by a separate command per content kind. Homes have two, one for a home
    // and one for the selected home, and they are not interchangeable.
    table[SFSCommand::GET_PREFAB_DETAILS] = ExchangeClassOf<GetPrefabDetailsExchange>();
    table[SFSCommand::GET_VEHICLE_DETAILS] = ExchangeClassOf<GetVehicleDetailsExchange>();
    table[SFSCommand::GET_LEVEL_DETAILS] = ExchangeClassOf<GetLevelDetailsExchange>();
    table[SFSCommand::GET_PET_DETAILS] = ExchangeClassOf<GetPetDetailsExchange>();
    table[SFSCommand::GET_PHOTO_DETAILS] = ExchangeClassOf<GetPhotoDetailsExchange>();
    table[SFSCommand::GET_HOME_DETAILS] = ExchangeClassOf<GetHomeDetailsExchange>();
    table[SFSCommand::GET_SELECTED_HOME_DETAILS] = ExchangeClassOf<GetSelectedHomeDetailsExchange>();
    table[SFSCommand::GET_BLOCK_PAINTING_DETAILS] = ExchangeClassOf<GetBlockPaintingDetailsExchange>();
    table[SFSCommand::GET_PREFAB_CHUNK_DATA] = ExchangeClassOf<GetPrefabChunkDataExchange>();
    table[SFSCommand::SHARE_CONTENT] = ExchangeClassOf<ShareContentSend>();
    table[SFSCommand::SHARE_CONTENT_CREATED] = ExchangeClassOf<ShareContentCreatedSend>();
    table[SFSCommand::GET_RECOMMENDED_GAME_CONTENT] = ExchangeClassOf<GetRecommendedGameContentExchange>();
    table[SFSCommand::GET_LEADERBOARD_TOP_USER] = ExchangeClassOf<GetLeaderboardTopUserExchange>();
    table[SFSCommand::GET_HIGHLIGHTED_TOP_USERS] = ExchangeClassOf<GetHighlightedTopUsersExchange>();
    table[SFSCommand::GET_HIGHLIGHTED_USER_CONTENT] = ExchangeClassOf<GetHighlightedUserContentExchange>();
    table[SFSCommand::GET_LATEST_USER_CONTENT] = ExchangeClassOf<GetUserLatestContentExchange>();
    table[SFSCommand::GET_FEATURED_ARENA] = ExchangeClassOf<GetFeaturedArenaExchange>();
    // These three complete the quest commands, whose data query is bound in the single-instance
    // table.
    table[SFSCommand::UPDATE_QUEST] = ExchangeClassOf<QuestUpdateExchange>();
    table[SFSCommand::CLAIM_QUEST] = ExchangeClassOf<QuestClaimExchange>();
    table[SFSCommand::SKIP_QUEST] = ExchangeClassOf<QuestSkipExchange>();
    table[SFSCommand::MODERATION_VALIDATE_CHAT_TEXT] = ExchangeClassOf<ModerationValidateChatTextExchange>();
}

// Binds the pushes this connection listens for. A receiver class differs from a request class in
// its constructor, which must take the command string and the callback, and it must derive from
// BaseReceiver.
void SFSCommandMapPersistent::MapReceiverCommands(ReceiverClassTable& table) {
    // Here the base call has a visible effect: it binds PLAYER_VARIABLES to UserVariablesReceiver.
    // Without it this connection would have no class for that push.
    SFSCommandMapBase::MapReceiverCommands(table);
    // With distinct command strings, an empty table ends up with seven receivers: the one from the
    // base and the six below.
    table[SFSCommand::MODERATION_CONTENT_DELETED] = ReceiverClassOf<ModerationContentDeletedReceive>();
    table[SFSCommand::MODERATION_USER_BEHAVIOR_CHANGED] = ReceiverClassOf<ModerationUserBehaviorChangedReceive>();
    table[SFSCommand::USER_PERMISSIONS_CHANGED] = ReceiverClassOf<UserGamePermissionsChangedReceive>();
    table[SFSCommand::PURCHASE_ASYNC_PROCESS] = ReceiverClassOf<AsyncPurchaseReceive>();
    table[SFSCommand::SERVER_TO_CLIENT_ACTION] = ReceiverClassOf<ServerToClientActionReceive>();
    table[SFSCommand::DISCONNECT_WITH_REASON] = ReceiverClassOf<DisconnectWithReasonReceive>();
}

}  // namespace tl
