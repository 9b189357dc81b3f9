// The backend's HTTP side, through the real program on a free loopback port.
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "backend/BackendProcess.h"
#include "base/ByteArray.h"

namespace tl::test {
namespace {

// Builds a small content folder with a compressed index, starts the real backend on it and checks
// which settings, index data and files it serves. WriteIndex and ReadVersioningData are two sides
// of one binary layout, so a test can put entries in and compare what the server hands out. Each
// test calls Start itself, because some must change the folder before the program sees it. Later
// requests follow addresses taken from earlier replies, which PathOf turns back into paths.
constexpr int START_TIMEOUT_MS = 10000;
constexpr int EXIT_TIMEOUT_MS = 5000;

// The size is the file's length in bytes: 7 goes with the content "picture".
struct IndexEntry {
    std::string etag;
    int32_t size;
};

// Makes missing parent folders and replaces an existing file. The stream is a temporary that
// closes at the end of the statement, so the content is written out before the function returns.
void WriteFile(const std::filesystem::path& file, std::string_view content) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

// Writes the length, then the bytes without a terminator: "e1" becomes the number 2 and two bytes.
// The length follows the array's byte order, so the caller must have set that to little endian.
void WriteLittleEndianText(ByteArray& output, std::string_view text) {
    output.writeInt(static_cast<int32_t>(text.size()));
    output.writeUTFBytes(text);
}

// The content index as the content compiler writes it, host left empty.
void WriteIndex(const std::filesystem::path& contentDir, const std::map<std::string, IndexEntry>& entries) {
    ByteArray output;
    output.setEndian(Endian::Little);
    WriteLittleEndianText(output, "");
    output.writeInt(static_cast<int32_t>(entries.size()));
    for (const auto& [path, entry] : entries) {
        WriteLittleEndianText(output, path);
        WriteLittleEndianText(output, entry.etag);
        output.writeInt(entry.size);
    }
    // Compression takes in the whole array, so it has to come after the last entry.
    output.compress();
    WriteFile(contentDir / "versioning.bin", std::string(output.bytes().begin(), output.bytes().end()));
}

std::map<std::string, IndexEntry> ReadVersioningData(const std::string& body, std::string& host) {
    ByteArray input(std::span(reinterpret_cast<const uint8_t*>(body.data()), body.size()));
    // The mirror of WriteIndex: uncompress first, then set the byte order before the first number
    // is read. The host comes back through the parameter. A path listed twice would leave a single
    // entry, so the size of the map can be less than the count read.
    input.uncompress();
    input.setEndian(Endian::Little);
    host = input.readUTFBytes(static_cast<size_t>(input.readInt()));
    int32_t count = input.readInt();
    std::map<std::string, IndexEntry> entries;
    for (int32_t index = 0; index < count; ++index) {
        std::string path = input.readUTFBytes(static_cast<size_t>(input.readInt()));
        std::string etag = input.readUTFBytes(static_cast<size_t>(input.readInt()));
        entries[path] = {etag, input.readInt()};
    }
    return entries;
}

class BackendHttpTest : public testing::Test {
protected:
    void SetUp() override {
        mRoot =
            std::filesystem::temp_directory_path() / ("tl-backend-http-" + std::to_string(getpid()) + "-" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(mRoot);
        mContent = mRoot / "content";
        WriteFile(mContent / "assets/ui/a_hd.imageC", "picture");
        WriteFile(mContent / "assets/locale/en_US.locale", "texts");
        // Two files that must not be served: this one lies in the content folder but not in the
        // index, the next one lies outside the folder. Their words "secret" and "outside" can be
        // searched for in replies.
        WriteFile(mContent / "unlisted.bin", "secret");
        WriteFile(mRoot / "outside.txt", "outside");
        WriteIndex(mContent, {{"assets/ui/a_hd.imageC", {"e1", 7}}, {"assets/locale/en_US.locale", {"e2", 5}}});
    }
    void TearDown() override {
        // A test that fails before Start has no process to stop. In every other case the program
        // must end with code 0 on SIGTERM, so each test checks a clean shutdown too.
        if (mBackend) {
            mBackend->Signal(SIGTERM);
            EXPECT_EQ(mBackend->WaitForExit(EXIT_TIMEOUT_MS), 0);
        }
        std::filesystem::remove_all(mRoot);
    }

    void Start() {
        mBackend = std::make_unique<BackendProcess>(std::vector<std::string>{
            "--data-dir", (mRoot / "state").string(), "--content", mContent.string(), "--port", "0"});
        std::optional<std::string> line = mBackend->ReadLine(START_TIMEOUT_MS);
        ASSERT_TRUE(line.has_value());
        std::smatch parts;
        ASSERT_TRUE(std::regex_match(*line, parts, std::regex(R"(listening on (http://127\.0\.0\.1:(\d+)))")));
        mBase = parts[1];
        mClient = std::make_unique<httplib::Client>("127.0.0.1", std::stoi(parts[2]));
    }

    httplib::Result Get(const std::string& path) { return mClient->Get(path); }

    nlohmann::json GetJson(const std::string& path) {
        httplib::Result reply = Get(path);
        EXPECT_TRUE(reply);
        EXPECT_EQ(reply->status, 200) << path;
        return nlohmann::json::parse(reply->body);
    }

    // The path of an address on this backend, e.g. "/eu/x" for "http://127.0.0.1:1234/eu/x".
    std::string PathOf(const std::string& address) {
        // The check doubles as a test that the address handed out belongs to this backend. The
        // base has no slash at its end, so the rest starts with one.
        EXPECT_TRUE(address.starts_with(mBase)) << address;
        return address.substr(mBase.size());
    }

    std::filesystem::path mRoot;
    std::filesystem::path mContent;
    std::string mBase;
    std::unique_ptr<BackendProcess> mBackend;
    std::unique_ptr<httplib::Client> mClient;
};

TEST_F(BackendHttpTest, SettingsAndEndpointFileLeadToEveryService) {
    Start();
    // The client swaps the first "eu" or "us" of an address; the base must not offer one.
    EXPECT_EQ(mBase.find("eu"), std::string::npos);
    EXPECT_EQ(mBase.find("us"), std::string::npos);

    nlohmann::json location = GetJson("/geo/country");
    EXPECT_TRUE(location["targetCountry"].is_string());
    EXPECT_TRUE(location["clientCountry"].is_string());

    nlohmann::json settings = GetJson("/app/appsettings.json");
    const nlohmann::json& configs = settings["configs"];
    for (const char* key :
         {"game_version", "server_version", "cdn_url", "cdn_game", "content_server_host", "halvane_vmr_game_id"}) {
        EXPECT_TRUE(configs[key].is_string()) << key;
    }
    EXPECT_TRUE(settings["configscountry"].contains("ca"));
    EXPECT_TRUE(settings["configscountry"].contains(location["targetCountry"].get<std::string>()));

    // The endpoint file's name is built from the version in the settings, so the two replies must
    // agree or the file is not found.
    std::string version = configs["server_version"];
    nlohmann::json endpoint = GetJson("/endpoint/server_endpoint_" + version + ".json");
    for (const char* platform : {"ios", "android", "web"}) {
        EXPECT_EQ(endpoint["platforms"][platform]["active"], true) << platform;
    }
    // One set gathers the countries of both regions. Its insert reports false for one already
    // there, which catches a country listed twice in a region as well as one listed in both.
    std::set<std::string> countries;
    for (const char* region : {"eu", "us"}) {
        const nlohmann::json& entry = endpoint["regions"][region];
        EXPECT_EQ(entry["url"], mBase + "/" + region);
        EXPECT_EQ(entry["under_maintenance"], false);
        for (const nlohmann::json& country : entry["countries"]) {
            EXPECT_TRUE(countries.insert(country.get<std::string>()).second) << "listed twice: " << country;
        }
        // Each region's address is followed to a service below it, so an address that looks right
        // but leads nowhere fails.
        nlohmann::json serverInfo = GetJson(PathOf(entry["url"]) + "/clusterstat/serverinfo");
        EXPECT_EQ(serverInfo["publicHost"], "127.0.0.1");
    }
    EXPECT_TRUE(countries.contains("ca"));
    EXPECT_TRUE(countries.contains(location["targetCountry"].get<std::string>()));
    // Every country that the game's parameters offer on the login form is served, on every edition.
    std::ifstream parameters("content/catalogues/gameParameters.json");
    // The path is relative to the working directory. A missing or broken file gives a discarded
    // value instead of an exception, and the check in the loop then names the edition.
    const nlohmann::json offered = nlohmann::json::parse(parameters, nullptr, false);
    for (const char* edition : {"web_availableCountries", "mobile_availableCountries"}) {
        ASSERT_TRUE(offered.is_object() && offered[edition].is_string()) << edition;
        std::istringstream list(offered[edition].get<std::string>());
        // The list is one string split at semicolons: "de;fr" gives "de" and then "fr".
        for (std::string country; std::getline(list, country, ';');) {
            EXPECT_TRUE(countries.contains(country)) << edition << " offers " << country << ", which no region serves";
        }
    }

    // For another version the file still exists but marks the platform inactive, whereas a name
    // outside the pattern gives 404.
    nlohmann::json old = GetJson("/endpoint/server_endpoint_0.json");
    EXPECT_EQ(old["platforms"]["web"]["active"], false);
    EXPECT_EQ(Get("/endpoint/other.json")->status, 404);

    httplib::Result connectivity = Get("/connectivity.txt");
    ASSERT_TRUE(connectivity);
    EXPECT_EQ(connectivity->status, 200);
    EXPECT_FALSE(connectivity->body.empty());
}

TEST_F(BackendHttpTest, VersioningDataNamesTheAssetsItServes) {
    Start();
    nlohmann::json configs = GetJson("/app/appsettings.json")["configs"];
    httplib::Result reply = Get(PathOf(configs["content_server_host"]) + "/Content/GetVersioningData?123");
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->status, 200);
    std::string host;
    // WriteIndex left the host empty, so a host in this reply was filled in by the server. The
    // asset request below relies on it being an address of this backend.
    std::map<std::string, IndexEntry> entries = ReadVersioningData(reply->body, host);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries["assets/ui/a_hd.imageC"].etag, "e1");
    EXPECT_EQ(entries["assets/ui/a_hd.imageC"].size, 7);

    // The client's asset address: host, "/6.0/", content path, "?v=" and the etag.
    httplib::Result asset = Get(PathOf(host) + "/6.0/assets/ui/a_hd.imageC?v=e1");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->status, 200);
    EXPECT_EQ(asset->body, "picture");
    EXPECT_EQ(asset->get_header_value("ETag"), "\"e1\"");
}

TEST_F(BackendHttpTest, ServesNothingOutsideTheListedContent) {
    std::filesystem::create_symlink(mRoot / "outside.txt", mContent / "assets/link.txt");
    // The link and the outside file are now listed in the index, so being listed is not enough: a
    // path that leads out of the content folder must still be refused.
    WriteIndex(mContent,
               {{"assets/ui/a_hd.imageC", {"e1", 7}}, {"assets/link.txt", {"e3", 7}}, {"../outside.txt", {"e4", 7}}});
    Start();
    // The paths try an unlisted file, parent steps in plain and encoded form, the link, the index
    // itself, another version number and an empty name.
    for (const char* path : {"/cdn/6.0/unlisted.bin", "/cdn/6.0/../outside.txt", "/cdn/6.0/assets/../unlisted.bin",
                             "/cdn/6.0/assets/link.txt", "/cdn/6.0/%2e%2e/outside.txt", "/cdn/6.0/versioning.bin",
                             "/cdn/5.0/assets/ui/a_hd.imageC", "/cdn/6.0/"}) {
        httplib::Result reply = Get(path);
        ASSERT_TRUE(reply) << path;
        EXPECT_EQ(reply->status, 404) << path;
        // Some of the paths contain "outside" themselves, so an error reply that repeats the
        // requested path would fail here too.
        EXPECT_EQ(reply->body.find("outside"), std::string::npos) << path;
        EXPECT_EQ(reply->body.find("secret"), std::string::npos) << path;
    }
}

TEST_F(BackendHttpTest, AChangedIndexIsServedWithoutARestart) {
    Start();
    EXPECT_EQ(Get("/cdn/6.0/assets/ui/a_hd.imageC?v=e1")->body, "picture");
    // Served once before the change, so that the versioning data kept from then must not be served after it.
    std::string host;
    EXPECT_EQ(ReadVersioningData(Get("/cdn/Content/GetVersioningData")->body, host).size(), 2u);
    WriteFile(mContent / "assets/ui/a_hd.imageC", "new picture");
    // The size 11 is the length of "new picture". The third entry has no file on disk; it is there
    // to change the number of entries.
    WriteIndex(mContent, {{"assets/ui/a_hd.imageC", {"e9", 11}},
                          {"assets/locale/en_US.locale", {"e2", 5}},
                          {"assets/extra.bin", {"e5", 1}}});
    // Both index files can be written within one tick of the file system's clock. A time two
    // seconds ahead makes the change visible to a comparison of modification times.
    std::filesystem::last_write_time(mContent / "versioning.bin",
                                     std::filesystem::file_time_type::clock::now() + std::chrono::seconds(2));
    std::map<std::string, IndexEntry> entries = ReadVersioningData(Get("/cdn/Content/GetVersioningData")->body, host);
    EXPECT_EQ(entries["assets/ui/a_hd.imageC"].etag, "e9");
    EXPECT_EQ(entries.size(), 3u);
    EXPECT_EQ(Get("/cdn/6.0/assets/ui/a_hd.imageC?v=e9")->body, "new picture");
}

TEST_F(BackendHttpTest, CatalogueBundleAndMissingContentGiveErrorReplies) {
    // Removed before Start, so the program also has to come up without an index. A missing bundle
    // is then answered with 404, a missing index with 500.
    std::filesystem::remove(mContent / "versioning.bin");
    Start();
    for (const char* region : {"/eu", "/us"}) {
        EXPECT_EQ(Get(std::string(region) + "/app/precompiled_catalogs.bin")->status, 404);
    }
    EXPECT_EQ(Get("/cdn/Content/GetVersioningData")->status, 500);
    EXPECT_EQ(Get("/cdn/6.0/assets/ui/a_hd.imageC")->status, 500);

    // The length is given because the literal contains zero bytes; without it the string would end
    // after three bytes. The file is added while the program runs and the index is still missing,
    // so serving the bundle depends on neither a restart nor the index.
    WriteFile(mContent / "app/precompiled_catalogs.bin", std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8));
    httplib::Result bundle = Get("/us/app/precompiled_catalogs.bin");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->status, 200);
    EXPECT_EQ(bundle->body.size(), 8u);
}

}  // namespace
}  // namespace tl::test
