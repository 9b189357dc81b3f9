/*
 * Plays the client's side of the backend's protocol without a game window, until an account holds
 * what PetGifts lists. GivePetAndItems only turns a name and password into a profile id and access
 * token; GivePetAndItemsAs does the rest over a single lobby connection. There each request waits
 * for its answer before the next goes out, and the first failure sets `error` and returns 0.
 * Nothing is rolled back then, so purchases made before the failing step are not returned.
 */
#include "PetSetUp.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <optional>

#include "backend/multiplayer/WireTestClient.h"
#include "base/Json.h"
#include "client/social/PlatformClientSupport.h"
#include "client/utils/Utils.h"

namespace tl::test {

// A const at namespace scope would be private to this file; the extern declaration in the included
// header is what lets other files link to it.
const std::vector<uint32_t> HAT_COLOURS = {0xFF5252, 0xFFD740};

namespace {

constexpr const char* PET_SITE = "de";
constexpr const char* PET_LOBBY_ZONE = "Tessaloom";
constexpr int32_t PET_SOCIAL_ITEMS_SPACE = 10;
constexpr int32_t PET_ACCESSORIES_SPACE = 16;
constexpr int PET_WIRE_WAIT_MS = 10000;
/// The pet's coat, patches and paws.
const std::vector<uint32_t> PET_COLOURS = {0xF2B36B, 0xFFFFFF, 0x8A5A33};

// Requests and answers are paired by command name alone, so a caller waits for the same name it
// has just sent. None means that no such answer was obtained.
std::optional<WireObject> PetAnswer(WireTestClient& client, const std::string& command) {
    std::optional<WireMessage> message = client.Expect(WireMessageKind::Extension, command, PET_WIRE_WAIT_MS);
    return message ? std::optional<WireObject>(message->body.getObject("p")) : std::nullopt;
}

// True only when an answer came and its "z" is 0; a refusal and a missing answer look the same to
// the caller.
bool Buy(WireTestClient& lobby, const std::string& itemId, int32_t space) {
    WireObject buy;
    buy.putText("ls", itemId);
    buy.putInt("cs", space);
    lobby.SendExtension("ah", buy);
    const std::optional<WireObject> bought = PetAnswer(lobby, "ah");
    return bought && bought->getInt("z") == 0;
}

/// The accessories' colour block of "up": a signed count byte, then per accessory an int32 length and its colours.
Bytes AccessoryColours(const std::vector<uint32_t>& colours) {
    ByteArray block;
    // The count is fixed at one accessory, which must match the single entry that the dressing
    // puts in "a".
    block.writeByte(1);
    const ByteArray list = Utils::ColorToBytearray(colours);
    // The length counts encoded bytes, not colours.
    block.writeInt(static_cast<int32_t>(list.bytes().size()));
    block.writeBytes(list.bytes());
    return block.bytes();
}

}  // namespace

int32_t GivePetAndItems(const std::string& backend, const std::string& name, const std::string& password,
                        const PetGifts& gifts, const std::filesystem::path& folder, std::string& error) {
    PlatformClient platform(backend, folder);
    const auto [tokens, refused] = platform.Tokens(name, password);
    if (refused) {
        error = "the platform refused the player's name and password";
        return 0;
    }
    return GivePetAndItemsAs(backend, tokens.get("profileId").asText(), tokens.get("access_token").asText(), gifts,
                             error);
}

int32_t GivePetAndItemsAs(const std::string& backend, const std::string& profileId, const std::string& accessToken,
                          const PetGifts& gifts, std::string& error) {
    httplib::Client http(backend);
    httplib::Result settingsReply = http.Get("/app/appsettings.json");
    // A missing reply or a status other than 200 is passed on as empty text, so the port check
    // below covers those cases too.
    Result<Value> settings = ParseJson(settingsReply && settingsReply->status == 200 ? settingsReply->body : "");
    const int32_t port = settings ? settings.value()["configs"]["multiplayer_port"].asInt() : 0;
    if (port <= 0) {
        error = "the backend announced no multiplayer port";
        return 0;
    }
    WireObject loginObject;
    loginObject.putText("pid", profileId);
    loginObject.putText("sre", PET_SITE);
    loginObject.putText("ntk", accessToken);
    WireObject body;
    body.putText("z", PET_LOBBY_ZONE);
    body.putText("un", profileId);
    body.putText("pw", "");
    body.putObject("p", loginObject);
    WireTestClient lobby(static_cast<uint16_t>(port));
    lobby.Send(WireMessageKind::Login, body);
    // Takes whatever message comes first: anything but LoginOk, or none in time, ends the set-up.
    std::optional<WireMessage> loggedIn = lobby.Next(PET_WIRE_WAIT_MS);
    if (!loggedIn || loggedIn->kind != WireMessageKind::LoginOk) {
        error = "the lobby login failed";
        return 0;
    }
    for (const std::string& item : gifts.socialItems) {
        if (!Buy(lobby, item, PET_SOCIAL_ITEMS_SPACE)) {
            error = "the shop did not sell " + item;
            return 0;
        }
    }
    // `hat` decides whether one is bought and is the number worn later, while `hatId` is what the
    // shop is asked for, so both must name the same hat.
    if (gifts.hat != 0 && !Buy(lobby, gifts.hatId, PET_ACCESSORIES_SPACE)) {
        error = "the shop did not sell " + gifts.hatId;
        return 0;
    }
    WireObject adoption;
    adoption.putInt("i", gifts.petKind);
    adoption.putText("n", gifts.petName);
    adoption.putBytes("c", Utils::ColorToBytearray(PET_COLOURS).bytes());
    lobby.SendExtension("cp", adoption);
    const std::optional<WireObject> adopted = PetAnswer(lobby, "cp");
    // 0 stands for no pet, here as in the return value.
    const int32_t petId = adopted ? adopted->getInt("id") : 0;
    if (petId == 0) {
        error = "the pet was not adopted";
        return 0;
    }
    // The dressing needs the id from the adoption, and sends the name and coat again unchanged
    // beside the hat.
    if (gifts.hat != 0) {
        WireObject dressed;
        dressed.putInt("id", petId);
        dressed.putText("n", gifts.petName);
        dressed.putBytes("c", Utils::ColorToBytearray(PET_COLOURS).bytes());
        dressed.putInt("m", 0);
        dressed.putArray("a", {WireValue::Int(gifts.hat)});
        dressed.putBytes("ac", AccessoryColours(HAT_COLOURS));
        lobby.SendExtension("up", dressed);
        if (!PetAnswer(lobby, "up")) {
            error = "the pet was not dressed";
            return 0;
        }
    }
    return petId;
}

}  // namespace tl::test
