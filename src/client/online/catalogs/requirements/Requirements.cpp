/*
 * Decides whether the player or the running edition meets a catalogue rule.
 * `BaseRequirement::Validate` asks the virtual `GetCurrentValue` and `NeededValue` for two numbers
 * and hands them with `pOperator` to `Compare`; the version, country, platform and browser kinds
 * decide in their own `Validate`. `SetNeededValue` has to run first for kinds that keep a number
 * from the rule text, as they otherwise compare with 0. Player values are read afresh at each
 * test, so the same object can give another result after a login or a level gain.
 */
#include "client/online/catalogs/requirements/Requirements.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "base/Log.h"
#include "base/NotBuiltYet.h"
#include "base/Numbers.h"
#include "client/config/OSConfig.h"
#include "client/config/Version.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/UserContentCollection.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/online/models/progress/MiningUserModel.h"
#include "client/online/models/progress/VipModel.h"
#include "client/utils/Utils.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"

namespace tl {

namespace {

// Content groups of the players' creations that the quantity rules count.
constexpr int32_t CONTENT_GROUP_VEHICLE_PREFAB = 1;
constexpr int32_t CONTENT_GROUP_LEVEL_PREFAB = 2;
constexpr int32_t CONTENT_GROUP_LEVEL = 3;

// Before login there is no player: every value reads as the empty state.
UserModel* SignedInUser() {
    // The pointer is borrowed from the global reference, so use it within the call and don't store
    // it.
    return GameModels::pUser.get();
}

// Shared by the level, pet level, depth and member year kinds, so that they read the same rule
// text as the same whole number.
int32_t ReadRuleInteger(std::string_view text) {
    return ToInt32(catalog::ParseNumberText(text));
}

}  // namespace

// Not-a-number makes every ordering and equality test false. A kind that overrides neither value
// thus fails under the default "=", and passes only with "!=", "=!" or an operator unknown to
// `Compare`.
double BaseRequirement::GetCurrentValue() const {
    return std::nan("");
}

double BaseRequirement::NeededValue() const {
    return std::nan("");
}

// Reached by kinds that don't override it; `toString` is virtual, so the warning names the
// concrete kind. Kinds with a fixed needed value override this with an empty body and stay silent.
void BaseRequirement::SetNeededValue(std::string_view text) {
    LogWarn("{} takes no value; \"{}\" is ignored", toString(), text);
}

bool BaseRequirement::Validate(const Value* /*params*/) {
    return Compare(GetCurrentValue(), pOperator, NeededValue());
}

std::string BaseRequirement::toString() const {
    return "Requirement";
}

// Operators match as whole text, with both spellings of a two-sign operator accepted: `Compare(5,
// "=>", 5)` is true, `Compare(5, "<", 5)` is false. A space around the operator would make it
// unknown, and so passing.
bool BaseRequirement::Compare(double current, std::string_view operatorText, double needed) {
    if (operatorText == OPERATOR_GREATER_EQUAL_TO || operatorText == OPERATOR_EQUAL_GREATER_TO) {
        return current >= needed;
    }
    if (operatorText == OPERATOR_EQUAL_TO || operatorText == OPERATOR_EQUAL_EQUAL_TO) {
        // Exact equality works here because needed values from rule texts are kept as `int32_t`,
        // which a double holds without rounding.
        return current == needed;
    }
    if (operatorText == OPERATOR_LESS_EQUAL_THAN || operatorText == OPERATOR_EQUAL_LESS_THAN) {
        return current <= needed;
    }
    if (operatorText == OPERATOR_LESS_THAN) {
        return current < needed;
    }
    if (operatorText == OPERATOR_NOT_EQUAL || operatorText == OPERATOR_EQUAL_NOT) {
        return current != needed;
    }
    // Rule texts rely on every other operator (">" among them) passing.
    return true;
}

// Without a player the level is 0, so a rule "< 5" passes before login while ">= 5" fails.
double RequirementUserLevel::GetCurrentValue() const {
    const UserModel* user = SignedInUser();
    return user ? user->Progression->Level : 0;
}

void RequirementUserLevel::SetNeededValue(std::string_view text) {
    mNeeded = ReadRuleInteger(text);
}

std::string RequirementUserLevel::toString() const {
    return fmt::format("Level {}", mNeeded);
}

double RequirementUserVip::GetCurrentValue() const {
    const UserModel* user = SignedInUser();
    return user && user->Vip->IsVip() ? 1 : 0;
}

// Reads the same number as the VIP kind; only the needed value 0 turns the meaning round. Without
// a player 0 equals 0, so this kind passes under "=" where the VIP kind, needing 1, fails.
double RequirementUserNonVip::GetCurrentValue() const {
    const UserModel* user = SignedInUser();
    return user && user->Vip->IsVip() ? 1 : 0;
}

double RequirementUserModerator::GetCurrentValue() const {
    const UserModel* user = SignedInUser();
    return user && user->IsModerator ? 1 : 0;
}

// The pet being edited comes first, even when another one is selected, so rules follow the pet on
// screen. `pEditor` must exist by the time this runs; content of another type makes the cast null
// and leads on to the selected pet.
double RequirementPetLevel::GetCurrentValue() const {
    if (const auto pet = As<UserPetValueObject>(UserSessionHelper::pEditor->pCurrentContent)) {
        return pet->Level;
    }
    const UserModel* user = SignedInUser();
    const Ref<UserPetValueObject> selected = user ? user->Session->Pet->selectedPet() : nullptr;
    return selected ? selected->Level : 0;
}

void RequirementPetLevel::SetNeededValue(std::string_view text) {
    mNeeded = ReadRuleInteger(text);
}

std::string RequirementPetLevel::toString() const {
    return fmt::format("Pet level {}", mNeeded);
}

double RequirementMiningDepth::GetCurrentValue() const {
    const UserModel* user = SignedInUser();
    return user ? user->MiningData->GetDeepestMined() : 0;
}

void RequirementMiningDepth::SetNeededValue(std::string_view text) {
    mNeeded = ReadRuleInteger(text);
}

std::string RequirementMiningDepth::toString() const {
    return fmt::format("Depth {}", mNeeded);
}

double RequirementMemberYear::GetCurrentValue() const {
    const UserModel* user = SignedInUser();
    if (!user) {
        // Year 0 lies before any real one: before login a rule "<= 2017" passes and ">= 2017"
        // fails.
        return 0;
    }
    constexpr int64_t MILLISECONDS_PER_SECOND = 1000;
    constexpr int CALENDAR_YEAR_BASE = 1900;
    // `JoinTime` counts milliseconds and `time_t` seconds: 1500000000000 becomes 1500000000, whose
    // `tm_year` of 117 plus 1900 gives 2017.
    const std::time_t joined = static_cast<std::time_t>(user->JoinTime / MILLISECONDS_PER_SECOND);
    std::tm local{};
    // Fills the caller's own struct instead of the static one that `localtime` shares. A join
    // close to New Year can fall into either year, depending on the device's zone.
    localtime_r(&joined, &local);
    return local.tm_year + CALENDAR_YEAR_BASE;
}

void RequirementMemberYear::SetNeededValue(std::string_view text) {
    mNeeded = ReadRuleInteger(text);
}

std::string RequirementMemberYear::toString() const {
    return fmt::format("Member year {}", mNeeded);
}

double RequirementGameVersionMin::GetCurrentValue() const {
    return Version::GameVersionInt;
}

// Both version kinds convert with the same helper, which keeps their bounds on one scale.
void RequirementGameVersionMin::SetNeededValue(std::string_view text) {
    mNeeded = Utils::ToGameVersionInt(text);
}

// The bound itself passes. With no value set the bound is 0, which any positive version reaches.
bool RequirementGameVersionMin::Validate(const Value* /*params*/) {
    return GetCurrentValue() >= mNeeded;
}

std::string RequirementGameVersionMin::toString() const {
    return fmt::format("Version from {}", mNeeded);
}

double RequirementGameVersionMax::GetCurrentValue() const {
    return Version::GameVersionInt;
}

void RequirementGameVersionMax::SetNeededValue(std::string_view text) {
    mNeeded = Utils::ToGameVersionInt(text);
}

// Also inclusive, but an unset bound of 0 works the other way: any positive version exceeds it and
// fails.
bool RequirementGameVersionMax::Validate(const Value* /*params*/) {
    return GetCurrentValue() <= mNeeded;
}

std::string RequirementGameVersionMax::toString() const {
    return fmt::format("Version up to {}", mNeeded);
}

// Reads both numbers again for the text, for example "3/10", or "0/0" without a player.
std::string RequirementContentQuantity::toString() const {
    return fmt::format("{}/{}", GetCurrentValue(), NeededValue());
}

// With the "<" set by the base constructor, 9 of 10 passes and 10 of 10 fails. Before login 0 < 0
// is false, so creation stays closed.
double RequirementArenaQuantity::GetCurrentValue() const {
    const UserModel* user = SignedInUser();
    return user ? user->Content->GetCreatedContentCountOf(CONTENT_GROUP_LEVEL) : 0;
}

double RequirementArenaQuantity::NeededValue() const {
    const UserModel* user = SignedInUser();
    return user ? user->Progression->GetMaxArenas() : 0;
}

// Takes the total of the vehicle list, whereas the other three quantity kinds count a content
// group.
double RequirementVehicleQuantity::GetCurrentValue() const {
    const UserModel* user = SignedInUser();
    return user ? user->Content->Vehicles->GetTotal() : 0;
}

double RequirementVehicleQuantity::NeededValue() const {
    const UserModel* user = SignedInUser();
    return user ? user->Progression->GetMaxVehicles() : 0;
}

double RequirementRobotPartQuantity::GetCurrentValue() const {
    const UserModel* user = SignedInUser();
    return user ? user->Content->GetCreatedContentCountOf(CONTENT_GROUP_VEHICLE_PREFAB) : 0;
}

double RequirementRobotPartQuantity::NeededValue() const {
    const UserModel* user = SignedInUser();
    return user ? user->Progression->GetMaxRobotParts() : 0;
}

double RequirementPrefabQuantity::GetCurrentValue() const {
    const UserModel* user = SignedInUser();
    return user ? user->Content->GetCreatedContentCountOf(CONTENT_GROUP_LEVEL_PREFAB) : 0;
}

double RequirementPrefabQuantity::NeededValue() const {
    const UserModel* user = SignedInUser();
    return user ? user->Progression->GetMaxPrefabs() : 0;
}

bool RequirementUserInCountries::Validate(const Value* /*params*/) {
    // Tested before the player, so an unrestricted item passes even before login; with a list, an
    // unknown country fails.
    if (mCountries.empty()) {
        return true;
    }
    const UserModel* user = SignedInUser();
    if (!user || !user->Country) {
        return false;
    }
    return std::find(mCountries.begin(), mCountries.end(), *user->Country) != mCountries.end();
}

// Words match exactly, including case. An absent or unknown word fails, unlike an unknown operator
// in `Compare`, which passes.
bool RequirementPlatform::Validate(const Value* /*params*/) {
    if (!mPlatform) {
        return false;
    }
    if (*mPlatform == "Mobile") {
        return OSConfig::IsMobile();
    }
    if (*mPlatform == "Desktop-All") {
        // Covers every edition that isn't mobile, so it is decided by the mobile test alone and
        // not by `IsDesktop`.
        return !OSConfig::IsMobile();
    }
    if (*mPlatform == "Desktop") {
        return OSConfig::IsDesktop();
    }
    if (*mPlatform == "Desktop-Web") {
        return OSConfig::IsWeb();
    }
    return *mPlatform == "All";
}

bool RequirementNoWeb::Validate(const Value* /*params*/) {
    return !OSConfig::IsWeb();
}

}  // namespace tl
