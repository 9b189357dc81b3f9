/*
 * Checks how pet messages cross the wire in both directions: send classes turn a Value into keys
 * of a WireObject through FillParams, and receive classes turn such an object into values for a
 * callback through Apply. Receiver tests apply a push and then read what HandedValues collected;
 * one accessory test applies the sender's own output, so both sides must agree on keys and layout.
 * Some state outlives a single message: the one PetAction record that the action receivers share,
 * and the signed-in user in GameModels, which a fixture sets and clears.
 */
#include <gtest/gtest.h>

#include "base/ByteArray.h"
#include "base/Callback.h"
#include "client/online/connections/sfs/extension/pets/PetAction.h"
#include "client/online/connections/sfs/extension/pets/PetMessages.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/PetsModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/room/GameModePetData.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "protocol/WireValue.h"

namespace tl {
namespace {

/// Keeps what a receiver handed its callback.
struct HandedValues {
    std::vector<Value> values;

    // The callback keeps the address of this object, so the object must stay in place and outlive
    // each receiver that was given the callback. One object may serve several receivers, whose
    // values then stand in call order.
    ReceiverCallback callback() {
        return [this](const Value& value) {
            values.push_back(value);
        };
    }
};

// Experience and reward messages write to the user behind the static GameModels::pUser. A new user
// for each test keeps one test's pets and amounts out of the next one's counts.
class SignedInPetOwner : public ::testing::Test {
protected:
    void SetUp() override { GameModels::pUser = New<UserModel>(); }
    void TearDown() override { GameModels::pUser = nullptr; }
};

Value PositionArgs(double x, double y, double z, double lookX, double lookY, double lookZ) {
    return Value::MakeList({x, y, z, lookX, lookY, lookZ, true, false, true});
}

// Reads the record field by field, because order and width are what the reader depends on: float
// x, int y, float z, three ints for the look point and three flags, so 4 + 4 + 4 + 12 + 3 = 27
// bytes.
TEST(PetPositionSendTest, PacksTwentySevenBytesWithHeightsRoundedHalfUpAndLookPointsTruncated) {
    struct Case {
        double y;
        double lookX;
        double lookY;
        int32_t expectedY;
        int32_t expectedLookX;
        int32_t expectedLookY;
    };
    // Half up means floor(v + 0.5), below zero too: 10.5 gives 11, -10.5 gives -10, -10.6 gives
    // -11, and a look height of -0.5 gives 0. The look point's x is cut toward zero instead, so
    // -3.9 gives -3, where a floor would give -4.
    const Case cases[] = {
        {10.5, 3.9, 0.49, 11, 3, 0},
        {-10.5, -3.9, -0.5, -10, -3, 0},
        {-10.6, 0.2, 7.5, -11, 0, 8},
    };
    for (const Case& c : cases) {
        const Ref<PetPositionSend> request = New<PetPositionSend>();
        WireObject params;
        request->FillParams(params, PositionArgs(1.25, c.y, -2.5, c.lookX, c.lookY, -9.99));
        ByteArray bytes(params.getBytes(PetPositionSend::POSITION_DATA));
        ASSERT_EQ(bytes.length(), PetPositionSend::POSITION_SIZE);
        EXPECT_FLOAT_EQ(bytes.readFloat(), 1.25F);
        EXPECT_EQ(bytes.readInt(), c.expectedY) << c.y;
        EXPECT_FLOAT_EQ(bytes.readFloat(), -2.5F);
        EXPECT_EQ(bytes.readInt(), c.expectedLookX) << c.lookX;
        EXPECT_EQ(bytes.readInt(), c.expectedLookY) << c.lookY;
        EXPECT_EQ(bytes.readInt(), -9);
        EXPECT_TRUE(bytes.readBoolean());
        EXPECT_FALSE(bytes.readBoolean());
        EXPECT_TRUE(bytes.readBoolean());
    }
}

// One request fills two messages. A buffer kept between calls and not emptied would make the
// second message 54 bytes long, or make it start with the first one's x, 1 instead of 7.
TEST(PetPositionSendTest, ASecondSendDoesNotCarryTheBytesOfTheFirst) {
    const Ref<PetPositionSend> request = New<PetPositionSend>();
    WireObject first;
    request->FillParams(first, PositionArgs(1, 2, 3, 4, 5, 6));
    WireObject second;
    request->FillParams(second, PositionArgs(7, 8, 9, 10, 11, 12));
    ByteArray bytes(second.getBytes(PetPositionSend::POSITION_DATA));
    ASSERT_EQ(bytes.length(), PetPositionSend::POSITION_SIZE);
    EXPECT_FLOAT_EQ(bytes.readFloat(), 7.0F);
}

// WritePosition appends, so two calls leave two records back to back, matched to the ids by index.
// The receiver spreads them over one list per field, and pet 42 is found at index 1 of each.
TEST(PetPositionReceiveTest, UnpacksOneEntryPerPet) {
    ByteArray packed;
    PetPositionSend::WritePosition(packed, 1.5, 2, 3.5, 4, 5, 6, true, false, false);
    PetPositionSend::WritePosition(packed, -1.5, -2, -3.5, -4, -5, -6, false, true, true);
    WireObject push;
    push.putArray(PetPositionReceive::RESULT_IDS, {WireValue::Int(41), WireValue::Int(42)});
    push.putBytes(PetPositionReceive::RESULT_POSITIONS, packed.bytes());

    HandedValues handed;
    const Ref<PetPositionReceive> receiver = New<PetPositionReceive>("ps", handed.callback());
    receiver->Apply("ps", push);
    ASSERT_EQ(handed.values.size(), 1U);
    const Ref<PetPositionInfo> info = handed.values[0].asObjectOf<PetPositionInfo>();
    ASSERT_TRUE(info);
    ASSERT_EQ(info->pIds, (std::vector<int32_t>{41, 42}));
    EXPECT_DOUBLE_EQ(info->pPositionsX[1], -1.5);
    EXPECT_DOUBLE_EQ(info->pPositionsY[1], -2);
    EXPECT_DOUBLE_EQ(info->pPositionsZ[0], 3.5);
    EXPECT_EQ(info->pLookAtZ[1], -6);
    EXPECT_EQ(info->pMoving, (std::vector<bool>{true, false}));
    EXPECT_EQ(info->pTeleporting, (std::vector<bool>{false, true}));
}

// The packed bytes set the limit, not the id list: 28 bytes hold one whole 27-byte record and one
// byte over. The id without a position is dropped too, so an index into the ids stays valid for
// the positions.
TEST(PetPositionReceiveTest, MoreIdsThanPackedPositionsReadOnlyTheWholePositions) {
    ByteArray packed;
    PetPositionSend::WritePosition(packed, 1, 2, 3, 4, 5, 6, false, false, false);
    packed.writeByte(9);  // a cut-off second record
    WireObject push;
    push.putArray(PetPositionReceive::RESULT_IDS, {WireValue::Int(1), WireValue::Int(2)});
    push.putBytes(PetPositionReceive::RESULT_POSITIONS, packed.bytes());
    HandedValues handed;
    New<PetPositionReceive>("ps", handed.callback())->Apply("ps", push);
    ASSERT_EQ(handed.values.size(), 1U);
    EXPECT_EQ(handed.values[0].asObjectOf<PetPositionInfo>()->pIds.size(), 1U);
}

// The height 20.6 is rounded to 21 and written as both y and ly, so the look height 55 from the
// arguments is not sent. The other look values are truncated: 140.9 to 140 and 10.2 to 10.
TEST(PetFetchedSendTest, CarriesTheRoundedHeightAsTheLevelLookHeight) {
    WireObject params;
    New<PetFetchedSend>()->FillParams(params, Value::MakeList({5, 100.4, 20.6, 30, 140.9, 55, 10.2}));
    EXPECT_EQ(params.getInt("id"), 5);
    EXPECT_FLOAT_EQ(static_cast<float>(params.getDouble("x")), 100.4F);
    EXPECT_DOUBLE_EQ(params.getDouble("y"), 21.0);
    EXPECT_EQ(params.getInt("lx"), 140);
    EXPECT_EQ(params.getInt("ly"), 21);
    EXPECT_EQ(params.getInt("lz"), 10);
}

// Both receivers fill PetAction::INSTANCE and hand out that same reference, so after the second
// call both stored values show the abort. The empty abort push changes the action type and leaves
// the meeting's coordinates, which were truncated toward zero: 10.9 to 10 and -3.7 to -3.
TEST(PetActionTest, AnAbortAfterAMeetingKeepsTheMeetingPointAndPassesTheSharedRecord) {
    HandedValues handed;
    WireObject meeting;
    meeting.putFloat("x", 10.9F);
    meeting.putFloat("y", -3.7F);
    meeting.putFloat("z", 4.0F);
    meeting.putInt("lx", 11);
    meeting.putInt("ly", -3);
    meeting.putInt("lz", 5);
    New<PetMeetPetReceive>("mop", handed.callback())->Apply("mop", meeting);
    New<PetAbortActivityReceive>("apa", handed.callback())->Apply("apa", WireObject());

    ASSERT_EQ(handed.values.size(), 2U);
    EXPECT_EQ(handed.values[0].asObjectOf<PetAction>(), PetAction::INSTANCE);
    EXPECT_EQ(handed.values[1].asObjectOf<PetAction>(), PetAction::INSTANCE);
    const PetAction& action = *PetAction::INSTANCE;
    EXPECT_EQ(action.pActionType, PetAction::ACTION_FOLLOW_OWNER);
    EXPECT_EQ(action.pX, 10);
    EXPECT_EQ(action.pY, -3);
    EXPECT_EQ(action.pZ, 4);
    EXPECT_EQ(action.pLookZ, 5);
}

// An unknown activity id leaves pActivity null while the action type and the pet ids are still
// filled in, so a handler has to test pActivity before using it.
TEST(PetActionTest, AnActivityNamesItsPetsAndAnUnknownActivityAsNone) {
    HandedValues handed;
    WireObject push;
    push.putInt(PetActivityReceive::RESULT_ACTIVITY_ID, 987654);
    push.putArray(PetActivityReceive::RESULT_PET_IDS, {WireValue::Int(3), WireValue::Int(4)});
    New<PetActivityReceive>("ppa", handed.callback())->Apply("ppa", push);
    ASSERT_EQ(handed.values.size(), 1U);
    EXPECT_EQ(PetAction::INSTANCE->pActionType, PetAction::ACTION_DO_ACTIVITY);
    EXPECT_EQ(PetAction::INSTANCE->pPetIds, (std::vector<int32_t>{3, 4}));
    EXPECT_FALSE(PetAction::INSTANCE->pActivity);
}

// Makes one accessory per entry, with ids counting up from 500. An entry without a value leaves
// Colors unset, which is a different state from an empty colour list.
Ref<UserPetValueObject> PetWearing(std::vector<std::optional<std::vector<uint32_t>>> colors) {
    const Ref<UserPetValueObject> pet = New<UserPetValueObject>();
    pet->ContentId = 77;
    std::vector<Ref<BasePetAccessoryMeshValueObject>> accessories;
    int32_t uniqueId = 500;
    for (auto& accessoryColors : colors) {
        const Ref<BasePetAccessoryMeshValueObject> accessory = New<BasePetAccessoryMeshValueObject>();
        accessory->UniqueId = uniqueId++;
        accessory->Colors = std::move(accessoryColors);
        accessories.push_back(accessory);
    }
    pet->Accessories = std::move(accessories);
    return pet;
}

// One accessory has two colours and the other has none, so the receiver must learn how many belong
// to each and keep an absent list absent. 0xFF0000FF has its top bit set, which shows that colours
// beyond the signed 32-bit range survive.
TEST(PetChangedTest, AccessoriesAndTheirColoursTravelFromSenderToReceiver) {
    const Ref<UserPetValueObject> sent = PetWearing({std::vector<uint32_t>{0xFF0000FFU, 0x00FF00FFU}, std::nullopt});
    WireObject params;
    New<PetChangedSend>()->FillParams(params, Value(sent));

    HandedValues handed;
    New<PetChangedReceive>("chp", handed.callback())->Apply("chp", params);
    ASSERT_EQ(handed.values.size(), 1U);
    const Ref<UserPetValueObject> received = handed.values[0].asObjectOf<UserPetValueObject>();
    ASSERT_TRUE(received);
    // The receiver has to build a pet of its own; if it were the sender's object, the checks below
    // would pass without anything being read.
    EXPECT_NE(received, sent);
    EXPECT_EQ(received->ContentId, 77);
    ASSERT_EQ(received->Accessories->size(), 2U);
    EXPECT_EQ((*received->Accessories)[0]->UniqueId, 500);
    EXPECT_EQ((*received->Accessories)[0]->Colors, (std::vector<uint32_t>{0xFF0000FFU, 0x00FF00FFU}));
    EXPECT_EQ((*received->Accessories)[1]->UniqueId, 501);
    EXPECT_FALSE((*received->Accessories)[1]->Colors.has_value());
}

TEST(PetChangedTest, AColourCountAboveTheAccessoryListReadsOnlyItsAccessoriesAndMissingKeysMeanNone) {
    WireObject params;
    New<PetChangedSend>()->FillParams(params,
                                      Value(PetWearing({std::vector<uint32_t>{1U}, std::vector<uint32_t>{2U}})));
    // The copy names a single accessory, 600, but still carries the colour data of two. The
    // accessory list decides, so the second colour list is left unread.
    WireObject fewer = params;
    fewer.putArray(PetChangedSend::PARAM_ACCESSORIES, {WireValue::Int(600)});

    HandedValues handed;
    const Ref<PetChangedReceive> receiver = New<PetChangedReceive>("chp", handed.callback());
    receiver->Apply("chp", fewer);
    WireObject bare;
    bare.putInt(PetChangedSend::PARAM_PET_ID, 78);
    receiver->Apply("chp", bare);

    ASSERT_EQ(handed.values.size(), 2U);
    const Ref<UserPetValueObject> first = handed.values[0].asObjectOf<UserPetValueObject>();
    ASSERT_EQ(first->Accessories->size(), 1U);
    EXPECT_EQ((*first->Accessories)[0]->Colors, (std::vector<uint32_t>{1U}));
    const Ref<UserPetValueObject> second = handed.values[1].asObjectOf<UserPetValueObject>();
    EXPECT_EQ(second->ContentId, 78);
    EXPECT_TRUE(second->Accessories->empty());
}

// The first push has a level but no xp, so Level goes from 2 to 3 and Xp becomes -1. Pet 10 is not
// the user's: its push leaves the own pet alone and is still handed on, with false in the fourth
// place instead of true.
TEST_F(SignedInPetOwner, ExperienceIsStoredOnTheOwnPetAndAMissingValueAsMinusOne) {
    const Ref<UserPetValueObject> own = New<UserPetValueObject>();
    own->ContentId = 9;
    own->Level = 2;
    GameModels::pUser->Pets->AddOwnPet(own);

    HandedValues handed;
    const Ref<PetUpdateXpReceive> receiver = New<PetUpdateXpReceive>("upx", handed.callback());
    WireObject levelUp;
    levelUp.putInt("id", 9);
    levelUp.putInt("l", 3);
    receiver->Apply("upx", levelUp);
    WireObject stranger;
    stranger.putInt("id", 10);
    stranger.putInt("l", 8);
    stranger.putLong("xp", 1234);
    receiver->Apply("upx", stranger);

    EXPECT_EQ(own->Level, 3);
    EXPECT_DOUBLE_EQ(own->Xp, -1);
    ASSERT_EQ(handed.values.size(), 2U);
    EXPECT_EQ(handed.values[0].at(3).asBool(), true);
    EXPECT_EQ(handed.values[1].at(2).asNumber(), 1234);
    EXPECT_EQ(handed.values[1].at(3).asBool(), false);
}

// Level 5 is ignored and the pet keeps the 1 that a new value object starts with, so storing
// experience depends on having a callback.
TEST_F(SignedInPetOwner, WithoutACallbackAnExperiencePushChangesNothing) {
    const Ref<UserPetValueObject> own = New<UserPetValueObject>();
    own->ContentId = 9;
    GameModels::pUser->Pets->AddOwnPet(own);
    WireObject push;
    push.putInt("id", 9);
    push.putInt("l", 5);
    New<PetUpdateXpReceive>("upx")->Apply("upx", push);
    EXPECT_EQ(own->Level, 1);
}

// Unlike experience, rewards are booked with or without a callback. The same push of two treats
// goes through a silent receiver, a listening one and the exchange's response, so the amount is 3
// x 2 = 6 while the callback runs once.
TEST_F(SignedInPetOwner, CaringRewardsReachTheInventoryWhetherOrNotASceneListens) {
    WireObject push;
    push.putInt("id", 9);
    WireObject granted;
    granted.putText("id", "petTreat");
    granted.putInt("co", 2);
    push.putArray("mi", {WireValue::FromObject(granted)});
    New<PetNeedFulfilledReceive>("fn")->Apply("fn", push);
    HandedValues handed;
    New<PetNeedFulfilledReceive>("fn", handed.callback())->Apply("fn", push);
    New<PetAPetExchange>()->ProcessResponse(push);

    EXPECT_EQ(GameModels::pUser->Inventory->GetAmount("petTreat"), 6);
    ASSERT_EQ(handed.values.size(), 1U);
    EXPECT_EQ(handed.values[0].asInt(), 9);
}

TEST(PetMessagesTest, MoodAndDismissalHandTheirIds) {
    HandedValues handed;
    WireObject mood;
    mood.putInt("id", 12);
    mood.putByte("m", 4);
    New<PetMoodReceive>("pms", handed.callback())->Apply("pms", mood);
    WireObject gone;
    gone.putInt("cid", 13);
    New<PetDismissedReceive>("dip", handed.callback())->Apply("dip", gone);
    ASSERT_EQ(handed.values.size(), 2U);
    EXPECT_EQ(handed.values[0].at(0).asInt(), 12);
    EXPECT_EQ(handed.values[0].at(1).asInt(), 4);
    EXPECT_EQ(handed.values[1].asInt(), 13);
}

}  // namespace
}  // namespace tl
