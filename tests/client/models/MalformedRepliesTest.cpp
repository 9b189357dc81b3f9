/*
 * Feeds empty, wrongly typed and truncated data to the code that reads the player's replies and
 * pushes, and checks that it neither throws nor loses the readable part. One table of keys, one of
 * values and one of readers are combined, so that each reader meets each value both at the top
 * level and inside array elements. The later tests look at single formats: the settings bytes, the
 * conversion of their entries and the pet colours. A new reader or key has to be added to its
 * table to take part.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PlayerTestSupport.h"
#include "client/online/connections/sfs/parser/UserContentParser.h"
#include "client/online/models/content/CreateRateModel.h"
#include "client/online/models/content/PhotoUserModel.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "client/online/models/progress/ArcaneCrystalsModel.h"
#include "client/online/models/progress/CollectsModel.h"
#include "client/online/models/progress/FreeGiftsModel.h"
#include "client/online/models/progress/ParkourUserModel.h"
#include "client/online/models/progress/TutorialModel.h"
#include "client/online/models/progress/UserEffectsModel.h"
#include "client/online/models/progress/VideoAdsModel.h"
#include "client/online/models/progress/VipModel.h"
#include "client/online/models/progress/WeeklyWinnersModel.h"
#include "client/online/models/progress/WheelModel.h"
#include "client/online/models/progress/XpGiftModel.h"
#include "client/online/models/room/GameModePetData.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/game/GameUserRecordData.h"
#include "client/valueobjects/game/GameUserRecordDataCollection.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "protocol/WireValue.h"

namespace tl {
namespace {

// Every key that a reader of the player's data takes, at the top level or inside its elements.
const char* const READ_KEYS[] = {
    "i",    "mi",   "id",   "co",   "euid", "go",  "uo",  "c",   "usv",  "wh",   "n",    "v",   "b",   "t",
    "crsl", "crrl", "crcl", "crhb", "crcs", "pa",  "xpt", "cg",  "vau",  "vapl", "vaul", "otc", "gm",  "x",
    "y",    "z",    "pe",   "u",    "s",    "e",   "hr",  "hsw", "hswc", "hswr", "hsws", "ts",  "pla", "plt",
    "hcl",  "hcp",  "hcv",  "hcr",  "hch",  "lv",  "vl",  "l",   "h",    "cl",   "cc",   "ha",  "uvr", "ct",
    "ci",   "aid",  "d",    "hp",   "sh",   "mhp", "k",   "pxz", "dxz",  "pdy",  "vid",  "st",  "ps",  "srid",
    "vd",   "mo",   "ac",   "pid",  "m",    "xp",  "atb", "db",  "pb",   "pi",   "an",   "al",  "sr",  "lp",
    "lww",  "f",    "r",    "cn",   "cv",   "cm",  "mc",  "pm",  "f",
};

// Pairs a value with the label that failure messages print, since the value alone would not show
// which case broke a reader.
struct HostileValue {
    const char* what;
    WireValue value;
};

std::vector<HostileValue> HostileValues() {
    WireObject nested;
    nested.putText("x", "not a number");
    // The entries break different assumptions. INT64_MIN does not fit in 32 bits and has no
    // positive counterpart, NaN compares false even with itself, and the arrays are of the right
    // kind but hold elements of the wrong one.
    return {
        {"null", WireValue()},
        {"bool", WireValue::Bool(true)},
        {"negative byte", WireValue::Byte(-1)},
        {"huge long", WireValue::Long(INT64_MIN)},
        {"NaN", WireValue::Double(std::numeric_limits<double>::quiet_NaN())},
        {"text", WireValue::Text("{not json")},
        {"bytes", WireValue::FromBytes(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x7F})},
        {"array of numbers", WireValue::FromArray({WireValue::Int(-5), WireValue::Text("x")})},
        {"array of arrays", WireValue::FromArray({WireValue::FromArray({WireValue::Int(1)})})},
        {"object", WireValue::FromObject(nested)},
        {"array of objects", WireValue::FromArray({WireValue::FromObject(nested), WireValue()})},
    };
}

// Every entry point that reads a reply or a push of the player's data.
std::vector<std::pair<const char*, std::function<void(const WireObject&)>>> Readers(const Ref<UserModel>& user) {
    // The model lambdas capture user by value, so they keep their own reference to it. The last
    // ones capture nothing, because they call static parsers or go through the global GameModels.
    return {
        {"inventory",
         [user](const WireObject& reply) {
             user->Inventory->FillWith(reply);
         }},
        {"purchase",
         [user](const WireObject& reply) {
             user->Inventory->AddFromPurchase(reply);
         }},
        {"settings",
         [user](const WireObject& reply) {
             user->Settings->FillWith(reply);
         }},
        {"wheel",
         [user](const WireObject& reply) {
             user->Wheel->FillWith(reply);
         }},
        {"create and rate",
         [user](const WireObject& reply) {
             user->CreateRate->FillWith(reply);
         }},
        {"photos",
         [user](const WireObject& reply) {
             user->PhotoData->FillWith(reply);
         }},
        {"xp gifts",
         [user](const WireObject& reply) {
             user->XpGift->FillWith(reply);
         }},
        {"free gifts",
         [user](const WireObject& reply) {
             user->FreeGifts->FillWith(reply);
         }},
        {"adverts",
         [user](const WireObject& reply) {
             user->VideoAds->FillWith(reply);
         }},
        {"crystals",
         [user](const WireObject& reply) {
             user->ArcaneCrystals->FillWith(reply);
         }},
        {"effects",
         [user](const WireObject& reply) {
             user->UserEffects->FillWith(reply);
         }},
        {"weekly winners",
         [user](const WireObject& reply) {
             user->WeeklyWinners->FillWith(reply);
         }},
        {"tutorial",
         [user](const WireObject& reply) {
             user->Tutorial->FillWith(reply);
         }},
        {"parkour",
         [user](const WireObject& reply) {
             user->ParkourData->FillWith(reply);
         }},
        {"content counts",
         [user](const WireObject& reply) {
             user->Content->FillWith(reply);
         }},
        {"collects",
         [user](const WireObject& reply) {
             user->Collects->FillWith(reply);
         }},
        {"has collects",
         [user](const WireObject& reply) {
             user->Collects->FillHasAny(reply);
         }},
        {"unclaimed VIP items",
         [user](const WireObject& reply) {
             user->Vip->FillWith(reply);
         }},
        {"participant",
         [](const WireObject& reply) {
             GameModeUserData::FromSFSObject(reply);
         }},
        {"pet participant",
         [](const WireObject& reply) {
             GameModePetData::FromSFSObject(reply);
         }},
        {"record row",
         [](const WireObject& reply) {
             GameUserRecordData::FromSfsObject(reply, "k");
         }},
        {"best times",
         [](const WireObject& reply) {
             GameUserRecordDataCollection::FromSfsObject(reply);
         }},
        {"sanction push",
         [](const WireObject& reply) {
             GameModels::pTovrinCategorisation->FromSFSObject(reply);
         }},
        {"permissions push",
         [](const WireObject& reply) {
             GameModels::pPermissions->FromSFSObject(reply);
         }},
    };
}

TEST(MalformedReplies, EveryReaderTakesWronglyTypedAndMissingKeys) {
    test::PlayerWorld world;
    UserContentParser::Initialize();
    const auto readers = Readers(world.user);
    // The empty reply comes first, while the models are still fresh: a missing key has to be
    // tolerated without values left by an earlier reading.
    for (const auto& [name, read] : readers) {
        EXPECT_NO_THROW(read(WireObject())) << name << " with no keys";
    }
    for (const HostileValue& hostile : HostileValues()) {
        WireObject reply;
        // The same value goes under all the listed keys, so a reader meets it whichever of them it
        // asks for and whatever type it expects there.
        for (const char* key : READ_KEYS) {
            reply.put(key, hostile.value);
        }
        // The wrapper starts as the hostile reply, and then some keys are replaced by an array
        // with one object. Readers that loop over those arrays get past the container check and
        // meet the bad values in the element's own fields.
        WireObject wrapper = reply;
        // The same values one level down, where the readers expect elements.
        for (const char* key : {"i", "mi", "pe", "otc", "hsw", "uvr", "cc", "wh", "vau", "atb"}) {
            wrapper.putArray(key, {WireValue::FromObject(reply)});
        }
        for (const auto& [name, read] : readers) {
            // The world is shared by all values and readers, so each reading also runs on top of
            // whatever the earlier ones left in the models.
            EXPECT_NO_THROW(read(reply)) << name << " with " << hostile.what;
            EXPECT_NO_THROW(read(wrapper)) << name << " with elements of " << hostile.what;
        }
    }
    // Elements without a usable id have passed through both inventory readers by now. None of them
    // may have created a holding under the empty id.
    EXPECT_FALSE(world.user->Inventory->HasKey("")) << "an element without an id adds nothing";
}

TEST(MalformedReplies, SettingsBytesWithLengthsBeyondTheDataKeepTheWholeEntries) {
    test::PlayerWorld world;
    const Ref<SettingsModel>& settings = world.user->Settings;
    ByteArray bytes;
    const std::string name = "keyboardSetType";
    // An entry is a name length, the name, a value length and the value. This one is complete: 15
    // bytes of keyboardSetType, then one byte holding "1".
    bytes.writeInt(static_cast<int32_t>(name.size()));
    bytes.writeUTFBytes(name);
    bytes.writeInt(1);
    bytes.writeUTFBytes("1");
    // The largest 32-bit length claims far more than the six bytes that follow, and a negative one
    // is no length at all. Both must end the reading without undoing the entry before them.
    for (int32_t length : {0x7FFFFFFF, -8}) {
        ByteArray cut = bytes;
        // Writing happens at the current position, so it is moved to the end first. Otherwise the
        // broken entry could overwrite the complete one instead of following it.
        cut.setPosition(cut.length());
        cut.writeInt(length);
        cut.writeUTFBytes("simple");
        // Clean puts the defaults back, so a 1 left from the first length cannot satisfy the check
        // for the second.
        settings->Clean();
        settings->Load(cut.bytes());
        EXPECT_EQ(settings->KeyboardSetType, 1) << "a length of " << length;
        // The cut name must not be taken for a setting: SimpleVehicleCreator keeps its default of
        // true.
        EXPECT_TRUE(settings->SimpleVehicleCreator) << "a length of " << length;
    }
}

TEST(MalformedReplies, TheSettingsEntriesConvertAsTheirTableSays) {
    test::PlayerWorld world;
    const Ref<SettingsModel>& settings = world.user->Settings;
    struct SettingCase {
        const char* name;
        const char* value;
        bool simple;
        int32_t keyboard;
        int32_t controls;
    };
    // The defaults are true, 0 and 1, and each row changes at most one of them. The flag takes
    // "true" but reads "True" as false, so case matters. The text "azerty" gives keyboard 0, an
    // empty controls value leaves 1, and an unknown name changes nothing.
    for (const SettingCase& row :
         {SettingCase{"simpleVehicleCreator", "True", false, 0, 1},
          SettingCase{"simpleVehicleCreator", "true", true, 0, 1}, SettingCase{"keyboardSetType", "1", true, 1, 1},
          SettingCase{"keyboardSetType", "azerty", true, 0, 1}, SettingCase{"battleControlsType", "", true, 0, 1},
          SettingCase{"battleControlsType", "3", true, 0, 3}, SettingCase{"unknown", "7", true, 0, 1}}) {
        ByteArray bytes;
        // The length has to match the bytes written after it, so it is taken from the text. The
        // empty value is written as length 0 with no bytes behind it.
        bytes.writeInt(static_cast<int32_t>(std::string_view(row.name).size()));
        bytes.writeUTFBytes(row.name);
        bytes.writeInt(static_cast<int32_t>(std::string_view(row.value).size()));
        bytes.writeUTFBytes(row.value);
        // Each row starts from the defaults again; without this, the controls value 3 would still
        // be there when the unknown entry is checked.
        settings->Clean();
        settings->Load(bytes.bytes());
        EXPECT_EQ(settings->SimpleVehicleCreator, row.simple) << row.name << "=" << row.value;
        EXPECT_EQ(settings->KeyboardSetType, row.keyboard) << row.name << "=" << row.value;
        EXPECT_EQ(settings->MobileControlsType, row.controls) << row.name << "=" << row.value;
    }
}

TEST(MalformedReplies, PetColoursThatAreNotAColourListGiveNone) {
    WireObject pet;
    pet.putBytes("c", Bytes{1, 2, 3});
    pet.putInt("id", 8);
    // Three bytes do not form a colour list, and neither do none. Both give an absent list and not
    // an empty one, so callers have a single case to test for.
    EXPECT_EQ(GameModePetData::FromSFSObject(pet)->VO->Colors, std::nullopt);
    pet.putBytes("c", Bytes{});
    EXPECT_EQ(GameModePetData::FromSFSObject(pet)->VO->Colors, std::nullopt);
    // Unusable colours do not spoil the rest of the record: the id 8 is still read and becomes the
    // owner id.
    EXPECT_EQ(GameModePetData::FromSFSObject(pet)->GetOwnerId(), 8);
}

}  // namespace
}  // namespace tl
