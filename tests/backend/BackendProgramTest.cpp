// The real program: its start-up line, its data folder, its answer to what it does not serve, and its end, also with
// the test program that started it.
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "BackendProcess.h"
#include "support/ChildProcess.h"

namespace tl::test {
namespace {

// Starts the real backend program as a child process and checks it from outside: its start-up
// line, its replies over HTTP, its files and its exit status. The fixture gives each test its own
// temporary folder, with the content folder made and the data folder left to the program. Tests
// that need it listening pass port 0, so that the system picks a free port, and wait for the
// start-up line, which shows that the program is up and carries the port that it got. SIGTERM then
// has to end it with status 0.
constexpr int START_TIMEOUT_MS = 10000;
constexpr int EXIT_TIMEOUT_MS = 5000;
constexpr int GONE_TIMEOUT_MS = 10000;
/// A backend that lives this long after whatever started it returned outlived any death of its starter's.
constexpr int LIVES_ON_MS = 1000;

class BackendProgramTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep test programs that run side by side out of each
        // other's folders.
        mRoot =
            std::filesystem::temp_directory_path() / ("tl-backend-" + std::to_string(getpid()) + "-" +
                                                      testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a run that was killed before its TearDown may have left a
        // folder of this name.
        std::filesystem::remove_all(mRoot);
        std::filesystem::create_directories(mRoot / "content");
    }
    void TearDown() override { std::filesystem::remove_all(mRoot); }

    std::filesystem::path mRoot;
};

TEST_F(BackendProgramTest, AnnouncesItsAddressServesAndEndsOnSigterm) {
    // Neither level exists yet, so the check below shows that the program makes the whole path
    // before it announces itself.
    std::filesystem::path dataDir = mRoot / "state" / "nested";
    BackendProcess backend({"--data-dir", dataDir.string(), "--content", (mRoot / "content").string(), "--port", "0"});

    std::optional<std::string> line = backend.ReadLine(START_TIMEOUT_MS);
    ASSERT_TRUE(line.has_value()) << "no start-up line";
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(*line, parts, std::regex(R"(listening on http://127\.0\.0\.1:(\d+))"))) << *line;
    int port = std::stoi(parts[1]);
    EXPECT_GT(port, 0);
    EXPECT_TRUE(std::filesystem::is_directory(dataDir));

    httplib::Client client("127.0.0.1", port);
    httplib::Result reply = client.Get("/nothing/here?x=1");
    ASSERT_TRUE(reply) << "no reply";
    EXPECT_EQ(reply->status, 404);
    nlohmann::json body = nlohmann::json::parse(reply->body);
    EXPECT_EQ(body["error"], "not_served");

    backend.Signal(SIGTERM);
    // The comparison is with an optional: an empty one, from a program still running at the
    // timeout, is unequal to 0 and fails as well.
    EXPECT_EQ(backend.WaitForExit(EXIT_TIMEOUT_MS), 0);
    // ReadLine has already taken the start-up line, so whatever is left here would be a second
    // one.
    EXPECT_EQ(backend.ReadRest(EXIT_TIMEOUT_MS), "") << "more than one line on standard output";
}

TEST_F(BackendProgramTest, WritesAnIpv6ListenAddressInBrackets) {
    BackendProcess backend({"--data-dir", (mRoot / "state").string(), "--content", (mRoot / "content").string(),
                            "--listen", "::1", "--port", "0"});
    std::optional<std::string> line = backend.ReadLine(START_TIMEOUT_MS);
    // A missing line is taken to mean that the machine has no IPv6 loopback. The skip returns from
    // the test, so the line is not dereferenced below.
    if (!line) {
        GTEST_SKIP() << "no IPv6 loopback here";
    }
    // Without the brackets, the colons of the address could not be told from the one before the
    // port.
    EXPECT_TRUE(std::regex_match(*line, std::regex(R"(listening on http://\[::1\]:\d+)"))) << *line;
    backend.Signal(SIGTERM);
    EXPECT_EQ(backend.WaitForExit(EXIT_TIMEOUT_MS), 0);
}

TEST_F(BackendProgramTest, EndsAtOnceOnSigtermRightAfterStarting) {
    BackendProcess backend(
        {"--data-dir", (mRoot / "state").string(), "--content", (mRoot / "content").string(), "--port", "0"});
    // No request comes between this line and the signal, unlike in the first test, so the end may
    // not depend on having served anything.
    ASSERT_TRUE(backend.ReadLine(START_TIMEOUT_MS).has_value());
    backend.Signal(SIGTERM);
    EXPECT_EQ(backend.WaitForExit(EXIT_TIMEOUT_MS), 0);
}

TEST_F(BackendProgramTest, RefusesToStartWithoutWhatItNeeds) {
    std::string state = (mRoot / "state").string();
    std::string content = (mRoot / "content").string();
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
    };
    // Each case spoils one thing in the arguments. The port is 70000 because port numbers have 16
    // bits and end at 65535.
    const Case cases[] = {
        {"no data folder", {"--content", content}},
        {"no content folder", {"--data-dir", state}},
        {"a content folder that does not exist", {"--data-dir", state, "--content", content + "/missing"}},
        {"an unknown flag", {"--data-dir", state, "--content", content, "--colour", "blue"}},
        {"a port out of range", {"--data-dir", state, "--content", content, "--port", "70000"}},
    };
    for (const Case& test : cases) {
        BackendProcess backend(test.arguments);
        std::optional<int> status = backend.WaitForExit(EXIT_TIMEOUT_MS);
        // Stops here on a timeout, since the next check dereferences the status.
        ASSERT_TRUE(status.has_value()) << test.what;
        EXPECT_NE(*status, 0) << test.what;
        // A caller takes this line as the sign that the program is up, so a refused start must not
        // print it.
        EXPECT_EQ(backend.ReadRest(EXIT_TIMEOUT_MS).find("listening on"), std::string::npos) << test.what;
    }
}

TEST_F(BackendProgramTest, RefusesAPortThatIsTaken) {
    std::string state = (mRoot / "state").string();
    std::string content = (mRoot / "content").string();
    BackendProcess first({"--data-dir", state, "--content", content, "--port", "0"});
    std::optional<std::string> line = first.ReadLine(START_TIMEOUT_MS);
    ASSERT_TRUE(line.has_value());
    std::string port = line->substr(line->rfind(':') + 1);

    BackendProcess second({"--data-dir", state, "--content", content, "--port", port});
    EXPECT_EQ(second.WaitForExit(EXIT_TIMEOUT_MS), 1);
    first.Signal(SIGTERM);
    EXPECT_EQ(first.WaitForExit(EXIT_TIMEOUT_MS), 0);
}

TEST_F(BackendProgramTest, DiesWithTheTestProgramThatStartedItAndNotBefore) {
    // A stand-in for a scenario: it starts the program, from its own thread or from one that ends once the program
    // listens, tells its pid, and is then ended as its watchdog or a crash ends a test program, with nothing of its
    // own run on the way out.
    for (const bool fromAThreadThatEnds : {false, true}) {
        SCOPED_TRACE(fromAThreadThatEnds ? "started from a thread that ended" : "started from the test's thread");
        // The process object lives in the forked child's memory, so the pid has to come back to
        // this process through a pipe.
        int pidPipe[2];
        ASSERT_EQ(pipe(pidPipe), 0);
        const pid_t testProgram = fork();
        ASSERT_GE(testProgram, 0);
        if (testProgram == 0) {
            close(pidPipe[0]);
            // Declared outside the lambda, so that the object outlives the thread that may create
            // it.
            std::unique_ptr<BackendProcess> backend;
            pid_t pid = -1;
            const auto start = [&] {
                backend = std::make_unique<BackendProcess>(
                    std::vector<std::string>{"--data-dir", (mRoot / "state").string(), "--content",
                                             (mRoot / "content").string(), "--port", "0"});
                pid = backend->ReadLine(START_TIMEOUT_MS) ? backend->pid() : -1;
            };
            if (fromAThreadThatEnds) {
                // Joined before the pid is written, so the thread is gone when the parent starts
                // its check. On Linux a parent-death signal follows the thread that created the
                // child, not the whole process, which makes this case differ from the other.
                std::thread(start).join();
            } else {
                start();
            }
            [[maybe_unused]] const ssize_t written = write(pidPipe[1], &pid, sizeof(pid));
            // Holds the child until SIGKILL. Should a handled signal wake it, _exit keeps it from
            // returning into the test framework's copy and running destructors.
            pause();
            _exit(0);
        }
        // While this process held a write end itself, the read below could not see the pipe's end,
        // and would hang if the child died before writing.
        close(pidPipe[1]);
        pid_t backend = -1;
        const ssize_t got = read(pidPipe[0], &backend, sizeof(backend));
        close(pidPipe[0]);
        ASSERT_EQ(got, static_cast<ssize_t>(sizeof(backend)));
        ASSERT_GT(backend, 0) << "the program did not say where it listens";
        EXPECT_FALSE(ProcessGoneWithin(backend, LIVES_ON_MS)) << "the backend died before the test program";
        kill(testProgram, SIGKILL);
        // Reaps the child, which also makes sure that it has ended before the wait for the backend
        // begins.
        waitpid(testProgram, nullptr, 0);
        EXPECT_TRUE(ProcessGoneWithin(backend, GONE_TIMEOUT_MS)) << "the backend outlived the test program";
        // Keeps a failed expectation from leaving a backend running after the tests.
        if (ProcessAlive(backend)) {
            kill(backend, SIGKILL);
        }
    }
}

}  // namespace
}  // namespace tl::test

namespace tl::test {
namespace {

TEST_F(BackendProgramTest, AnnouncesItsMultiplayerPortAndKeepsItsTokenKeyPrivate) {
    std::filesystem::path dataDir = mRoot / "state";
    BackendProcess backend({"--data-dir", dataDir.string(), "--content", (mRoot / "content").string(), "--port", "0"});
    std::optional<std::string> line = backend.ReadLine(START_TIMEOUT_MS);
    ASSERT_TRUE(line.has_value()) << "no start-up line";
    std::smatch parts;
    ASSERT_TRUE(std::regex_match(*line, parts, std::regex(R"(listening on http://127\.0\.0\.1:(\d+))"))) << *line;

    httplib::Client client("127.0.0.1", std::stoi(parts[1]));
    httplib::Result reply = client.Get("/app/appsettings.json");
    ASSERT_TRUE(reply) << "no reply";
    ASSERT_EQ(reply->status, 200);
    const nlohmann::json settings = nlohmann::json::parse(reply->body);
    // A missing key gives 0, which the next check refuses like a port of 0.
    const int multiplayerPort = settings["configs"].value("multiplayer_port", 0);
    EXPECT_GT(multiplayerPort, 0);
    // The moderation warning's helpline is a page over the web, and only where a country has one.
    EXPECT_TRUE(settings["configscountry"]["gb"].value("helpline_url", "").starts_with("https://"));
    EXPECT_FALSE(settings["configscountry"]["mx"].contains("helpline_url"));
    httplib::Client probe("127.0.0.1", multiplayerPort);
    probe.set_connection_timeout(2);
    // The result is false when no HTTP reply could be read.
    EXPECT_FALSE(probe.Get("/")) << "the multiplayer port speaks frames, not HTTP";

    const std::filesystem::path key = dataDir / "access-token.key";
    ASSERT_TRUE(std::filesystem::exists(key));
    // The comparison is exact: the owner may read and write, and any bit for the group or others
    // fails it.
    EXPECT_EQ(std::filesystem::status(key).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    backend.Signal(SIGTERM);
    EXPECT_EQ(backend.WaitForExit(EXIT_TIMEOUT_MS), 0);
}

}  // namespace
}  // namespace tl::test
