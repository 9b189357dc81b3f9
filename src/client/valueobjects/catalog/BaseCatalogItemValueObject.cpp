/*
 * Turns one raw catalogue object into an item record and answers questions about its price, rules,
 * look and free properties. Loading copies the plain fields at once but keeps cost and rules as
 * raw text, which is parsed on first use and cached until the next load. The price, lock and
 * preview answers go through those cached collections, so a query may change the item and many of
 * them are not const. Free properties live in one ordered list that holds each value both as text
 * and as number. Previews and colours depend on the lock state, which is judged again on each
 * call.
 */
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Value.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/catalogs/requirements/RequirementCollection.h"
#include "client/online/catalogs/requirements/Requirements.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/utils/ItemTransactionData.h"
#include "client/utils/collections/KeyValueCollection.h"

namespace tl {

namespace {

constexpr std::string_view CURRENCY_SOFT = "soft";
constexpr std::string_view CURRENCY_HARD = "hard";
constexpr int PROPERTY_SLOTS = 5;

// Without a graphics context the answer is false, so the normal view id is used until one exists.
bool IsLowEndGraphicsCard() {
    const Ref<Context3DHandler>& context = ApplicationStateHandler::context;
    return context && context->information.isALowEndGraphicsCard;
}

// Reads the digits of one date field; false when there are none.
bool ReadField(std::string_view& text, int& value) {
    // At most four digits are taken, so the value can't pass 9999. A fifth digit stays in the text
    // and makes the caller's next separator or end check fail: "20245-01-01" reads 2024 and then
    // stops at the "5".
    std::size_t digits = 0;
    value = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9' && digits < 4) {
        value = value * 10 + (text[digits] - '0');
        ++digits;
    }
    text.remove_prefix(digits);
    return digits > 0;
}

// Takes exactly one character out of the given set. On failure the text is left as it was, which
// lets the caller use it for optional parts too.
bool SkipOne(std::string_view& text, std::string_view separators) {
    if (text.empty() || separators.find(text.front()) == std::string_view::npos) {
        return false;
    }
    text.remove_prefix(1);
    return true;
}

}  // namespace

const std::vector<uint32_t>& BaseCatalogItemValueObject::WHITE_COLOR() {
    static const std::vector<uint32_t> WHITE = {0xFFFFFF};
    return WHITE;
}

// Consumes the text from left to right, field by field, and gives up with NaN at the first part
// that doesn't fit. The time of day is required, but its seconds are optional.
double BaseCatalogItemValueObject::ParseReleaseDate(std::string_view text) {
    constexpr double NOT_A_DATE = std::numeric_limits<double>::quiet_NaN();
    constexpr std::string_view UTC_SUFFIX = " UTC";
    if (text.ends_with(UTC_SUFFIX)) {
        text.remove_suffix(UTC_SUFFIX.size());
    }
    int first = 0;
    int second = 0;
    int third = 0;
    // Keeps the whole date, because the reads below eat the text and the position of the first
    // separator is needed afterwards.
    const std::string_view start = text;
    // The three fields are read before their meaning is known, since both date orders have the
    // same shape of number, separator, number, separator, number.
    if (!ReadField(text, first) || !SkipOne(text, "-/") || !ReadField(text, second) || !SkipOne(text, "-/") ||
        !ReadField(text, third)) {
        return NOT_A_DATE;
    }
    // "2024-05-01" or "2024/05/01" name the year first, "05/01/2024" names it last, month before day.
    const bool yearFirst = start.find_first_of("-/") == 4;
    const int year = yearFirst ? first : third;
    const int month = yearFirst ? second : first;
    const int day = yearFirst ? third : second;
    int hour = 0;
    int minute = 0;
    int second_of_minute = 0;
    if (!SkipOne(text, " T") || !ReadField(text, hour) || !SkipOne(text, ":") || !ReadField(text, minute)) {
        return NOT_A_DATE;
    }
    // With no second colon the seconds stay 0, so "12:30" is accepted. A colon with no digits
    // after it, as in "12:30:", is rejected.
    if (SkipOne(text, ":") && !ReadField(text, second_of_minute)) {
        return NOT_A_DATE;
    }
    // Text left over at this point, such as a zone other than the removed suffix, makes the whole
    // date invalid. The fields can't be negative, so hour, minute and second need only an upper
    // bound.
    if (!text.empty() || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 ||
        second_of_minute > 59) {
        return NOT_A_DATE;
    }
    constexpr int64_t SECONDS_PER_DAY = 86400;
    constexpr double MILLISECONDS_PER_SECOND = 1000;
    // For example, "1970-01-02 00:01" is 1 day and 1 minute, so 86400 + 60 = 86460 seconds,
    // returned as 86460000 milliseconds.
    const int64_t seconds =
        DaysFromCivil(year, month, day) * SECONDS_PER_DAY + hour * 3600 + minute * 60 + second_of_minute;
    return static_cast<double>(seconds) * MILLISECONDS_PER_SECOND;
}

// Keys read with a fallback are reset when missing, while those read inside an "if" keep what the
// item already held. Loading twice into the same item can therefore leave older values of the
// second kind in place.
void BaseCatalogItemValueObject::LoadFromObject(const Value& object) {
    using namespace catalog;
    Id = ReadText(object, "Id").value_or("");
    if (auto bundleId = ReadText(object, "BundleId")) {
        BundleId = std::move(*bundleId);
    }
    UniqueId = ReadInt(object, "UniqueId");
    Name = ReadText(object, "Name").value_or("");
    Type = ReadInt(object, "Type");
    Description = ReadText(object, "Description").value_or("");
    Craftable = ReadBool(object, "Craftable");
    Purchasable = ReadBool(object, "Purchasable");
    BuyCostRaw = ReadText(object, "BuyCost").value_or("");
    // The parsed cost and the two parsed rule sets must be dropped together with their raw texts,
    // or the getters would go on answering from the previous load. This also discards rules given
    // through SetBuyRules.
    mBuyCost = nullptr;
    BuyRulesRaw = ReadText(object, "BuyRules").value_or("");
    mBuyRules = nullptr;
    VisibilityRulesRaw = ReadText(object, "VisibilityRules").value_or("");
    mVisibilityRules = nullptr;
    ShopOrder = ReadInt(object, "ShopOrder");
    if (auto skeleton = ReadText(object, "SkeletonId")) {
        // The stored id carries the prefix, so "tank" in the catalogue becomes "skeleton.tank".
        SkeletonId = std::string(SKELETON_PREFIX) + *skeleton;
    }
    if (auto icon = ReadText(object, "GameplayIcon")) {
        GameplayIcon = std::move(*icon);
    }
    if (auto viewId = ReadText(object, "ViewId")) {
        mViewId = std::move(*viewId);
    }
    if (auto fallback = ReadText(object, "FallbackViewId")) {
        mFallbackViewId = std::move(*fallback);
    }
    if (auto suffix = ReadText(object, "SnapshotSuffix")) {
        SnapshotSuffix = std::move(*suffix);
    }
    if (auto group = ReadText(object, "AnimationGroupId")) {
        AnimationGroupId = std::move(*group);
    }
    Colorizable = ReadBool(object, "Colorizable");
    // White stands in only when the key is missing or isn't a list. An empty list is kept as an
    // empty list, and DefaultColorsCount then gives 0.
    if (const Value* colors = Find(object, "DefaultColors"); colors && IsList(*colors)) {
        std::vector<uint32_t> list;
        ForEachElement(*colors, [&list](const Value& color) { list.push_back(ToUint32(ToNumber(color))); });
        mDefaultColors = std::move(list);
    } else {
        mDefaultColors = WHITE_COLOR();
    }
    // A missing key gives an empty list, so the item simply has no tags. A present key takes
    // whatever the word reader returns, which can be no list at all.
    Tags = Has(object, "Tags") ? ReadWordList(object, "Tags") : std::optional<std::vector<std::string>>(std::in_place);
    if (auto releaseDate = ReadText(object, "ReleaseDate")) {
        ReleaseDate = ParseReleaseDate(*releaseDate);
    }
    // The present field value is passed as the fallback, so a missing key leaves the scale
    // unchanged. Rotate and PermanentStorage work the same way.
    PreviewScale = ReadNumber(object, "PreviewScale", PreviewScale);
    Rotate = ReadBool(object, "Rotate", Rotate);
    if (auto relatesTo = ReadText(object, "RelatesTo")) {
        RelatesTo = std::move(*relatesTo);
    }
    if (auto video = ReadText(object, "UnlockVideo")) {
        UnlockVideo = std::move(*video);
    }
    if (auto unlockText = ReadText(object, "UnlockText")) {
        UnlockText = std::move(*unlockText);
    }
    PermanentStorage = ReadBool(object, "PermanentStorage", PermanentStorage);
    // Starts a new list, so properties of an earlier load or set by hand don't survive.
    Properties.emplace();
    for (int slot = 1; slot <= PROPERTY_SLOTS; ++slot) {
        const std::string nameKey = fmt::format("Property_{}", slot);
        const Value* name = Find(object, nameKey);
        const Value* value = Find(object, nameKey + "_Value");
        // A slot counts only when both its name and its value are present, and skipped slots leave
        // no gap. With slots 1 and 3 filled, the list holds two entries, which
        // LocalizeWithProperties addresses as "{0}" and "{1}".
        if (name && value) {
            storeProperty(ToText(*name).value_or(""), ToText(*value).value_or(""), ToNumber(*value));
        }
    }
}

std::string BaseCatalogItemValueObject::GetViewIdOrFallbackViewId() const {
    if (!mFallbackViewId.empty() && IsLowEndGraphicsCard()) {
        return mFallbackViewId;
    }
    return ViewId();
}

// Parses the raw text on the first call only. A later change to BuyCostRaw has no effect until the
// item is loaded again.
const Ref<KeyValueCollection>& BaseCatalogItemValueObject::BuyCost() {
    if (!mBuyCost) {
        mBuyCost = KeyValueCollection::CreateFromString(BuyCostRaw, true);
    }
    return mBuyCost;
}

// Looks at the first cost entry alone. An item with no cost entries isn't free by this test, while
// one whose first entry is 0 is.
bool BaseCatalogItemValueObject::IsFreeItem() {
    const Ref<KeyValue> first = BuyCost()->GetFirstValue();
    return first && first->pValue <= 0;
}

bool BaseCatalogItemValueObject::IsHardCurrency() {
    return BuyCost()->GetValue(CURRENCY_HARD) > 0;
}

bool BaseCatalogItemValueObject::IsSoftCurrency() {
    return BuyCost()->GetValue(CURRENCY_SOFT) > 0;
}

// Tests for the currency keys, not for amounts as the two methods above do. An empty cost gives
// false, because there is nothing to pay with.
bool BaseCatalogItemValueObject::IsNonCurrencyCost() {
    const Ref<KeyValueCollection>& cost = BuyCost();
    return !cost->IsEmpty() && !cost->HasKey(CURRENCY_SOFT) && !cost->HasKey(CURRENCY_HARD);
}

// Returns the key of the first entry without checking what it is, so a cost that starts with
// "soft" gives "soft". Ask IsNonCurrencyCost first when that matters.
std::optional<std::string> BaseCatalogItemValueObject::GetNonCurrencyBuyCost() {
    const Ref<KeyValue> first = BuyCost()->GetFirstValue();
    return first ? std::optional<std::string>(first->pKey) : std::nullopt;
}

// An item without rule text uses the shared empty collection instead of parsing, so callers can
// query the result without testing for rules first.
const Ref<RequirementCollection>& BaseCatalogItemValueObject::BuyRules() {
    if (!mBuyRules) {
        mBuyRules =
            BuyRulesRaw.empty() ? RequirementCollection::EMPTY() : RequirementCollection::CreateFromObject(BuyRulesRaw);
    }
    return mBuyRules;
}

const Ref<RequirementCollection>& BaseCatalogItemValueObject::VisibilityRules() {
    if (!mVisibilityRules) {
        mVisibilityRules = VisibilityRulesRaw.empty() ? RequirementCollection::EMPTY()
                                                      : RequirementCollection::CreateFromObject(VisibilityRulesRaw);
    }
    return mVisibilityRules;
}

// Replaces the cached rules but not BuyRulesRaw. Passing null clears the cache, and the next
// BuyRules call builds the rules from the raw text again.
void BaseCatalogItemValueObject::SetBuyRules(Ref<RequirementCollection> rules) {
    mBuyRules = std::move(rules);
}

bool BaseCatalogItemValueObject::VisbilityCheck() {
    return VisibilityRules()->Validate();
}

// Items without a moderator rule pass. Only this one rule is validated, whatever else the buy
// rules demand.
bool BaseCatalogItemValueObject::ModeratorCheck() {
    const Ref<RequirementUserModerator> moderator = BuyRules()->GetConditionByClass<RequirementUserModerator>();
    return !moderator || moderator->Validate();
}

// Tells whether the item has a VIP rule, not whether the player meets it.
bool BaseCatalogItemValueObject::IsVip() {
    return BuyRules()->GetConditionByClass<RequirementUserVip>() != nullptr;
}

int32_t BaseCatalogItemValueObject::unlockLevel() {
    if (const auto level = BuyRules()->GetConditionByClass<RequirementUserLevel>()) {
        return ToInt32(level->NeededValue());
    }
    if (const auto petLevel = BuyRules()->GetConditionByClass<RequirementPetLevel>()) {
        return ToInt32(petLevel->NeededValue());
    }
    return 0;
}

// A pet-level rule decides alone and is checked before ownership, so owning the item doesn't lift
// it. A user-level rule is ignored once the player owns the item. An item with neither rule is
// never locked here.
bool BaseCatalogItemValueObject::IsLevelLocked() {
    if (const auto petLevel = BuyRules()->GetConditionByClass<RequirementPetLevel>()) {
        return !petLevel->Validate();
    }
    if (GameModels::PlayerOwns(Id)) {
        return false;
    }
    if (const auto level = BuyRules()->GetConditionByClass<RequirementUserLevel>()) {
        return !level->Validate();
    }
    return false;
}

bool BaseCatalogItemValueObject::HasUserLevelLocked() {
    return BuyRules()->GetConditionByClass<RequirementUserLevel>() != nullptr;
}

bool BaseCatalogItemValueObject::HasTag(std::string_view tag) const {
    return Tags && std::find(Tags->begin(), Tags->end(), tag) != Tags->end();
}

// The pointer leads into the property list, so it is valid only until a property is added or the
// list is replaced.
const BaseCatalogItemValueObject::Property* BaseCatalogItemValueObject::findProperty(std::string_view name) const {
    if (!Properties) {
        return nullptr;
    }
    const auto found = std::find_if(Properties->begin(), Properties->end(),
                                    [name](const Property& property) { return property.name == name; });
    return found == Properties->end() ? nullptr : &*found;
}

// Names are unique in the list. A known name is overwritten where it stands, which keeps its
// placeholder number in LocalizeWithProperties, and a new name goes to the end.
void BaseCatalogItemValueObject::storeProperty(std::string_view name, std::string text, double number) {
    if (!Properties) {
        Properties.emplace();
    }
    for (Property& property : *Properties) {
        if (property.name == name) {
            property.text = std::move(text);
            property.number = number;
            return;
        }
    }
    Properties->push_back({std::string(name), std::move(text), number});
}

bool BaseCatalogItemValueObject::HasProperty(std::string_view name) const {
    return findProperty(name) != nullptr;
}

bool BaseCatalogItemValueObject::GetPropertyAsBoolean(std::string_view name) const {
    const Property* property = findProperty(name);
    // Only the exact text "TRUE" counts. "true", "1" and a missing property all give false.
    return property && property->text == "TRUE";
}

// A missing property reads as 0, just like a stored 0; HasProperty tells the two apart.
int32_t BaseCatalogItemValueObject::GetPropertyAsInt(std::string_view name) const {
    const Property* property = findProperty(name);
    return property ? ToInt32(property->number) : 0;
}

double BaseCatalogItemValueObject::GetPropertyAsNumber(std::string_view name) const {
    const Property* property = findProperty(name);
    return property ? property->number : 0;
}

std::optional<std::string> BaseCatalogItemValueObject::GetPropertyAsString(std::string_view name) const {
    const Property* property = findProperty(name);
    return property ? std::optional<std::string>(property->text) : std::nullopt;
}

void BaseCatalogItemValueObject::SetPropertyAsInt(std::string_view name, int32_t value) {
    storeProperty(name, NumberToText(value), value);
}

void BaseCatalogItemValueObject::SetPropertyAsNumber(std::string_view name, double value) {
    storeProperty(name, NumberToText(value), value);
}

void BaseCatalogItemValueObject::SetPropertyAsString(std::string_view name, std::string value) {
    // The number must be parsed before the text is moved into the store on the next line, because
    // the moved-from string no longer has a dependable content.
    const double number = catalog::ParseNumberText(value);
    storeProperty(name, std::move(value), number);
}

std::string BaseCatalogItemValueObject::LocalizeWithProperties(std::string text) const {
    if (!Properties) {
        return text;
    }
    int counter = 0;
    for (const Property& property : *Properties) {
        // In the format string the doubled braces are literal ones and the inner pair takes the
        // counter, so counter 0 searches for "{0}". With the values "5" and "2", "Hits {0} in
        // {1}s" becomes "Hits 5 in 2s".
        text = Text::ReplaceFirst(text, fmt::format("{{{}}}", counter), property.text);
        ++counter;
    }
    return text;
}

// The silhouette suffix comes last, after any snapshot suffix: "tank" with "_red" becomes
// "tank_red_silhouette". It needs an item type that asks for silhouettes and a level lock, and the
// caller can switch it off.
std::string BaseCatalogItemValueObject::GetPreviewViewId(bool bypassSilhouette) {
    std::string previewId = GetRawPreviewViewId();
    if (!bypassSilhouette && MustApplySilhouette() && IsLevelLocked()) {
        previewId += SILHOUETTE_SUFFIX;
    }
    return previewId;
}

std::string BaseCatalogItemValueObject::GetRawPreviewViewId() {
    std::string previewId = OnGetPreviewViewId();
    // An empty id stays empty, so the suffix alone never passes for a preview id. The base hook
    // returns empty, and typed items supply the id.
    if (!previewId.empty() && !SnapshotSuffix.empty()) {
        previewId += SnapshotSuffix;
    }
    return previewId;
}

uint32_t BaseCatalogItemValueObject::GetBackgroundColor() {
    return IsLevelLocked() ? LOCKED_BACKGROUND_COLOR : mBackgroundColor;
}

uint32_t BaseCatalogItemValueObject::GetLightColor() {
    return IsLevelLocked() ? LOCKED_LIGHT_COLOR : mLightColor;
}

int32_t BaseCatalogItemValueObject::DefaultColorsCount() const {
    return mDefaultColors ? static_cast<int32_t>(mDefaultColors->size()) : 0;
}

int32_t BaseCatalogItemValueObject::InventoryType() const {
    return PermanentStorage ? InventoryModel::TYPE_PERMANENT : InventoryModel::TYPE_SESSION;
}

// One result object is created per item and filled anew on each call. A reference kept from an
// earlier call therefore shows the latest verdict, not the one it was fetched for.
const Ref<ItemTransactionData>&
BaseCatalogItemValueObject::GetTransactionData(const Ref<UserContentValueObject>& extraData) {
    if (!mCatalogItemTransactionData) {
        mCatalogItemTransactionData = New<ItemTransactionData>();
    }
    mCatalogItemTransactionData->Process(Ref<BaseCatalogItemValueObject>(this), extraData);
    return mCatalogItemTransactionData;
}

}  // namespace tl
