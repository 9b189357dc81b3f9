/*
 * Runs a scenario against two live halves: the backend as a child process, and the game inside the
 * test's own process, moved one loop turn at a time. ScenarioBackend owns the child, its ports and
 * its address, and reaches its data either over HTTP or straight through the SQLite files under
 * the scenario's root folder. ProgramWorld starts the backend first, because the game opens with
 * its address, and closes the game before it stops the backend. Input is queued as SDL events that
 * take effect when a turn runs, so a step that looks for a result has to turn first. The finders
 * walk the game's display tree from the stage and count an object as shown when it and its parents
 * are visible and touchable.
 */
#include "scenarios/ProgramWorld.h"

#include <SDL.h>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/BackendProcess.h"
#include "base/Amf3.h"
#include "base/ByteArray.h"
#include "base/Random.h"
#include "base/Zlib.h"
#include "client/app/GameProgram.h"
#include "client/app/LaunchOptions.h"
#include "client/app/MainLoop.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/config/Version.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/nativedialog/NativeDialogWeb.h"
#include "client/managers/nativedialog/NativeDialogWebPopup.h"
#include "client/managers/scene/SceneManager.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/Clock.h"
#include "platform/audio/AudioMixer.h"
#include "platform/stage/Letterbox.h"
#include "platform/stage/StageWindow.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/DisplayObjectContainer.h"
#include "plovettecustom/display/PlovetteStage.h"
#include "protocol/WireFrame.h"
#include "support/GameLog.h"
#include "support/GamesSeed.h"
#include "support/SaveScreen.h"
#include "support/ThreadTime.h"
#include "support/TurnWatchdog.h"

namespace tl::test {

namespace {

// The wait holds for one line of the backend's output, not for the whole start: Launch gives it
// afresh to each ReadLine, so a backend that goes on printing may take longer in total.
constexpr int BACKEND_START_MS = 20000;
// A clean stop under the sanitizers includes the leak check of the whole backend, slow on a loaded machine.
constexpr int BACKEND_STOP_MS = 30000;
/// How long a call of the scenario's own to the backend waits for the answer. A sign-up hashes the password, which a
/// loaded machine stretches past the HTTP library's five seconds while the backend goes on and makes the login.
constexpr time_t BACKEND_ANSWER_S = 60;
// LogTail keeps this many lines from the end of the backend's log for a failure message.
constexpr size_t BACKEND_LOG_TAIL_LINES = 60;
// What the sanitizers' reports begin with, in the backend's standard error.
constexpr std::array<std::string_view, 2> SANITIZER_REPORT_MARKS = {"Sanitizer", "runtime error:"};
// Applies to the constructor's first start alone, where each attempt picks three new ports. Start
// makes a single attempt on the ports already picked.
constexpr int32_t BACKEND_PORT_ATTEMPTS = 5;
// Open puts this into the application descriptor before the game opens, so scenarios run under one
// fixed version.
constexpr const char* SCENARIO_VERSION = "0.0.0";
constexpr useconds_t TURN_PAUSE_US = 1000;
// Typed characters reach the focused field in the turn that follows; a field that has not got them a few turns
// later never will.
constexpr int32_t TYPED_TEXT_TURNS = 10;

// Relative to a content folder, so the same path finds the bundle in the shipped pack and names
// the place of the rewritten one in the copy.
constexpr const char* CATALOGUE_BUNDLE = "app/precompiled_catalogs.bin";
// How far apart the points are that a search for a free spot of an object tries, and how far from the object's and
// the stage's edges the first and last of them lie, in stage pixels.
constexpr double POINT_SEARCH_STEP = 16;
constexpr double POINT_SEARCH_MARGIN = 6;

/// Where the game of the running test logs, beside the logs of the games that the play harness starts: a file for
/// each test, stage size and named run, since ctest runs parts of one program side by side, the same test at each
/// size and from each seed too.
std::filesystem::path GameLogFile(const std::string& runName) {
    // Outside a running test, as in a suite's set-up, there is no current test; the suite's name
    // then serves, and with no suite either the plain name "game".
    const testing::UnitTest* tests = testing::UnitTest::GetInstance();
    const testing::TestInfo* test = tests->current_test_info();
    const testing::TestSuite* suite = tests->current_test_suite();
    std::string name = test    ? std::string(test->test_suite_name()) + "." + test->name()
                       : suite ? std::string(suite->name())
                               : std::string("game");
    // An empty variable counts as unset, as it does in ChooseStageSize. A test Pets.Dress at
    // 1920x1080 in a run named "second" logs to Pets.Dress-1920x1080-second.log.
    const char* stageSize = std::getenv(ProgramWorld::STAGE_SIZE_VARIABLE);
    if (stageSize && stageSize[0]) {
        name += std::string("-") + stageSize;
    }
    if (!runName.empty()) {
        name += "-" + runName;
    }
    // A parameterised test's name holds slashes.
    std::replace(name.begin(), name.end(), '/', '_');
    // The path starts at the working directory, and the test program's own name makes a folder, so
    // two programs with a test of the same name do not share a file.
    return std::filesystem::current_path() / "build" / "play" / program_invocation_short_name / (name + ".log");
}

/// The bundle's records rewritten with the replaced catalogues' data, each record's update time kept; a catalogue
/// that the bundle lacks is added at its end. Empty when the bundle does not read.
Bytes ReplaceCatalogues(const Bytes& bundle, const std::vector<ReplacedCatalogue>& catalogues) {
    // The inflated bundle is a plain run of records without a count: the name's length, the name,
    // the update time as a double, the data's length, the data. Reading goes on until no bytes are
    // left.
    const Result<Bytes> inflated = ZlibInflate(bundle);
    if (!inflated) {
        return {};
    }
    ByteArray in(inflated.value());
    ByteArray out;
    // One flag for each replaced catalogue, by its index in `catalogues`. A flag still false after
    // the bundle has been read marks a catalogue that the bundle lacks.
    std::vector<bool> written(catalogues.size(), false);
    // Writes the fields in the very order in which the loop below reads them. Both lengths count
    // bytes, not characters; a change to one side of the format needs the same change on the
    // other.
    auto writeRecord = [&out](const std::string& name, double updateTime, const Bytes& data) {
        out.writeInt(static_cast<int32_t>(name.size()));
        out.writeUTFBytes(name);
        out.writeDouble(updateTime);
        out.writeInt(static_cast<int32_t>(data.size()));
        out.writeBytes(ByteArray(data));
    };
    while (in.bytesAvailable() > 0) {
        const std::string name = in.readUTFBytes(static_cast<size_t>(in.readInt()));
        const double updateTime = in.readDouble();
        const size_t length = static_cast<size_t>(in.readInt());
        ByteArray data;
        // A record without data skips the read and goes on with an empty array, which is written
        // out again with the length zero.
        if (length > 0) {
            in.readBytes(data, 0, length);
        }
        // The first entry of a name wins. A second entry of the same name is never matched here,
        // so its flag stays false and the last loop appends it as a record of its own.
        const auto replaced =
            std::find_if(catalogues.begin(), catalogues.end(),
                         [&name](const ReplacedCatalogue& catalogue) { return catalogue.name == name; });
        if (replaced == catalogues.end()) {
            writeRecord(name, updateTime, data.bytes());
            continue;
        }
        // The flag's index is the iterator's distance from the start of `catalogues`, which holds
        // because `written` was made with the same size.
        written[static_cast<size_t>(replaced - catalogues.begin())] = true;
        writeRecord(name, updateTime, EncodeAmf3(replaced->items));
    }
    for (size_t index = 0; index < catalogues.size(); ++index) {
        if (!written[index]) {
            // An added catalogue has no earlier record to take an update time from, so it gets
            // zero.
            writeRecord(catalogues[index].name, 0, EncodeAmf3(catalogues[index].items));
        }
    }
    return ZlibDeflate(out.bytes());
}

/// A loopback port that nobody listens on now.
uint16_t FreePort() {
    // Binding to port zero lets the kernel choose a free port, and getsockname reads back which
    // one it was. The socket is closed again before the number is used, so the port is free but
    // not reserved.
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    const bool bound = ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                       ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    ::close(probe);
    // The kernel gives the port in network byte order, hence ntohs. Zero means that no port could
    // be had.
    return bound ? ntohs(address.sin_port) : 0;
}

// One hidden, fully transparent or untouchable ancestor is enough to rule the object out, since a
// parent's state covers its children. An object whose chain is fine but which is not attached to a
// stage is ruled out by the last line.
bool ShownAllTheWayUp(DisplayObject& object) {
    for (DisplayObject* at = &object; at; at = at->parent()) {
        if (!at->visible() || at->alpha() <= 0 || !at->touchable) {
            return false;
        }
    }
    return object.stage() != nullptr;
}

// Depth first, and the object itself before its children. A hidden object of the right name does
// not end the search: where two panels hold a button of one name and the upper one is hidden, the
// button of the lower one is found.
Ref<DisplayObject> FindShownBelow(const Ref<DisplayObject>& object, const std::string& name) {
    if (!object) {
        return nullptr;
    }
    if (object->name == name && ShownAllTheWayUp(*object)) {
        return object;
    }
    const auto container = As<DisplayObjectContainer>(object);
    if (!container) {
        return nullptr;
    }
    // The topmost child first, as a tap finds it.
    for (int32_t index = container->pNumChildren - 1; index >= 0; --index) {
        if (Ref<DisplayObject> found = FindShownBelow(container->getChildAt(index), name)) {
            return found;
        }
    }
    return nullptr;
}

// The tests are made on the way down, so a hidden container cuts off its whole branch and no walk
// up the parents is needed. A button is not searched further, so a button nested in another is not
// listed. Topmost buttons come first.
void CollectShownButtons(const Ref<DisplayObject>& object, std::vector<Ref<DisplayObject>>& buttons) {
    if (!object || !object->visible() || object->alpha() <= 0 || !object->touchable) {
        return;
    }
    if (As<BaseButton>(object)) {
        buttons.push_back(object);
        return;
    }
    if (const auto container = As<DisplayObjectContainer>(object)) {
        for (int32_t index = container->pNumChildren - 1; index >= 0; --index) {
            CollectShownButtons(container->getChildAt(index), buttons);
        }
    }
}

/// The decoded fields of a stored creation; none when it has none or they do not decode.
std::optional<WireObject> CreationFields(sqlite3* database, int32_t creationId) {
    // Stays null when the statement does not prepare; sqlite3_finalize takes a null statement as a
    // no-op, so the single call at the end serves every way out.
    sqlite3_stmt* query = nullptr;
    std::optional<WireObject> fields;
    if (sqlite3_prepare_v2(database, "SELECT fields FROM creations WHERE id = ?", -1, &query, nullptr) == SQLITE_OK) {
        sqlite3_bind_int(query, 1, creationId);
        if (sqlite3_step(query) == SQLITE_ROW) {
            // SQLite owns these bytes until the statement steps or is finalized, so they are
            // copied into the reader here. A NULL or empty column yields no bytes, hence no
            // message, and the result stays empty.
            const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(query, 0));
            WireFrameReader reader;
            reader.append(Bytes(bytes, bytes + sqlite3_column_bytes(query, 0)));
            WireMessage message;
            // The stored column is one wire frame, the same coding that the writers below make
            // with EncodeWireFrame; the frame's body holds the creation's fields.
            if (reader.next(message) == WireFrameReader::Status::Message) {
                fields = std::move(message.body);
            }
        }
    }
    sqlite3_finalize(query);
    return fields;
}

/// The lobby's database in the backend's data folder, open for reading and writing; null (a failure reported) when
/// it cannot be opened.
sqlite3* OpenLobbyDatabase(const std::filesystem::path& root) {
    // The backend works on the same file from its own process. With this timeout a statement waits
    // up to five seconds for a lock to clear instead of failing at once as busy.
    constexpr int BUSY_WAIT_MS = 5000;
    const std::filesystem::path file = root / "backend" / "lobby.sqlite";
    sqlite3* database = nullptr;
    // Without the create flag a missing file is an error. A scenario that runs before the backend
    // has made its database fails here rather than working on a new, empty one.
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << file;
        // SQLite can hand out a connection even when opening fails, and that one has to be closed
        // too.
        sqlite3_close(database);
        return nullptr;
    }
    sqlite3_busy_timeout(database, BUSY_WAIT_MS);
    return database;
}

/// The game's alert while it shows with its buttons, or null.
Ref<NativeDialogWebPopup> ShownAlert() {
    // The presenter may be of another kind or absent, which counts as no alert. The demand for
    // button bounds is what lets AnswerAlert index them without a check of its own.
    const auto presenter = As<NativeDialogWeb>(NativeDialogController::presenter());
    const Ref<NativeDialogWebPopup> alert = presenter ? presenter->alertDialog() : nullptr;
    return alert && alert->shown() && !alert->buttonBounds().empty() ? alert : nullptr;
}

/// A client of the backend at `address` that waits `BACKEND_ANSWER_S` for each answer.
httplib::Client BackendClient(const std::string& address) {
    httplib::Client http(address);
    http.set_read_timeout(BACKEND_ANSWER_S, 0);
    http.set_write_timeout(BACKEND_ANSWER_S, 0);
    return http;
}

/// What the test prints of a call's answer that was not 200: its body, or why none came.
std::string AnswerText(const httplib::Result& answer) {
    // An httplib result is false when no answer came at all, and then only its error can be read.
    // An answer of any status has a body.
    return answer ? answer->body : "no reply: " + httplib::to_string(answer.error());
}

}  // namespace

// The backend.

ScenarioBackend::ScenarioBackend(const std::filesystem::path& root, const std::filesystem::path& content)
    : mRoot(root), mContent(content) {
    // A port that was free when picked may be taken by another program's socket before the backend listens on it;
    // the first start picks its ports again until the backend listens. A restart keeps them.
    for (int32_t attempt = 1; attempt <= BACKEND_PORT_ATTEMPTS && mAddress.empty(); ++attempt) {
        // All three ports are drawn again on each attempt, because a failed launch does not tell
        // which of them was taken. Launch fills in mAddress when it succeeds, and that ends the
        // loop.
        mPort = FreePort();
        mMultiplayerPort = FreePort();
        mPresencePort = FreePort();
        Launch();
    }
    if (mAddress.empty()) {
        ADD_FAILURE() << "the backend did not say where it listens; see " << (mRoot / "backend.log");
    }
}

// After Kill or a failed launch mProcess is null, so nothing is stopped twice. Otherwise the
// destructor asks for a clean end, and Stop turns an unclean one into a test failure.
ScenarioBackend::~ScenarioBackend() {
    if (mProcess) {
        Stop(SIGTERM);
    }
}

// Minus one stands for no running backend, as between Kill and the next Start.
int ScenarioBackend::processId() const {
    return mProcess ? static_cast<int>(mProcess->pid()) : -1;
}

// Brings the backend back after Kill. The ports, the data folder and the log's path are the ones
// from before, so a game that still runs finds the same backend data at the ports it knows.
void ScenarioBackend::Start() {
    if (!Launch()) {
        ADD_FAILURE() << "the backend did not say where it listens; see " << (mRoot / "backend.log");
    }
}

// Starts the child and waits until it prints where it listens. Success leaves mProcess and
// mAddress set; failure leaves mProcess null, which the other methods read as no running backend.
bool ScenarioBackend::Launch() {
    mProcess = std::make_unique<BackendProcess>(
        std::vector<std::string>{"--data-dir", (mRoot / "backend").string(), "--content", mContent.string(), "--port",
                                 std::to_string(mPort), "--multiplayer-port", std::to_string(mMultiplayerPort),
                                 "--presence-port", std::to_string(mPresencePort)},
        mRoot / "backend.log");
    const std::string prefix = "listening on ";
    // Lines before the announcement are skipped. The address is whatever follows the 13 characters
    // of the prefix. The loop gives up when ReadLine returns no line.
    for (std::optional<std::string> line = mProcess->ReadLine(BACKEND_START_MS); line;
         line = mProcess->ReadLine(BACKEND_START_MS)) {
        if (line->rfind(prefix, 0) == 0) {
            mAddress = line->substr(prefix.size());
            return true;
        }
    }
    // No announcement came, so the child is given its time to end before the handle is dropped and
    // another attempt may start.
    mProcess->WaitForExit(BACKEND_STOP_MS);
    mProcess.reset();
    return false;
}

// SIGKILL leaves the backend no chance to finish its work, so a scenario can see what had reached
// the disk by then. Start brings it back on the same data.
void ScenarioBackend::Kill() {
    if (mProcess) {
        Stop(SIGKILL);
    }
}

// Needs a live mProcess; the callers check that. A wait of zero only asks whether the child has
// already ended: if it has, that is a failure even with the status zero, because nobody had told
// it to stop.
void ScenarioBackend::Stop(int signalNumber) {
    if (const std::optional<int> ended = mProcess->WaitForExit(0)) {
        ADD_FAILURE() << "the backend had ended on its own, with status " << *ended << ":\n" << LogTail();
    } else {
        mProcess->Signal(signalNumber);
        const std::optional<int> status = mProcess->WaitForExit(BACKEND_STOP_MS);
        // Only a polite stop has to end with status zero. A wait that runs out gives no status,
        // which does not equal zero and fails as well. After SIGKILL the status says nothing and
        // is not looked at.
        if (signalNumber == SIGTERM) {
            EXPECT_EQ(status, 0) << "the backend did not end cleanly:\n" << LogTail();
        }
    }
    mProcess.reset();
    // Read once the child is done, since the leak check reports at the very end of a process. It
    // is looked for after a kill too, as a report may have been written earlier.
    const std::string report = SanitizerReport();
    EXPECT_TRUE(report.empty()) << "the backend's sanitizers reported:\n" << report;
}

// Reads the whole file but holds at most 60 lines: when the 61st arrives, the first is dropped.
// Memory stays bounded however long the log grows.
std::string ScenarioBackend::LogTail() const {
    std::ifstream file(mRoot / "backend.log");
    std::deque<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(std::move(line));
        if (lines.size() > BACKEND_LOG_TAIL_LINES) {
            lines.pop_front();
        }
    }
    std::string tail = "(the end of " + (mRoot / "backend.log").string() + ")\n";
    for (const std::string& line : lines) {
        tail += line + "\n";
    }
    return tail;
}

std::string ScenarioBackend::SanitizerReport() const {
    std::ifstream file(mRoot / "backend.log");
    std::string report;
    for (std::string line; std::getline(file, line);) {
        const bool marked =
            std::any_of(SANITIZER_REPORT_MARKS.begin(), SANITIZER_REPORT_MARKS.end(),
                        [&line](std::string_view mark) { return line.find(mark) != std::string::npos; });
        // Once a line carries a mark, every later line is kept to the end of the log, because the
        // stack traces that explain a report follow it without a mark of their own.
        if (marked || !report.empty()) {
            report += line + "\n";
        }
    }
    return report;
}

// Makes the login, then logs in for the tokens. Without any reply it returns an account with the
// name alone; a refusal is reported as a failure but the log-in is still tried, which may add a
// second failure.
ScenarioAccount ScenarioBackend::SignUp(const std::string& name, const std::string& password) {
    httplib::Client http = BackendClient(mAddress);
    const nlohmann::json body = {{"username", name}, {"password", password}, {"region", "de"}};
    httplib::Result created = http.Post("/halvane/loginidentity/v2/logins/create", body.dump(), "application/json");
    EXPECT_TRUE(created && created->status == 200) << AnswerText(created);
    if (!created) {
        return {name, "", ""};
    }
    return LogIn(name, password);
}

ScenarioAccount ScenarioBackend::LogIn(const std::string& name, const std::string& password) {
    httplib::Client http = BackendClient(mAddress);
    // Params go out as a form body, which the token endpoint of an OAuth password grant takes,
    // unlike the JSON of the other calls.
    httplib::Result tokens =
        http.Post("/halvane/loginidentity/connect/token",
                  httplib::Params{{"grant_type", "password"}, {"username", name}, {"password", password}});
    EXPECT_TRUE(tokens && tokens->status == 200) << AnswerText(tokens);
    if (!tokens) {
        return {name, "", ""};
    }
    // The last argument turns exceptions off: a body that does not parse becomes a discarded
    // value, which is not an object, so the caller gets an account without tokens instead of a
    // throw.
    const nlohmann::json granted = nlohmann::json::parse(tokens->body, nullptr, false);
    if (!granted.is_object()) {
        return {name, "", ""};
    }
    // A key missing from the answer becomes an empty string, so a caller that depends on the token
    // should expect that it can be empty.
    return {name, granted.value("profileId", ""), granted.value("access_token", "")};
}

// The token says who acts and `profileId` names the other player. `change` is the last part of the
// path, such as "request" or "accept".
void ScenarioBackend::ChangeRelationship(const std::string& change, const std::string& profileId,
                                         const std::string& token) {
    httplib::Client http = BackendClient(mAddress);
    const nlohmann::json body = {{"profileId", profileId}};
    httplib::Result reply =
        http.Post("/halvane/profilerelationships/v1/" + change, httplib::Headers{{"Authorization", "Bearer " + token}},
                  body.dump(), "application/json");
    EXPECT_TRUE(reply && reply->status == 200) << change << ": " << AnswerText(reply);
}

// Takes two calls in this order, since there must be a request to accept. The first carries the
// accepting player's profile with the asking player's token, the second the reverse.
void ScenarioBackend::MakeFriends(const ScenarioAccount& asking, const ScenarioAccount& accepting) {
    ChangeRelationship("request", accepting.profileId, asking.accessToken);
    ChangeRelationship("accept", asking.profileId, accepting.accessToken);
}

// Only the first half of MakeFriends, so the request stays open for the scenario to answer in the
// game.
void ScenarioBackend::AskForFriendship(const ScenarioAccount& asking, const ScenarioAccount& asked) {
    ChangeRelationship("request", asked.profileId, asking.accessToken);
}

// The tier lives with the logins in social.sqlite, not in the lobby's database, so the row exists
// from the sign-up on, before the player has entered the game.
void ScenarioBackend::GrantVipTier(const std::string& name, const std::string& tier) {
    constexpr int BUSY_WAIT_MS = 5000;
    const std::filesystem::path file = mRoot / "backend" / "social.sqlite";
    sqlite3* database = nullptr;
    // ASSERT returns from this method on failure, so nothing below runs on a connection that did
    // not open.
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK) << file;
    sqlite3_busy_timeout(database, BUSY_WAIT_MS);
    sqlite3_stmt* update = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(database, "UPDATE logins SET vip_tier = ? WHERE name = ?", -1, &update, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(database);
    sqlite3_bind_text(update, 1, tier.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(update, 2, name.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(update), SQLITE_DONE) << sqlite3_errmsg(database);
    // An UPDATE that matches no row still ends with SQLITE_DONE. The count of changed rows is what
    // reveals a wrong name.
    EXPECT_EQ(sqlite3_changes(database), 1) << "no login is called " << name;
    sqlite3_finalize(update);
    sqlite3_close(database);
}

// Adds a grant under the account's name in the lobby's database. The insert does not look the name
// up, so a misspelt one is stored without a failure here.
void ScenarioBackend::GrantVipItem(const std::string& name, const std::string& space, const std::string& itemId) {
    constexpr int BUSY_WAIT_MS = 5000;
    const std::filesystem::path file = mRoot / "backend" / "lobby.sqlite";
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK) << file;
    sqlite3_busy_timeout(database, BUSY_WAIT_MS);
    sqlite3_stmt* insert = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(database, "INSERT INTO vip_grants (account_name, space, item_id) VALUES (?, ?, ?)", -1,
                                 &insert, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(database);
    sqlite3_bind_text(insert, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, space.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 3, itemId.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE) << sqlite3_errmsg(database);
    sqlite3_finalize(insert);
    sqlite3_close(database);
}

// Writes level and experience as given, without checking that they agree; the caller passes a
// matching pair, as the pet steps do with level 4 and 480. The account must exist, so the player
// has to have entered the game once.
void ScenarioBackend::SetPlayerLevel(const std::string& name, int32_t level, int64_t xp) {
    sqlite3* database = OpenLobbyDatabase(mRoot);
    if (!database) {
        return;
    }
    sqlite3_stmt* update = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(database, "UPDATE accounts SET level = ?, previous_level = ?, xp = ? WHERE name = ?",
                                 -1, &update, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(database);
    sqlite3_bind_int(update, 1, level);
    // The previous level gets the same value, so the row shows no difference between the two that
    // could stand for a level just gained.
    sqlite3_bind_int(update, 2, level);
    sqlite3_bind_int64(update, 3, xp);
    sqlite3_bind_text(update, 4, name.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(update), SQLITE_DONE) << sqlite3_errmsg(database);
    EXPECT_EQ(sqlite3_changes(database), 1) << "no account named " << name;
    sqlite3_finalize(update);
    sqlite3_close(database);
}

// Level and experience of a pet are not columns but entries in its encoded fields, so the record
// is decoded, two entries are put in and the whole is encoded again. The other entries, such as
// the accessories, survive. Call it while nothing else saves this pet.
void ScenarioBackend::SetPetLevel(int32_t petId, int32_t level, int64_t xp) {
    sqlite3* database = OpenLobbyDatabase(mRoot);
    if (!database) {
        return;
    }
    std::optional<WireObject> fields = CreationFields(database, petId);
    EXPECT_TRUE(fields) << "no stored pet " << petId;
    if (fields) {
        fields->putInt("l", level);
        fields->putLong("xp", xp);
        const Bytes encoded = EncodeWireFrame(WireMessageKind::Extension, *fields);
        sqlite3_stmt* update = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(database, "UPDATE creations SET fields = ? WHERE id = ?", -1, &update, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(database);
        // The statement replaces the complete blob, so it must hold all the fields, not just the
        // two that changed.
        sqlite3_bind_blob(update, 1, encoded.data(), static_cast<int>(encoded.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(update, 2, petId);
        EXPECT_EQ(sqlite3_step(update), SQLITE_DONE) << sqlite3_errmsg(database);
        sqlite3_finalize(update);
    }
    sqlite3_close(database);
}

// Gives a world `runners` runners, of whom the first `cleared` have finished it. With 5 and 2 the
// ids run from 900000 to 900004, and 900000 and 900001 are stored as cleared. A second call for
// the same version of a world uses the same ids again.
void ScenarioBackend::RecordParkourRunners(int32_t worldId, int32_t runners, int32_t cleared) {
    // Accounts that never logged in: runners are counted by id alone.
    constexpr int32_t FIRST_RUNNER = 900000;
    sqlite3* database = OpenLobbyDatabase(mRoot);
    if (!database) {
        return;
    }
    sqlite3_stmt* insert = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(database,
                                 "INSERT INTO parkour_runners (world, version, actor_id, cleared) "
                                 "SELECT id, version, ?, ? FROM creations WHERE id = ?",
                                 -1, &insert, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(database);
    // One prepared statement serves all the rows: reset makes it ready to run again, and all three
    // values are bound anew in each round. A statement that did not prepare skips the loop.
    for (int32_t runner = 0; runner < runners && insert; ++runner) {
        sqlite3_bind_int(insert, 1, FIRST_RUNNER + runner);
        sqlite3_bind_int(insert, 2, runner < cleared ? 1 : 0);
        sqlite3_bind_int(insert, 3, worldId);
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE) << sqlite3_errmsg(database);
        // The row is built by a SELECT on the world, which also supplies its current version. An
        // unknown world selects nothing and inserts nothing without an error, so the count is
        // checked.
        EXPECT_EQ(sqlite3_changes(database), 1) << "no stored world " << worldId;
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(database);
}

// Reads what the backend has stored, not what the game shows. An empty result can mean a bare pet,
// an unknown id or fields that do not decode, so a check for a bare pet should first know that the
// pet exists.
std::vector<int32_t> ScenarioBackend::PetAccessories(int32_t petId) const {
    std::vector<int32_t> worn;
    sqlite3* database = OpenLobbyDatabase(mRoot);
    if (!database) {
        return worn;
    }
    if (const std::optional<WireObject> fields = CreationFields(database, petId)) {
        for (const WireValue& accessory : fields->getArray("a")) {
            worn.push_back(accessory.asInt());
        }
    }
    sqlite3_close(database);
    return worn;
}

// Duplicates the player's undeleted robot with the lowest id under a new name, and returns the
// copy's id, or zero when there is none to copy. The database gives the copy its own id, as the
// column list leaves the id out.
int32_t ScenarioBackend::CopyFirstRobot(const std::string& name, const std::string& copyName) {
    constexpr int32_t ROBOT_GROUP = 4;
    sqlite3* database = OpenLobbyDatabase(mRoot);
    if (!database) {
        return 0;
    }
    sqlite3_stmt* copy = nullptr;
    // The copy's modification time is one more than the original's, so the two never tie when
    // creations are ordered by it and the copy counts as the newer.
    EXPECT_EQ(sqlite3_prepare_v2(database,
                                 "INSERT INTO creations (grp, owner, owner_name, owner_profile, region, name, version, "
                                 "created_on, modified_on, public, chunk_version, chunk, fields) SELECT grp, owner, "
                                 "owner_name, owner_profile, region, ?, version, created_on, modified_on + 1, public, "
                                 "chunk_version, chunk, fields FROM creations WHERE owner_name = ? AND grp = ? AND "
                                 "deleted = 0 ORDER BY id LIMIT 1",
                                 -1, &copy, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(database);
    sqlite3_bind_text(copy, 1, copyName.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(copy, 2, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(copy, 3, ROBOT_GROUP);
    EXPECT_EQ(sqlite3_step(copy), SQLITE_DONE) << sqlite3_errmsg(database);
    const bool copied = sqlite3_changes(database) == 1;
    EXPECT_TRUE(copied) << "no robot of " << name;
    sqlite3_finalize(copy);
    // The last row id belongs to the copy only if a row was inserted; otherwise it would not name
    // one, hence the zero.
    const auto id = copied ? static_cast<int32_t>(sqlite3_last_insert_rowid(database)) : 0;
    sqlite3_close(database);
    return id;
}

// Writes a creation directly into the lobby's database with its picture beside it, so a scenario
// has something to vote on without building it in the game. Returns the new creation's id.
int32_t ScenarioBackend::SubmitForVoting(const VotedCreation& creation) {
    constexpr int BUSY_WAIT_MS = 5000;
    constexpr int64_t SAVED_ON_MS = 1'700'000'000'000;
    const std::filesystem::path file = mRoot / "backend" / "lobby.sqlite";
    sqlite3* database = nullptr;
    // EXPECT rather than ASSERT, because the plain return inside ASSERT compiles only in a method
    // without a result.
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK) << file;
    sqlite3_busy_timeout(database, BUSY_WAIT_MS);
    WireObject fields;
    fields.putBool("s", true);
    fields.putText("pl", creation.layoutId);
    const Bytes encoded = EncodeWireFrame(WireMessageKind::Extension, fields);
    sqlite3_stmt* insert = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(database,
                                 "INSERT INTO creations (grp, owner, owner_name, owner_profile, region, name, version, "
                                 "created_on, modified_on, public, chunk_version, chunk, fields) VALUES (?, ?, ?, ?, "
                                 "?, ?, 1, ?, ?, 1, ?, ?, ?)",
                                 -1, &insert, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(database);
    sqlite3_bind_int(insert, 1, creation.group);
    sqlite3_bind_int(insert, 2, creation.ownerId);
    sqlite3_bind_text(insert, 3, creation.ownerName.c_str(), -1, SQLITE_TRANSIENT);
    // The joined string is a temporary that is gone after this line. SQLITE_TRANSIENT makes SQLite
    // take its own copy at once, which the binding needs.
    sqlite3_bind_text(insert, 4, ("p-" + creation.ownerName).c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 5, creation.region.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 6, creation.name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(insert, 7, SAVED_ON_MS);
    sqlite3_bind_int64(insert, 8, SAVED_ON_MS);
    sqlite3_bind_int(insert, 9, creation.chunkVersion);
    sqlite3_bind_blob(insert, 10, creation.chunk.data(), static_cast<int>(creation.chunk.size()), SQLITE_TRANSIENT);
    sqlite3_bind_blob(insert, 11, encoded.data(), static_cast<int>(encoded.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE) << sqlite3_errmsg(database);
    sqlite3_finalize(insert);
    // Taken before the picture goes in, since that insert goes through the same connection and may
    // change the last row id.
    const auto id = static_cast<int32_t>(sqlite3_last_insert_rowid(database));
    // The content server gives the picture out by the creation's id, under its kind.
    sqlite3_stmt* picture = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(
                  database, "INSERT OR REPLACE INTO pictures (kind, owner_id, format, bytes) VALUES (?, ?, 'png', ?)",
                  -1, &picture, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(database);
    // Group 4, the one CopyFirstRobot uses for robots, keeps its pictures as "vehicle", group 5 as
    // "photo", and any other group falls to "prefab". A new group with a kind of its own needs a
    // case here.
    const std::string kind = creation.group == 4 ? "vehicle" : creation.group == 5 ? "photo" : "prefab";
    sqlite3_bind_text(picture, 1, kind.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(picture, 2, id);
    sqlite3_bind_blob(picture, 3, creation.picture.data(), static_cast<int>(creation.picture.size()), SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(picture), SQLITE_DONE) << sqlite3_errmsg(database);
    sqlite3_finalize(picture);
    sqlite3_close(database);
    return id;
}

// Minus one means that no count could be read: the database did not open, there is no such
// creation, or its fields do not decode. It reports no failure, so a scenario may ask repeatedly
// while it waits for a vote.
int32_t ScenarioBackend::VotesOf(int32_t creationId) const {
    constexpr int BUSY_WAIT_MS = 5000;
    const std::filesystem::path file = mRoot / "backend" / "lobby.sqlite";
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(database);
        return -1;
    }
    sqlite3_busy_timeout(database, BUSY_WAIT_MS);
    sqlite3_stmt* query = nullptr;
    int32_t votes = -1;
    if (sqlite3_prepare_v2(database, "SELECT fields FROM creations WHERE id = ?", -1, &query, nullptr) == SQLITE_OK) {
        sqlite3_bind_int(query, 1, creationId);
        if (sqlite3_step(query) == SQLITE_ROW) {
            const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(query, 0));
            WireFrameReader reader;
            reader.append(Bytes(bytes, bytes + sqlite3_column_bytes(query, 0)));
            WireMessage message;
            if (reader.next(message) == WireFrameReader::Status::Message) {
                // The count is an entry of the creation's encoded fields, so the whole frame has
                // to be decoded to get at it.
                votes = message.body.getInt("crv");
            }
        }
    }
    sqlite3_finalize(query);
    sqlite3_close(database);
    return votes;
}

// Takes the view with the highest id and returns its events in the order in which they were
// numbered. With no views MAX yields NULL, which equals nothing, so the result is empty.
std::vector<std::string> ScenarioBackend::LatestAdvertViewEvents() {
    constexpr int BUSY_WAIT_MS = 5000;
    const std::filesystem::path file = mRoot / "backend" / "lobby.sqlite";
    std::vector<std::string> events;
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << file;
        sqlite3_close(database);
        return events;
    }
    sqlite3_busy_timeout(database, BUSY_WAIT_MS);
    sqlite3_stmt* query = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(database,
                                 "SELECT event FROM ad_view_events WHERE view_id = "
                                 "(SELECT MAX(view_id) FROM ad_view_events) ORDER BY event_id",
                                 -1, &query, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(database);
    while (query && sqlite3_step(query) == SQLITE_ROW) {
        // The text belongs to SQLite until the next step, so it is copied into a string before the
        // loop goes on.
        events.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
    }
    sqlite3_finalize(query);
    sqlite3_close(database);
    return events;
}

// False stands for a step not done, an unknown account and a database that cannot be read alike,
// without a failure reported, so it suits a condition that is asked again and again.
bool ScenarioBackend::HasTutorialStep(const std::string& name, int32_t uniqueId) const {
    constexpr int BUSY_WAIT_MS = 5000;
    const std::filesystem::path file = mRoot / "backend" / "lobby.sqlite";
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(database);
        return false;
    }
    sqlite3_busy_timeout(database, BUSY_WAIT_MS);
    sqlite3_stmt* query = nullptr;
    bool found = false;
    if (sqlite3_prepare_v2(database,
                           "SELECT 1 FROM tutorial_steps JOIN accounts USING (actor_id) WHERE accounts.name = ? AND "
                           "tutorial_steps.step = ?",
                           -1, &query, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(query, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(query, 2, uniqueId);
        // One row answers the question, so the statement is not stepped any further.
        found = sqlite3_step(query) == SQLITE_ROW;
    }
    sqlite3_finalize(query);
    sqlite3_close(database);
    return found;
}

// Marks a step as done without playing it. The SELECT turns the name into the account's actor id,
// so the player must have a game account by then.
void ScenarioBackend::CompleteTutorialStep(const std::string& name, int32_t uniqueId) {
    constexpr int BUSY_WAIT_MS = 5000;
    const std::filesystem::path file = mRoot / "backend" / "lobby.sqlite";
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK) << file;
    sqlite3_busy_timeout(database, BUSY_WAIT_MS);
    sqlite3_stmt* insert = nullptr;
    EXPECT_EQ(
        sqlite3_prepare_v2(database,
                           "INSERT OR IGNORE INTO tutorial_steps (actor_id, step) SELECT actor_id, ? FROM accounts "
                           "WHERE name = ?",
                           -1, &insert, nullptr),
        SQLITE_OK)
        << sqlite3_errmsg(database);
    sqlite3_bind_int(insert, 1, uniqueId);
    sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
    EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE) << sqlite3_errmsg(database);
    // Exactly one row must be added. An unknown account adds none, and neither does a step the
    // table refuses as a duplicate, so call this for a step that is not stored yet.
    EXPECT_EQ(sqlite3_changes(database), 1) << "no game account is called " << name;
    sqlite3_finalize(insert);
    sqlite3_close(database);
}

// True as soon as one reporter's picture with any bytes is stored; who reported does not matter.
// For the type "world" and the id 12 the kind looked for is "report:world:12". Failures to read
// count as false.
bool ScenarioBackend::HasReportPicture(const std::string& entityType, int32_t contentId) const {
    constexpr int BUSY_WAIT_MS = 5000;
    const std::filesystem::path file = mRoot / "backend" / "lobby.sqlite";
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(database);
        return false;
    }
    sqlite3_busy_timeout(database, BUSY_WAIT_MS);
    sqlite3_stmt* query = nullptr;
    bool found = false;
    // The pictures of reports on one thing are kept each under its reporter.
    const std::string kind = "report:" + entityType + ":" + std::to_string(contentId);
    if (sqlite3_prepare_v2(database, "SELECT 1 FROM pictures WHERE kind = ? AND length(bytes) > 0", -1, &query,
                           nullptr) == SQLITE_OK) {
        sqlite3_bind_text(query, 1, kind.c_str(), -1, SQLITE_TRANSIENT);
        found = sqlite3_step(query) == SQLITE_ROW;
    }
    sqlite3_finalize(query);
    sqlite3_close(database);
    return found;
}

// The served pack.

ServedPack CopyPackWith(const std::filesystem::path& folder, const std::vector<ReplacedCatalogue>& catalogues) {
    // Builds a full copy of the shipped pack in `folder`, with the catalogue bundle rewritten.
    // Both the shipped pack and the bundle are looked up from the working directory. An empty
    // ServedPack tells the caller that the bundle could not be read or written.
    const std::filesystem::path shipped = std::filesystem::current_path() / "build" / "content";
    const std::filesystem::path bundleFile = shipped / CATALOGUE_BUNDLE;
    // Whatever the folder held is deleted. copy_file refuses to overwrite, so leftovers of an
    // earlier run would make the copying throw.
    std::filesystem::remove_all(folder);
    // Copies, not links: the content server serves nothing that leads out of its folder.
    for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator(shipped)) {
        const std::filesystem::path target = folder / std::filesystem::relative(entry.path(), shipped);
        if (entry.is_directory()) {
            // The iterator yields a directory before its contents, so a nested file finds its
            // folder already made. The bundle is passed over here and written separately below.
            std::filesystem::create_directories(target);
        } else if (entry.path() != bundleFile) {
            std::filesystem::copy_file(entry.path(), target);
        }
    }
    std::ifstream in(bundleFile, std::ios::binary);
    // The parentheses around the first iterator are needed: without them this line would declare a
    // function instead of building the bytes.
    const Bytes bundle((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const Bytes replaced = ReplaceCatalogues(bundle, catalogues);
    if (replaced.empty()) {
        return {};
    }
    std::ofstream out(folder / CATALOGUE_BUNDLE, std::ios::binary);
    out.write(reinterpret_cast<const char*>(replaced.data()), static_cast<std::streamsize>(replaced.size()));
    return out ? ServedPack{folder} : ServedPack{};
}

// The program.

ProgramWorld::ProgramWorld() : ProgramWorld(ServedPack{DefaultContent()}) {}

// Without a run name the log and the pictures carry no extra part in their names.
ProgramWorld::ProgramWorld(const ServedPack& pack) : ProgramWorld(pack, std::string()) {}

// Starts from an empty root. The process id in its name keeps test programs that run side by side
// apart, and the folder is cleared first because an id can come round again after a run that did
// not clean up.
ProgramWorld::ProgramWorld(const ServedPack& pack, std::string runName)
    : mContent(pack.content), mRunName(std::move(runName)), mWatchdog(std::make_unique<TurnWatchdog>()) {
    mRoot = std::filesystem::temp_directory_path() / ("tl-scenario-" + std::to_string(::getpid()));
    std::filesystem::remove_all(mRoot);
    std::filesystem::create_directories(mRoot / "client");
    Open();
}

// Opens over a folder that an earlier run left, without clearing it, so the backend and the client
// start with the data stored there. The destructor still removes the folder at the end.
ProgramWorld::ProgramWorld(const std::filesystem::path& leftRoot)
    : mContent(DefaultContent()), mWatchdog(std::make_unique<TurnWatchdog>()) {
    mRoot = leftRoot;
    Open();
}

std::filesystem::path ProgramWorld::DefaultContent() {
    return std::filesystem::current_path() / "build" / "content";
}

// Does not throw when the game cannot open: mOpenError then holds the reason and mProgram stays
// null. Methods that turn, send input or reach the window need an open program, so a scenario has
// to check first.
void ProgramWorld::Open() {
    GameLog::KeepIn(GameLogFile(mRunName));
    // The desktop keyring of whoever runs the tests stays out of it: without one the game remembers no secret.
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    // The game here and the backend draw from the test's seed, which a failed run prints for its replay.
    RandomCustom::SeedDraws(GamesSeed());
    // Comes before the checks of the display and the stage size, and before the launch options,
    // which need the address it found.
    mBackend = std::make_unique<ScenarioBackend>(mRoot, mContent);
    if (!std::getenv("DISPLAY")) {
        mOpenError = "needs a display (./test runs one)";
        return;
    }
    if (!ChooseStageSize()) {
        mOpenError = std::string(STAGE_SIZE_VARIABLE) + " takes WxH, such as 1920x1080";
        return;
    }
    // The game's clock begins at one frame. Turn's sum starts with the same FRAME_MS, so the two
    // clocks agree at the moment when mClockStartedAt is taken.
    Clock::SetProcessMs(FRAME_MS);
    LaunchOptions options;
    options.backend = mBackend->address();
    options.dataDir = (mRoot / "client").string();
    options.stageWidth = mStageWidth;
    options.stageHeight = mStageHeight;
    Version::pApplicationDescriptorVersion = SCENARIO_VERSION;
    GameProgram::Failure failure = GameProgram::Failure::None;
    mProgram = GameProgram::Open(options, true, failure, mOpenError);
    // The game's clock stood still while the program opened; from now on it keeps up with the machine's.
    mClockStartedAt = std::chrono::steady_clock::now();
    // The thread that opens the program is taken to be the one that turns it; the destructor
    // measures again on its own thread and prints the difference.
    mTurningThreadAtStart = ThreadTimeOf(::getpid(), ::gettid());
}

// False only for a value that does not parse. An unset or empty variable leaves the default size
// in place and counts as success.
bool ProgramWorld::ChooseStageSize() {
    const char* chosen = std::getenv(STAGE_SIZE_VARIABLE);
    if (!chosen || !chosen[0]) {
        return true;
    }
    const auto size = LaunchOptions::ParseSize(chosen);
    if (!size) {
        return false;
    }
    mStageWidth = size->first;
    mStageHeight = size->second;
    return true;
}

// The smaller of the two ratios, so the interface fits both ways. A stage twice as wide as
// STAGE_WIDTH but no higher than STAGE_HEIGHT still has the scale 1.
double ProgramWorld::interfaceScale() const {
    return std::min(static_cast<double>(mStageWidth) / STAGE_WIDTH, static_cast<double>(mStageHeight) / STAGE_HEIGHT);
}

std::string ProgramWorld::stageSizeName() const {
    return std::to_string(mStageWidth) + "x" + std::to_string(mStageHeight);
}

void ProgramWorld::SaveStagePicture(const std::string& area, const std::string& name) const {
    // The stage size is part of the name, as in "editor-1920x1080-saved", so runs at several sizes
    // do not overwrite each other's pictures.
    const std::string shown = area + "-" + stageSizeName() + "-" + name;
    const Ref<Bitmap> picture = context()->drawToBitmap();
    EXPECT_EQ(picture->width(), mStageWidth) << shown;
    EXPECT_EQ(picture->height(), mStageHeight) << shown;
    SaveShownScreen(shown, *picture);
}

// With the area "pets" and the name "saved" this gives "pets-saved", and in a run named "second"
// it gives "pets-second-saved".
std::string ProgramWorld::PictureName(const std::string& area, const std::string& name) const {
    return mRunName.empty() ? area + "-" + name : area + "-" + mRunName + "-" + name;
}

// The order matters: the game closes while its backend still answers, then the backend is stopped
// and checked, and the folder goes last because both have been using it.
ProgramWorld::~ProgramWorld() {
    if (mProgram) {
        PrintTurningThreadTime();
        mProgram->Close();
        mProgram = nullptr;
        // Asked after Close, and only where a program had opened.
        EXPECT_FALSE(AudioMixer::isOpen()) << "the program ended with its sound device open";
    }
    mBackend.reset();
    Clock::UseRealClocks();
    GameLog::StopKeeping();
    // The error code keeps remove_all from throwing out of a destructor; a folder that cannot be
    // removed is left behind.
    std::error_code ignored;
    std::filesystem::remove_all(mRoot, ignored);
}

// Prints nothing when either reading of the thread's time is missing.
void ProgramWorld::PrintTurningThreadTime() const {
    const std::optional<ThreadTime> now = ThreadTimeOf(::getpid(), ::gettid());
    if (!mTurningThreadAtStart || !now) {
        return;
    }
    const double aliveMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mClockStartedAt).count();
    PrintMainThreadTime("the test's own game", TimeBetween(*mTurningThreadAtStart, *now), aliveMs);
}

void ProgramWorld::Turn() {
    // The time the game's clock should show: the machine's time since the opening, plus the first
    // frame, less what steady steps have held back. If the machine is 100 ms ahead, the step is
    // 100 ms, provided a frame is shorter; if the game is ahead, it still moves by one frame, so
    // the clock never stands still.
    const double machineMs =
        FRAME_MS - mHeldBackMs +
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - mClockStartedAt).count();
    double step = std::max(FRAME_MS, machineMs - Clock::ProcessMs());
    if (mSteadySteps > 0 && step > SteadySteps::LONGEST_STEP_MS) {
        // Time cut off here goes into mHeldBackMs and is lowered from all later targets, so the
        // game does not make it up afterwards. The brief step below records nothing, which is why
        // its cut returns with the next turn.
        mHeldBackMs += step - SteadySteps::LONGEST_STEP_MS;
        step = SteadySteps::LONGEST_STEP_MS;
    }
    // A press's turn is brief on the game's clock; the next turn catches up.
    if (std::exchange(mBriefStep, false)) {
        step = std::min(step, SteadySteps::LONGEST_STEP_MS);
    }
    // The clock moves before the loop runs, so the frame sees the new time. The presence check
    // sits between the two: it reads the new time, and its event is handled in this same turn.
    Clock::AdvanceProcessMs(step);
    keepThePlayerPresent();
    mWatchdog->TurnBegins();
    mProgram->RunOnce();
    mWatchdog->TurnEnds();
    // The backend and the platform's transfers run beside the game: leave them a moment, as a paced frame does.
    ::usleep(TURN_PAUSE_US);
}

// A count rather than a flag, so guards may nest: steps stay short until the outermost one is
// gone.
ProgramWorld::SteadySteps::SteadySteps(ProgramWorld& world) : mWorld(world) {
    ++mWorld.mSteadySteps;
}

ProgramWorld::SteadySteps::~SteadySteps() {
    --mWorld.mSteadySteps;
}

void ProgramWorld::Turns(int32_t count) {
    for (int32_t index = 0; index < count; ++index) {
        Turn();
    }
}

// Stops once the game's clock has moved on by `count` frames, but makes at least a third of the
// turns. For 30 on a slow machine, where a turn covers three frames or more, 10 turns do; on a
// fast one it takes up to 30.
void ProgramWorld::Settle(int32_t count) {
    constexpr int32_t LEAST_SHARE = 3;
    const double until = Clock::ProcessMs() + count * FRAME_MS;
    const int32_t leastTurns = count / LEAST_SHARE;
    for (int32_t index = 0; index < count && (index < leastTurns || Clock::ProcessMs() < until); ++index) {
        Turn();
    }
}

// The condition is asked before each turn and once more for the result. One that has come true is
// therefore asked twice with no turn between, and must still hold; RestWatch does, as its count
// only rises while nothing moves. With zero turns it is simply asked once.
bool ProgramWorld::TurnUntil(const std::function<bool()>& done, int32_t maxTurns) {
    for (int32_t index = 0; index < maxTurns && !done(); ++index) {
        Turn();
    }
    return done();
}

// Bounded by the machine's time, for waits whose number of turns depends on the machine's speed.
// The condition goes first, so one that comes true in a turn that overran the bound still
// succeeds.
bool ProgramWorld::TurnUntil(const std::function<bool()>& done, std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        Turn();
    }
    return true;
}

const Ref<GpuContext>& ProgramWorld::context() const {
    return mProgram->context();
}

int64_t ProgramWorld::ExceptionsCaught() const {
    return mProgram->loop().exceptionsCaught();
}

int32_t ProgramWorld::SceneId() const {
    return SceneManager::GetInstance()->currentScene();
}

bool ProgramWorld::SceneReady() const {
    return SceneManager::GetInstance()->IsSceneReady();
}

// Input.

void ProgramWorld::WindowPosition(double stageX, double stageY, int32_t& x, int32_t& y) const {
    int32_t width = 0;
    int32_t height = 0;
    mProgram->window()->windowSize(width, height);
    // The window may differ in size from the stage, which is then scaled and centred within it.
    // With a scale of 0.5 and offsets of 0 and 60, the stage point (200, 100) lands on (100, 110)
    // in the window.
    const Letterbox box = Letterbox::Fit(mStageWidth, mStageHeight, width, height);
    x = box.offsetX + static_cast<int32_t>(stageX * box.scale);
    y = box.offsetY + static_cast<int32_t>(stageY * box.scale);
}

// The event is only queued; the game gets it in the next turn. A press and a release pushed
// without a turn between them reach the game in the same turn. mButtonDown follows what was
// pushed, not what the game has read.
void ProgramWorld::PushMouseButton(double x, double y, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = SDL_GetWindowID(mProgram->window()->sdlWindow());
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    WindowPosition(x, y, event.button.x, event.button.y);
    SDL_PushEvent(&event);
    mButtonDown = down;
}

// The pointer is moved to the spot first, with the button's state as it was until now: before a
// press that is a hover, before a release the last part of a drag.
void ProgramWorld::MouseDown(double x, double y) {
    MouseMove(x, y, mButtonDown);
    PushMouseButton(x, y, true);
}

void ProgramWorld::MouseUp(double x, double y) {
    MouseMove(x, y, mButtonDown);
    PushMouseButton(x, y, false);
}

void ProgramWorld::MouseMove(double x, double y, bool buttonDown) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(mProgram->window()->sdlWindow());
    event.motion.state = buttonDown ? SDL_BUTTON_LMASK : 0;
    WindowPosition(x, y, event.motion.x, event.motion.y);
    SDL_PushEvent(&event);
    // Kept in window coordinates, so keepThePlayerPresent can repeat the position as it is. After
    // a resize the next real move sets it afresh.
    mPointerX = event.motion.x;
    mPointerY = event.motion.y;
    mLastInputMs = Clock::ProcessMs();
}

// Repeats the last pointer position once no input has come for PRESENT_MOVE_MS on the game's
// clock, so that long waits do not look like an absent player. Nothing is sent while the button is
// down, where a motion without the button's state would disturb a drag.
void ProgramWorld::keepThePlayerPresent() {
    if (mButtonDown || Clock::ProcessMs() - mLastInputMs < PRESENT_MOVE_MS) {
        return;
    }
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(mProgram->window()->sdlWindow());
    event.motion.x = mPointerX;
    event.motion.y = mPointerY;
    SDL_PushEvent(&event);
    mLastInputMs = Clock::ProcessMs();
}

void ProgramWorld::Tap(double x, double y) {
    // The game's clock catches up with the machine's at each turn, and a tap held past a second and a half of it is
    // no tap: a turn first, so that the time since the last one (a picture saved, say) falls before the press, and
    // the press's own turn moves the clock no further than a slow frame does, however long it lasts.
    Turn();
    MouseDown(x, y);
    // Set after the first turn, because the next Turn uses the flag up; it must apply to the turn
    // that handles the press.
    mBriefStep = true;
    Turn();
    MouseUp(x, y);
    // The release is still in the queue here. The first of these turns delivers it, the second
    // lets the game run on a frame. A tap thus takes four turns in all.
    Turns(2);
}

// Takes a point as laid out at scale 1. On a stage with the scale 1.5, the point (100, 40) is
// tapped at (150, 60).
void ProgramWorld::TapScaled(double x, double y) {
    Tap(x * interfaceScale(), y * interfaceScale());
}

void ProgramWorld::PushKey(int32_t key, uint16_t modifiers, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.windowID = SDL_GetWindowID(mProgram->window()->sdlWindow());
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    // The scancode is looked up from the key under the present keyboard layout, so both ways of
    // reading a key see a matching pair.
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    event.key.keysym.mod = modifiers;
    SDL_PushEvent(&event);
    // Only the release counts as input for the presence check, so a key held down for long does
    // not put off its pointer events.
    if (!down) {
        mLastInputMs = Clock::ProcessMs();
    }
}

void ProgramWorld::KeyDown(int32_t key, uint16_t modifiers) {
    PushKey(key, modifiers, true);
}

void ProgramWorld::KeyUp(int32_t key, uint16_t modifiers) {
    PushKey(key, modifiers, false);
}

// The turn between the two lets the game see the key held for a frame; without it, the press and
// the release would be handled together.
void ProgramWorld::PressKey(int32_t key) {
    KeyDown(key);
    Turn();
    KeyUp(key);
    Turn();
}

void ProgramWorld::Type(const std::string& text) {
    // A character an event, as a keyboard types them; a multi-byte character goes whole. A fast typist's
    // characters arrive within one frame.
    for (size_t at = 0; at < text.size();) {
        // In UTF-8 the bytes that continue a character have 10 as their top bits, which the mask
        // 0xC0 picks out. For é, stored as C3 A9, the second byte matches and the length becomes
        // 2.
        size_t length = 1;
        while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) {
            ++length;
        }
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.windowID = SDL_GetWindowID(mProgram->window()->sdlWindow());
        // The event was zeroed and one byte is left free, so the text stays null-terminated.
        text.copy(event.text.text, std::min(length, sizeof(event.text.text) - 1), at);
        SDL_PushEvent(&event);
        at += length;
    }
    Turn();
}

// Queues the event without a turn, so the caller has to turn before it looks for the effect. A
// positive count scrolls away from the user, as SDL defines it.
void ProgramWorld::Wheel(int32_t notches) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = SDL_GetWindowID(mProgram->window()->sdlWindow());
    event.wheel.y = notches;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&event);
}

void ProgramWorld::ResizeWindow(int32_t width, int32_t height) {
    mProgram->window()->resizeWindow(width, height);
    // A hidden window under a display without a window manager may not hear of its own new size.
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(mProgram->window()->sdlWindow());
    event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    // Carries the size asked for, so the game hears of it either way. Where the window system
    // reports the change too, the same size arrives twice.
    event.window.data1 = width;
    event.window.data2 = height;
    SDL_PushEvent(&event);
}

// Finding what is on screen.

Ref<DisplayObject> ProgramWorld::FindShown(const std::string& name) const {
    const Ref<Plovette>& layer = Plovette::current();
    return layer ? FindShownBelow(layer->stage(), name) : nullptr;
}

// Tests the centre of the bounds alone, which is where TapOn taps. An object covered just there is
// not reachable, even if its edges are free; PointReaching looks for such a free spot.
bool ProgramWorld::Reachable(const Ref<DisplayObject>& target) const {
    if (!target) {
        return false;
    }
    const Rectangle bounds = target->getBounds(nullptr);
    return ReachesAt(target, Point(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2));
}

bool ProgramWorld::ReachesAt(const Ref<DisplayObject>& target, const Point& point) const {
    const Ref<Plovette>& layer = Plovette::current();
    if (!layer || !target) {
        return false;
    }
    // The hit is the innermost object at the point, often an image or a label inside a button, so
    // the walk up the parents decides whether it belongs to the target. Anything lying over the
    // target leads up another chain.
    const Ref<DisplayObject> hit = layer->stage()->hitTest(point, true);
    for (DisplayObject* at = hit.get(); at; at = at->parent()) {
        if (at == target.get()) {
            return true;
        }
    }
    return false;
}

std::optional<Point> ProgramWorld::PointReaching(const Ref<DisplayObject>& target) const {
    if (!target) {
        return std::nullopt;
    }
    const Rectangle bounds = target->getBounds(nullptr);
    // The bounds are first cut to the stage, then drawn in by the margin. A target whose visible
    // part is less than 12 pixels wide or high leaves no point to try, and the result is empty.
    const double left = std::max(bounds.left(), 0.0) + POINT_SEARCH_MARGIN;
    const double right = std::min(bounds.right(), static_cast<double>(mStageWidth)) - POINT_SEARCH_MARGIN;
    const double top = std::max(bounds.top(), 0.0) + POINT_SEARCH_MARGIN;
    const double bottom = std::min(bounds.bottom(), static_cast<double>(mStageHeight)) - POINT_SEARCH_MARGIN;
    const double middle = (left + right) / 2;
    // Rows go from the bottom up, and in a row the points go outwards from the middle. For bounds
    // from x 100 to 200 on the stage, left is 106 and the middle 150, so 150, 134, 166, 118 and
    // 182 are tried; the next, 102, lies outside.
    for (double y = bottom; y >= top; y -= POINT_SEARCH_STEP) {
        for (double away = 0; middle - away >= left; away += POINT_SEARCH_STEP) {
            for (const double x : {middle - away, middle + away}) {
                if (ReachesAt(target, Point(x, y))) {
                    return Point(x, y);
                }
            }
        }
    }
    return std::nullopt;
}

std::string ProgramWorld::WhatATapReaches(const Ref<DisplayObject>& target) const {
    if (!target) {
        return "nothing";
    }
    const Rectangle bounds = target->getBounds(nullptr);
    return WhatATapReaches(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
}

// Meant for failure messages: names the object hit and its parents, innermost first, as in "Image
// 'icon' < BaseButton 'open_button'". This shows what lies in the way when a tap does not arrive.
std::string ProgramWorld::WhatATapReaches(double x, double y) const {
    const Ref<Plovette>& layer = Plovette::current();
    if (!layer) {
        return "nothing";
    }
    const Ref<DisplayObject> hit = layer->stage()->hitTest(Point(x, y), true);
    std::string path;
    for (DisplayObject* at = hit.get(); at; at = at->parent()) {
        path += (path.empty() ? "" : " < ") + at->className() + " '" + at->name + "'";
    }
    return path.empty() ? "nothing" : path;
}

std::vector<Ref<DisplayObject>> ProgramWorld::ShownButtons() const {
    std::vector<Ref<DisplayObject>> buttons;
    if (const Ref<Plovette>& layer = Plovette::current()) {
        // The list is a snapshot of the tree as it stands; after a turn the scene may have
        // changed, so it should be fetched again.
        CollectShownButtons(layer->stage(), buttons);
    }
    return buttons;
}

// Call it once per turn. The first call that finds the target reachable has nothing to compare
// with and counts zero, so TURNS_AT_REST further unchanged calls are needed. A move restarts the
// count, and an unreachable target also forgets the last bounds.
bool RestWatch::AtRest(const ProgramWorld& world, const Ref<DisplayObject>& target) {
    if (!world.Reachable(target)) {
        mLast.reset();
        mTurnsAtRest = 0;
        return false;
    }
    const Rectangle bounds = target->getBounds(nullptr);
    // Compared exactly, without a tolerance: the slow end of a slide, with steps of less than a
    // pixel, still counts as moving.
    const bool still = mLast && bounds.x == mLast->x && bounds.y == mLast->y && bounds.width == mLast->width &&
                       bounds.height == mLast->height;
    mTurnsAtRest = still ? mTurnsAtRest + 1 : 0;
    mLast = bounds;
    return mTurnsAtRest >= TURNS_AT_REST;
}

bool ProgramWorld::TurnUntilAtRest(const std::string& name, int32_t maxTurns) {
    RestWatch watch;
    // The object is looked up by name again each time, so one that the scene replaces while it
    // waits is followed to its successor. The watch is new for each wait and carries no count
    // over.
    return TurnUntil([this, &name, &watch] { return watch.AtRest(*this, FindShown(name)); }, maxTurns);
}

bool ProgramWorld::TurnUntilAtRest(const std::function<Ref<DisplayObject>()>& find, std::chrono::milliseconds bound) {
    RestWatch watch;
    return TurnUntil([this, &find, &watch] { return watch.AtRest(*this, find()); }, bound);
}

// False means that no shown object has the name. True says that a tap was made at its centre, not
// that the object received it; wait for the effect, or ask Reachable first.
bool ProgramWorld::TapOn(const std::string& name) {
    const Ref<DisplayObject> target = FindShown(name);
    if (!target) {
        return false;
    }
    TapOn(target);
    return true;
}

// Needs a target that is not null. The bounds are read before Tap makes its turns, so a target
// still in motion may have left the spot by the press; TurnUntilAtRest avoids that.
void ProgramWorld::TapOn(const Ref<DisplayObject>& target) {
    const Rectangle bounds = target->getBounds(nullptr);
    Tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
}

bool ProgramWorld::FillIn(const std::string& name, const std::string& text) {
    const auto field = As<SmartInputText>(FindShown(name));
    if (!field) {
        return false;
    }
    // Emptied first so that the typed text does not join what was there. The tap then gives the
    // field the focus, without which the typed characters would not reach it.
    field->setText("");
    TapOn(name);
    Type(text);
    // Succeeds only if the field holds exactly the text, so a field that shortens or alters what
    // is typed gives false.
    return TurnUntil([&field, &text] { return field->text() == text; }, TYPED_TEXT_TURNS);
}

bool ProgramWorld::AlertShows() const {
    return static_cast<bool>(ShownAlert());
}

// Answers with the cancel button, which is the one tapped whatever other buttons the alert has.
// False means that no alert showed its buttons at this moment.
bool ProgramWorld::AnswerAlert() {
    const Ref<NativeDialogWebPopup> alert = ShownAlert();
    if (!alert) {
        return false;
    }
    const OverlayRect& button = alert->buttonBounds()[NativeDialogWebPopup::CANCEL_BUTTON];
    Tap(button.x + button.width / 2, button.y + button.height / 2);
    return true;
}

}  // namespace tl::test
