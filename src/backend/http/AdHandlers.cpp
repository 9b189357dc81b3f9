/*
 * Serves adverts and keeps what viewers do with them. Vast checks the placement, reads the video's
 * header and opens a view row, then writes that view's id into each tracking and click address of
 * the document. The player's later calls bring the id back: Track records an event for it in the
 * store, while Click only shows a page. The video itself is fetched through the asset folder,
 * under the same relative path that is read here from the content folder. Store access happens
 * under the store's lock.
 */
#include "backend/http/AdHandlers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "backend/http/HttpAddresses.h"
#include "backend/lobby/LobbyService.h"
#include "backend/store/AdViews.h"
#include "backend/store/CatalogPrices.h"
#include "backend/store/LobbyStore.h"
#include "base/Log.h"

namespace tl::backend::http {
namespace {

// Track and Click cut these lengths off the request's path, so they must equal the prefix rows of
// the route table; a path shorter than its folder would make `substr` throw.
constexpr std::string_view ADS_TRACK_FOLDER = "/ads/track/";
constexpr std::string_view ADS_CLICK_FOLDER = "/ads/click/";
constexpr int ADS_STATUS_NO_CONTENT = 204;
// The VAST tracking events that an advert's tracking addresses stand for, and the click's own.
constexpr std::array<std::string_view, 9> ADS_TRACKED_EVENTS = {
    "start", "firstQuartile", "midpoint", "thirdQuartile", "complete", "pause", "resume", "close", "click"};
// The ".videoC" header: magic, version, width, height, frames a second, frame count, big-endian int32s after the
// four magic bytes.
constexpr size_t ADS_VIDEO_HEADER_BYTES = 24;

// Width and height are passed on as the header gives them; only the length is derived, and it is
// at least 1.
struct AdsAdvertVideo {
    int32_t width = 0;
    int32_t height = 0;
    int32_t seconds = 0;
};

int64_t AdsWallClockMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The first byte is the highest: 00 00 01 2C gives 300. The cast to uint8_t keeps a byte of 0x80
// or more from being sign-extended over the bits already gathered. The caller makes sure that four
// bytes follow `offset`.
int32_t AdsBigEndianAt(const std::string& bytes, size_t offset) {
    uint32_t value = 0;
    for (size_t index = 0; index < 4; ++index) {
        value = (value << 8) | static_cast<uint8_t>(bytes[offset + index]);
    }
    return static_cast<int32_t>(value);
}

/// The size and length of the pack's advert, read from its header; none when the pack has no advert.
std::optional<AdsAdvertVideo> AdsReadAdvertVideo(const BackendContext& context) {
    std::ifstream file(context.settings.contentDir / AdHandlers::ADVERT_VIDEO, std::ios::binary);
    std::string header(ADS_VIDEO_HEADER_BYTES, '\0');
    // A missing file and one shorter than the header both fail the read, so the fixed offsets
    // below lie within what was read.
    if (!file.read(header.data(), static_cast<std::streamsize>(header.size())) || header.compare(0, 4, "VIDC") != 0) {
        return std::nullopt;
    }
    const int32_t framesPerSecond = AdsBigEndianAt(header, 16);
    const int32_t frames = AdsBigEndianAt(header, 20);
    // Keeps the division below from dividing by zero and the length from being zero or negative.
    if (framesPerSecond <= 0 || frames <= 0) {
        return std::nullopt;
    }
    // The length is rounded up to whole seconds: 301 frames at 30 a second give (301 + 29) / 30 =
    // 11, and 300 frames give 10.
    return AdsAdvertVideo{AdsBigEndianAt(header, 8), AdsBigEndianAt(header, 12),
                          (frames + framesPerSecond - 1) / framesPerSecond};
}

/// Whether any country's "videoAds" offers the placement id.
bool AdsIsCataloguePlacement(const BackendContext& context, std::string_view placementId) {
    // Without a lobby there are no prices to look in, so no placement is known and Vast answers
    // with an empty document.
    if (!context.lobby) {
        return false;
    }
    for (const auto& [country, ads] : context.lobby->prices().VideoAds().asMap()) {
        for (const Value& ad : ads.asList()) {
            if (ad.get("PlacementId").asText("") == placementId && ad.get("Purchasable").asBool()) {
                return true;
            }
        }
    }
    return false;
}

// VAST wants hours, minutes and seconds: 3725 seconds become "01:02:05".
std::string AdsDuration(int32_t seconds) {
    char text[16];
    std::snprintf(text, sizeof(text), "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

HttpReply AdsVastReply(std::string body) {
    return HttpReply::Text(std::move(body), "application/xml; charset=utf-8");
}

std::string AdsEmptyVast() {
    return R"(<?xml version="1.0" encoding="UTF-8"?>)"
           "\n<VAST version=\"3.0\"/>\n";
}

std::string AdsVastWithAdvert(const BackendContext& context, int64_t view, const AdsAdvertVideo& video) {
    const std::string views = context.baseAddress + "/ads";
    const std::string id = std::to_string(view);
    std::string tracking;
    for (const std::string_view event : ADS_TRACKED_EVENTS) {
        // The click goes into ClickTracking below, not among the Tracking elements; it is in the
        // list so that Track accepts it.
        if (event == "click") {
            continue;
        }
        tracking += "<Tracking event=\"" + std::string(event) + "\"><![CDATA[" + views + "/track/" + id + "/" +
                    std::string(event) + "]]></Tracking>";
    }
    return std::string(R"(<?xml version="1.0" encoding="UTF-8"?>)") + "\n<VAST version=\"3.0\"><Ad id=\"" + id +
           "\"><InLine><AdSystem>Tessaloom</AdSystem><AdTitle>Coins for robots</AdTitle><Creatives><Creative>"
           "<Linear><Duration>" +
           AdsDuration(video.seconds) + "</Duration><TrackingEvents>" + tracking +
           "</TrackingEvents><VideoClicks><ClickThrough><![CDATA[" + views + "/click/" + id +
           "]]></ClickThrough><ClickTracking><![CDATA[" + views + "/track/" + id +
           "/click]]></ClickTracking></VideoClicks><MediaFiles><MediaFile delivery=\"progressive\" type=\"" +
           AdHandlers::MEDIA_TYPE + "\" width=\"" + std::to_string(video.width) + "\" height=\"" +
           std::to_string(video.height) + "\"><![CDATA[" + context.baseAddress +
           std::string(HttpAddresses::ASSET_FOLDER) + AdHandlers::ADVERT_VIDEO +
           "]]></MediaFile></MediaFiles></Linear></Creative></Creatives></InLine></Ad></VAST>\n";
}

/// The view id at the start of a path's rest, and what follows it after a "/".
std::optional<int64_t> AdsViewIdOf(std::string_view rest, std::string_view& after) {
    // "42/start" gives 42 and "start"; "42" and "42/" both give 42 and an empty rest. Without a
    // slash `substr` takes everything.
    const size_t slash = rest.find('/');
    const std::string_view digits = rest.substr(0, slash);
    int64_t view = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), view);
    // The whole part must be a number: "42x" stops early, a number too big for int64_t sets the
    // error, and zero or a negative one is refused by the last test.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || view <= 0) {
        return std::nullopt;
    }
    after = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    return view;
}

HttpReply AdsNotFound(std::string_view what) {
    return HttpReply::Error(HttpReply::STATUS_NOT_FOUND, "not_found", what);
}

/// A new view of a placement's advert. The store's one connection serves the lobby's requests too: their
/// transactions take turns by its lock.
int64_t OpenAdvertView(LobbyStore& store, std::string_view placement, std::string_view domain) {
    // The lock is taken before the transaction, so on leaving, the transaction is destroyed first
    // and is over before another thread can begin one.
    std::unique_lock<std::mutex> lock = store.lock();
    SqliteTransaction transaction(store.database());
    const int64_t view = AdViewsTable(store.database()).Open(placement, domain, AdsWallClockMs());
    transaction.Commit();
    return view;
}

}  // namespace

HttpReply AdHandlers::Vast(BackendContext& context, const HttpRequest& request) {
    const std::string placement = request.queryValue("placement").value_or("");
    const std::string domain = request.queryValue("domain").value_or("");
    // Both texts come from the client and are stored with the view, so their size is bounded
    // first.
    if (placement.size() > MAX_ID_BYTES || domain.size() > MAX_ID_BYTES) {
        return HttpReply::Error(HttpReply::STATUS_BAD_REQUEST, "bad_request", "placement or domain too long");
    }
    // A placement without an advert is a normal answer, not an error: the reply is a valid
    // document with no Ad in it.
    if (domain == NO_ADS_DOMAIN || !AdsIsCataloguePlacement(context, placement) || !context.store) {
        return AdsVastReply(AdsEmptyVast());
    }
    // Read before the view is opened, so that a pack without a video leaves no view rows behind.
    const std::optional<AdsAdvertVideo> video = AdsReadAdvertVideo(context);
    if (!video) {
        LogWarn("ads: the content folder has no advert video {}", ADVERT_VIDEO);
        return AdsVastReply(AdsEmptyVast());
    }
    const int64_t view = OpenAdvertView(*context.store, placement, domain);
    return AdsVastReply(AdsVastWithAdvert(context, view, *video));
}

HttpReply AdHandlers::Track(BackendContext& context, const HttpRequest& request) {
    std::string_view event;
    const std::optional<int64_t> view =
        AdsViewIdOf(std::string_view(request.path).substr(ADS_TRACK_FOLDER.size()), event);
    // The event must be one of the fixed names, so no free text from the address reaches the
    // store.
    if (!view || !context.store ||
        std::find(ADS_TRACKED_EVENTS.begin(), ADS_TRACKED_EVENTS.end(), event) == ADS_TRACKED_EVENTS.end()) {
        return AdsNotFound("no such tracking address");
    }
    // The store's one connection serves the lobby's requests too: their transactions take turns by its lock.
    std::unique_lock<std::mutex> lock = context.store->lock();
    SqliteTransaction transaction(context.store->database());
    AdViewsTable views(context.store->database());
    // The check and the record share one lock and transaction, so no other holder of the lock can
    // come between them.
    if (!views.Exists(*view)) {
        return AdsNotFound("no such advert view");
    }
    views.Record(*view, event, AdsWallClockMs());
    transaction.Commit();
    HttpReply reply;
    reply.status = ADS_STATUS_NO_CONTENT;
    // A 204 reply has no body, so it must not announce a type for one.
    reply.contentType.clear();
    return reply;
}

HttpReply AdHandlers::Click(BackendContext& context, const HttpRequest& request) {
    std::string_view rest;
    // Only the form of the address is checked, not whether the view exists; the click is counted
    // by the separate ClickTracking address.
    if (!AdsViewIdOf(std::string_view(request.path).substr(ADS_CLICK_FOLDER.size()), rest) || !rest.empty()) {
        return AdsNotFound("no such advert");
    }
    return HttpReply::Text(
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Tessaloom</title></head>"
        "<body style=\"font-family: sans-serif; text-align: center; background: #3FA9F5; color: #fff\">"
        "<h1>Thanks for watching!</h1><p>Your coins are waiting for you in the game.</p></body></html>\n",
        "text/html; charset=utf-8");
}

}  // namespace tl::backend::http
