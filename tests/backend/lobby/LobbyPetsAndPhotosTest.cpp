/*
 * Follows pets, photos, robots and prefabs from the command that creates them to the details,
 * pages and blobs that other players see. The tests create things through the lobby as one player,
 * then try to change them as the owner and as someone else, and reopen the store where a result
 * has to last. Items must be in the inventory before they are worn or used up, and several tests
 * depend on that order by first showing the refusal and then adding the item. Fixture constants
 * supply the prices, kinds and daily limits.
 */
#include "LobbyTestSupport.h"
#include "backend/lobby/UserContentHandlers.h"
#include "backend/store/CreationBlobs.h"

namespace tl::backend::test {
namespace {

// Its size of five returns as the length byte in the expected photo blob.
const Bytes PICTURE = {0x78, 0x9c, 1, 2, 3};

// The key is a parameter because commands name their id differently: "id" for a pet, "lid" for
// details and "phid" for deleting a photo.
WireObject ById(const char* key, int32_t id) {
    WireObject params;
    params.putInt(key, id);
    return params;
}

// Builds an update with accessory ids in "a" and their colours in "ac". The colour block starts
// with the number of accessories, followed by four bytes for each: five bytes for one, nine for
// two. The kind in "i" is fixed at 999, so a test can show that an update does not change the
// kind.
WireObject PetUpdate(int32_t id, const std::string& name, std::vector<int32_t> accessories, Bytes colours) {
    WireObject update;
    update.putInt("id", id);
    update.putText("n", name);
    update.putInt("m", 2);
    update.putInt("i", 999);
    WireValue::Array ids;
    for (int32_t accessory : accessories) {
        ids.push_back(WireValue::Int(accessory));
    }
    update.putArray("a", std::move(ids));
    update.putBytes("ac", std::move(colours));
    return update;
}

// An id of 0 saves a new photo, and another id updates that photo.
WireObject PhotoSave(int32_t id, const std::string& name, const Bytes& picture) {
    WireObject save;
    save.putInt("t", id);
    save.putText("n", name);
    save.putBytes("ph", picture);
    save.putInt("pdv", 1);
    save.putInt("f", 3);
    return save;
}

using LobbyPetsAndPhotosTest = LobbyFixture;

TEST_F(LobbyPetsAndPhotosTest, APetUpdateIsKeptForItsOwnerAloneAndItsAccessoriesReachItsDetailsAndBlob) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    const AccessClaims bob = SignedUp(202, "p-bob", "Bob");
    WireObject adoption;
    adoption.putInt("i", PET_KIND_REX);
    adoption.putText("n", "Rex");
    const int32_t petId = Ask(ann, "cp", adoption).getInt("id");
    // Both accessories are put in the inventory before the update, since a pet may wear only what
    // its owner holds.
    store->AddInventory(101, "accessory_hat", 1, START_MS);
    store->AddInventory(101, "accessory_bow", 1, START_MS);

    // Read by Bob, so a pet's details are open to players other than its owner.
    const WireObject adopted = Ask(bob, "pd", ById("id", petId));
    EXPECT_EQ(adopted.getInt("lid"), petId);
    EXPECT_FALSE(adopted.getBool("ha"));
    EXPECT_EQ(adopted.getInt("u"), 101);
    EXPECT_EQ(adopted.getInt("hr"), 3);

    // Two accessories, and the colour block naming two.
    const WireObject stored =
        Ask(ann, "up", PetUpdate(petId, "Rexy", {ACCESSORY_HAT, ACCESSORY_BOW}, {2, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(stored.getInt("id"), petId);
    // The update raises the version to 2.
    EXPECT_EQ(stored.getInt("v"), 2);
    // Three refusals with one error code: another player's pet, a colour block whose count does
    // not fit the list, and an empty name. The details read below show that none of them changed
    // the pet.
    EXPECT_EQ(Send(bob, "up", PetUpdate(petId, "Stolen", {}, {})).errorCode, LobbyService::ERROR_CONTENT_SAVE_FAILED);
    EXPECT_EQ(Send(ann, "up", PetUpdate(petId, "Rexy", {ACCESSORY_HAT}, {2})).errorCode,
              LobbyService::ERROR_CONTENT_SAVE_FAILED)
        << "colours for two accessories on one";
    EXPECT_EQ(Send(ann, "up", PetUpdate(petId, "", {}, {})).errorCode, LobbyService::ERROR_CONTENT_SAVE_FAILED);

    // Reopened before the reads, so the name and accessories have to come from storage.
    Reopen();
    const WireObject details = Ask(bob, "pd", ById("id", petId));
    EXPECT_EQ(details.getText("ln"), "Rexy");
    EXPECT_TRUE(details.getBool("ha"));
    EXPECT_EQ(details.getInt("m"), 2);
    EXPECT_EQ(details.getInt("i"), PET_KIND_REX) << "the kind chosen at the adoption stays";
    WireObject theirs = ById("ai", 101);
    theirs.putInt("s", 0);
    theirs.putInt("p", 10);
    const WireObject page = Ask(bob, "gup", theirs);
    EXPECT_EQ(page.getText("on"), "Ann");
    EXPECT_EQ(page.getText("g"), "de");
    ASSERT_EQ(page.getArray("d").size(), 1u);
    EXPECT_TRUE(page.getArray("d")[0].asObject().getBool("ha"));
    EXPECT_FALSE(page.getBool("n"));

    BackendContext context;
    // Filled after Reopen, so that the handler works on the store now in use.
    context.store = store.get();
    HttpRequest request;
    request.method = "GET";
    request.path = "/ugc/tessaloom/de/blob/pet/" + std::to_string(petId) + ".pet";
    // The handler is called directly with a context in which just the store is set, so serving a
    // pet's blob must need nothing more from it.
    HttpReply blob = UserContentHandlers::Blob(context, request);
    ASSERT_EQ(blob.status, HttpReply::STATUS_OK);
    Result<Bytes> inflated = ZlibInflate(Bytes(blob.body.begin(), blob.body.end()));
    ASSERT_TRUE(inflated);
    // Version 1, the accessories' tag, their count 2, then their ids.
    const Bytes& content = inflated.value();
    // Fatal, because begin() + 14 would run past the end of shorter content.
    ASSERT_GE(content.size(), 14u);
    // The first five bytes are the version and the tag. The count 2 and the ids take four bytes
    // each, lowest byte first, so the fourteenth byte is the first one of the second id: 31 is
    // followed by 32.
    EXPECT_EQ(Bytes(content.begin(), content.begin() + 14), (Bytes{1, 0, 0, 0, 0, 2, 0, 0, 0, 31, 0, 0, 0, 32}));
}

// The pages of pets show what the rooms have raised: the build menu lets only a pet of the accessories' level be
// dressed, and it takes the pet from the owner's page.
TEST_F(LobbyPetsAndPhotosTest, BothPagesOfPetsShowTheLevelAndExperienceThePetHasEarned) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    const AccessClaims bob = SignedUp(202, "p-bob", "Bob");
    WireObject adoption;
    adoption.putInt("i", PET_KIND_REX);
    adoption.putText("n", "Rex");
    const int32_t petId = Ask(ann, "cp", adoption).getInt("id");
    // This is a copy of the row, so the level and experience set on it reach the store only
    // through UpdateCreation.
    std::optional<CreationRow> pet = store->FindCreation(petId);
    ASSERT_TRUE(pet);
    pet->fields.putInt("l", 4);
    pet->fields.putLong("xp", 270);
    store->UpdateCreation(*pet);

    WireObject own;
    own.putInt("s", 0);
    own.putInt("p", 10);
    WireObject theirs = own;
    theirs.putInt("ai", 101);
    // Ann's own page and her page as Bob sees it come from different commands, but must show the
    // same entry.
    for (const WireObject& page : {Ask(ann, "gmp", own), Ask(bob, "gup", theirs)}) {
        ASSERT_EQ(page.getArray("d").size(), 1u);
        const WireObject& entry = page.getArray("d")[0].asObject();
        EXPECT_EQ(entry.getInt("lid"), petId);
        EXPECT_EQ(entry.getInt("l"), 4);
        EXPECT_EQ(entry.getLong("xp"), 270);
    }
}

TEST_F(LobbyPetsAndPhotosTest, APhotoIsStoredWithItsPictureAndOnlyItsOwnerUpdatesIt) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    const AccessClaims bob = SignedUp(202, "p-bob", "Bob");
    const WireObject saved = Ask(ann, "siph", PhotoSave(0, "Sunset", PICTURE));
    const int32_t photoId = saved.getInt("id");
    EXPECT_GT(photoId, 0);
    EXPECT_EQ(saved.getInt("v"), 1);
    EXPECT_EQ(saved.getLong("co"), START_MS);

    *now += 10;
    // The clock moved by ten before this update, which is why "mo" can be expected to grow
    // strictly.
    const WireObject updated = Ask(ann, "siph", PhotoSave(photoId, "Sunset again", PICTURE));
    EXPECT_EQ(updated.getInt("id"), photoId);
    EXPECT_EQ(updated.getInt("v"), 2);
    EXPECT_GT(updated.getLong("mo"), saved.getLong("mo"));
    EXPECT_EQ(Send(bob, "siph", PhotoSave(photoId, "Mine", PICTURE)).errorCode,
              LobbyService::ERROR_CONTENT_SAVE_FAILED);
    // A new photo without picture bytes is refused, even from a player who may save photos.
    EXPECT_EQ(Send(ann, "siph", PhotoSave(0, "Blank", {})).errorCode, LobbyService::ERROR_CONTENT_SAVE_FAILED);

    const WireObject details = Ask(bob, "nfph", ById("lid", photoId));
    // Still the owner's second name, so Bob's refused update left nothing behind.
    EXPECT_EQ(details.getText("ln"), "Sunset again");
    EXPECT_EQ(details.getText("cn"), "Ann");
    EXPECT_EQ(details.getInt("hr"), 3);
    std::optional<CreationRow> stored = store->FindCreation(photoId);
    ASSERT_TRUE(stored);
    Result<Bytes> inflated = ZlibInflate(CreationBlobs::Of(*stored));
    ASSERT_TRUE(inflated);
    // Version 1, the picture's tag and length, the picture, then the filter.
    Bytes expected = {1, 0, 0, 0, 0, static_cast<uint8_t>(PICTURE.size())};
    expected.insert(expected.end(), PICTURE.begin(), PICTURE.end());
    // The blob comes to 16 bytes: six up to and including the length, five of the picture and five
    // for the filter.
    expected.insert(expected.end(), {1, 0, 0, 0, 3});
    EXPECT_EQ(inflated.value(), expected);

    Send(ann, "dph", ById("phid", photoId));
    // A deleted photo can still be looked up, and its details say that it is deleted.
    EXPECT_TRUE(Ask(bob, "nfph", ById("lid", photoId)).getBool("del"));
}

// A new photo takes one of the day's allowance, then an extra photo held; a deleted photo gives none back, an update
// takes none, a VIP token allows more, and a new day starts afresh.
TEST_F(LobbyPetsAndPhotosTest, NewPhotosAreCountedAgainstTheDaysAllowanceAndThenTheExtraPhotosHeld) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    // Asks the lobby afresh at each call, so the number is the server's count and not one kept by
    // the test.
    const auto photosTaken = [&] {
        return Ask(ann, "gud").getInt("pa");
    };
    int32_t lastId = 0;
    for (int32_t photo = 0; photo < DAILY_PHOTOS; ++photo) {
        // The last id is kept for the deletion below, which must not lower the day's count.
        lastId = Ask(ann, "siph", PhotoSave(0, "Snap", PICTURE)).getInt("id");
    }
    EXPECT_EQ(photosTaken(), DAILY_PHOTOS);
    Send(ann, "dph", ById("phid", lastId));
    EXPECT_EQ(photosTaken(), DAILY_PHOTOS) << "deleting a photo gives none back";
    // The allowance is spent and no extra photo is held yet, so the refusal comes before the
    // inventory gets one.
    EXPECT_EQ(Send(ann, "siph", PhotoSave(0, "One more", PICTURE)).errorCode, LobbyService::ERROR_CONTENT_SAVE_FAILED);

    store->AddInventory(101, "extra_photos", 1, START_MS);
    const int32_t extra = Ask(ann, "siph", PhotoSave(0, "Extra", PICTURE)).getInt("id");
    EXPECT_GT(extra, 0);
    EXPECT_EQ(store->InventoryAmount(101, "extra_photos"), 0) << "the extra photo is used up";
    // The extra photo was paid for from the inventory, so the day's count does not rise above the
    // allowance.
    EXPECT_EQ(photosTaken(), DAILY_PHOTOS);
    // An update goes through although both the allowance and the extra are gone, while the new
    // photo on the next line is refused.
    Ask(ann, "siph", PhotoSave(extra, "Renamed", PICTURE));
    EXPECT_EQ(Send(ann, "siph", PhotoSave(0, "Again", PICTURE)).errorCode, LobbyService::ERROR_CONTENT_SAVE_FAILED);

    // A copy of Ann's claims with another tier: same account and same photos taken, so the larger
    // allowance alone lets the next one in.
    AccessClaims vip = ann;
    vip.vipTier = "gold";
    EXPECT_EQ(Send(vip, "siph", PhotoSave(0, "Golden", PICTURE)).errorCode, 0) << "a VIP's larger allowance";

    *now += 86'400'000;
    // The clock has moved by 86,400,000 ms, which is one day. The count must read 0 after a
    // restart too.
    Reopen();
    EXPECT_EQ(photosTaken(), 0) << "a new day";
    EXPECT_EQ(Send(ann, "siph", PhotoSave(0, "Morning", PICTURE)).errorCode, 0);
}

TEST_F(LobbyPetsAndPhotosTest, TheOwnRobotsItemBarPrefabUsesAndPaintings) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    const AccessClaims bob = SignedUp(202, "p-bob", "Bob");
    WireObject robot;
    robot.putInt("t", 0);
    robot.putBytes("d", {1});
    robot.putText("n", "Rolly");
    robot.putBytes("is", {5, 6, 7});
    const int32_t robotId = Ask(ann, "si", robot).getInt("y");
    const WireObject itemBar = Ask(ann, "gvcs", ById("vid", robotId));
    EXPECT_EQ(itemBar.getInt("vid"), robotId);
    EXPECT_EQ(itemBar.getBytes("is"), (Bytes{5, 6, 7}));
    EXPECT_EQ(Send(bob, "gvcs", ById("vid", robotId)).errorCode, LobbyService::ERROR_CONTENT_NOT_FOUND)
        << "another player's item bar";

    WireObject prefab;
    prefab.putInt("t", 0);
    prefab.putBytes("d", {2});
    prefab.putText("n", "Arch");
    prefab.putInt("g", 2);
    const int32_t prefabId = Ask(ann, "sisp", prefab).getInt("lid");
    WireObject details = ById("lid", prefabId);
    details.putInt("g", 2);
    // The statistic is missing, not 0, until the prefab is used for the first time.
    EXPECT_FALSE(Ask(bob, "nfs", details).getObject("st").containsKey("Uses"));
    Send(bob, "sp", ById("pid", prefabId));
    Send(bob, "sp", ById("pid", prefabId));
    // A robot's id sent as a used prefab. The prefab's count stays at 2, one for each of Bob's
    // earlier two sends.
    Send(bob, "sp", ById("pid", robotId));
    EXPECT_EQ(Ask(bob, "nfs", details).getObject("st").getInt("Uses"), 2);

    // The id exists and answers to "nfs", but through this command a prefab is reported as not
    // found.
    EXPECT_EQ(Send(bob, "nfbp", ById("lid", prefabId)).errorCode, LobbyService::ERROR_CONTENT_NOT_FOUND);
}

// An adoption that claims a level, experience and accessories that were never held starts as every new pet does.
TEST_F(LobbyPetsAndPhotosTest, AnAdoptedPetStartsAtTheFirstLevelWithNothingOnWhateverTheAdoptionClaims) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    WireObject adoption = PetUpdate(0, "Rex", {ACCESSORY_HAT}, {1, 0, 0, 0, 0});
    // The update's shape is reused to carry the false claims, but an adoption has no pet to name
    // yet, so the id is taken out.
    adoption.remove("id");
    adoption.putInt("i", PET_KIND_REX);
    adoption.putInt("l", 9);
    adoption.putLong("xp", 99999);
    adoption.putBytes("c", {1, 2, 3, 4});
    const int32_t petId = Ask(ann, "cp", adoption).getInt("id");
    const WireObject details = Ask(ann, "pd", ById("id", petId));
    EXPECT_EQ(details.getInt("l"), 1);
    EXPECT_EQ(details.getLong("xp"), 0);
    EXPECT_FALSE(details.getBool("ha"));
    EXPECT_EQ(details.getInt("i"), PET_KIND_REX);
    EXPECT_EQ(details.getBytes("c"), (Bytes{1, 2, 3, 4})) << "the colours chosen at the adoption are kept";
}

TEST_F(LobbyPetsAndPhotosTest, APetIsOfAKindThatExistsHeldOrPaidForAndWearsOnlyHeldAccessories) {
    const AccessClaims ann = SignedUp(101, "p-ann");
    auto adoption = [](int32_t kind) {
        WireObject params;
        params.putInt("i", kind);
        params.putText("n", "Rex");
        return params;
    };
    struct Refused {
        const char* attack;
        WireObject params;
    };
    const Refused refused[] = {
        {"no kind at all",
         [] {
             // Built by a lambda called on the spot, because the adoption helper sets "i" in
             // whatever it returns.
             WireObject params;
             params.putText("n", "Rex");
             return params;
         }()},
        {"a kind that no catalogue lists", adoption(4242)},
        {"a kind priced beyond the balance", adoption(PET_KIND_DRAGON)},
    };
    for (const Refused& attack : refused) {
        // The label is printed on failure, to tell which of the three cases was accepted.
        EXPECT_EQ(Send(ann, "cp", attack.params).errorCode, LobbyService::ERROR_INVALID_PARAMETERS) << attack.attack;
    }
    // Checked once after the three refusals, so a charge made by any of them would show.
    EXPECT_EQ(store->FindAccount(101)->soft, LobbyStore::STARTING_SOFT) << "a refused adoption costs nothing";

    const LobbyOutcome bought = Send(ann, "cp", adoption(PET_KIND_REX));
    ASSERT_TRUE(bought.reply.has_value());
    EXPECT_EQ(store->FindAccount(101)->soft, LobbyStore::STARTING_SOFT - PET_REX_PRICE);
    ASSERT_EQ(bought.pushes.size(), 1u) << "the balance reaches the client by the push";
    EXPECT_EQ(bought.pushes[0].command, "uvm");

    // The dragon cost too much a moment ago. Held in the inventory it can be adopted: the item is
    // used up and the hard balance stays at its starting amount.
    store->AddInventory(101, "pet_dragon", 1, START_MS);
    ASSERT_TRUE(Send(ann, "cp", adoption(PET_KIND_DRAGON)).reply.has_value()) << "a held pet is taken, not paid";
    EXPECT_EQ(store->InventoryAmount(101, "pet_dragon"), 0);
    EXPECT_EQ(store->FindAccount(101)->hard, LobbyStore::STARTING_HARD);

    const int32_t petId = bought.reply->getInt("id");
    // The colour block fits one accessory, so the missing hat is the reason for the refusal.
    EXPECT_EQ(Send(ann, "up", PetUpdate(petId, "Rex", {ACCESSORY_HAT}, {1, 0, 0, 0, 0})).errorCode,
              LobbyService::ERROR_CONTENT_SAVE_FAILED)
        << "an accessory that is not held";
    store->AddInventory(101, "accessory_hat", 1, START_MS);
    // One hat is held by now and the nine colour bytes fit two accessories, which leaves the
    // repeated id as the reason.
    EXPECT_EQ(
        Send(ann, "up", PetUpdate(petId, "Rex", {ACCESSORY_HAT, ACCESSORY_HAT}, {2, 0, 0, 0, 0, 0, 0, 0, 0})).errorCode,
        LobbyService::ERROR_CONTENT_SAVE_FAILED)
        << "one hat worn twice";
    EXPECT_EQ(Send(ann, "up", PetUpdate(petId, "Rex", {9999}, {1, 0, 0, 0, 0})).errorCode,
              LobbyService::ERROR_CONTENT_SAVE_FAILED)
        << "an accessory that no catalogue lists";
    // The same update that was refused before the hat was held goes through now.
    Ask(ann, "up", PetUpdate(petId, "Rex", {ACCESSORY_HAT}, {1, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace tl::backend::test
