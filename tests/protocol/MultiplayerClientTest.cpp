/*
 * Plays a server against the multiplayer client through a scripted socket, with no network
 * involved. What the client sends is collected as bytes and decoded on request, while server
 * messages are encoded into real frames and handed to the client's handlers at once, so results
 * can be checked right after each push. The fixture puts a recording listener on each event type
 * before a test adds its own, so the recorder is called ahead of them. A test connects, accepts,
 * logs in and then scripts the rest, and the client is disposed at the end.
 */
#include <gtest/gtest.h>

#include "base/Ref.h"
#include "protocol/MultiplayerClient.h"
#include "support/CountedAllocations.h"

namespace tl {
namespace {

/// A socket that the test plays the server through.
class ScriptedMultiplayerSocket final : public IMultiplayerSocket {
public:
    // Accept, Refuse, Push, PushRaw and Drop call straight into these handlers, so they must be
    // set before one of those runs.
    void setHandlers(Handlers handlers) override { mHandlers = std::move(handlers); }
    // Records the address and leaves the socket closed, so a test can look at the client between
    // connecting and the answer from Accept or Refuse.
    void Connect(const std::string& host, uint16_t port) override {
        connectedTo = host + ":" + std::to_string(port);
        mConnecting = true;
    }
    bool Send(std::span<const uint8_t> bytes) override {
        // Bytes sent before Accept or after a close are refused and do not reach TakeSent.
        if (!mOpen) {
            return false;
        }
        sent.append(bytes);
        return true;
    }
    // Does not call onClosed, so an event that follows a close made by the client comes from the
    // client itself. Each call is counted, even on a closed socket.
    void Close() override {
        mOpen = false;
        mConnecting = false;
        ++closes;
    }
    bool isConnected() const override { return mOpen; }

    void Accept() {
        mConnecting = false;
        // Set before the handler runs, so that whatever the client sends from inside onConnected
        // gets past the check in Send.
        mOpen = true;
        mHandlers.onConnected();
    }
    // Ends in the same handler as Drop. The difference is that onConnected was not called first,
    // and the client has to report a failed connection and not a lost one.
    void Refuse() {
        mConnecting = false;
        mHandlers.onClosed("refused");
    }
    // Goes through the real encoder, so the client's own frame decoding is part of each test that
    // uses it.
    void Push(WireMessageKind kind, const WireObject& body) {
        Bytes frame = EncodeWireFrame(kind, body);
        mHandlers.onData(frame);
    }
    // Takes bytes as they are, for broken frames, several frames in one read, or frames encoded
    // beforehand.
    void PushRaw(const Bytes& bytes) { mHandlers.onData(bytes); }
    void Drop() {
        // Cleared first, so the client already finds the socket closed when the handler runs.
        mOpen = false;
        mHandlers.onClosed("reset by peer");
    }
    // Drains the complete frames sent so far, so a second call returns just what was sent in
    // between. A malformed frame ends the loop as quietly as an empty buffer, which is why callers
    // check the count.
    std::vector<WireMessage> TakeSent() {
        std::vector<WireMessage> messages;
        WireMessage message;
        while (sent.next(message) == WireFrameReader::Status::Message) {
            messages.push_back(message);
        }
        return messages;
    }

    std::string connectedTo;
    WireFrameReader sent;
    int closes = 0;

private:
    Handlers mHandlers;
    bool mOpen = false;
    bool mConnecting = false;
};

// A request whose command may be absent: std::nullopt makes it fail validation, so one class
// serves as both the valid and the invalid case.
class RecordingRequest final : public IExtensionRequest {
public:
    explicit RecordingRequest(std::optional<std::string> command) : mCommand(std::move(command)) {}
    std::optional<ExtensionValidationError> Validate() const override {
        if (!mCommand) {
            return ExtensionValidationError{MultiplayerClient::VALIDATION_ERROR, "NULL Extension Command"};
        }
        return std::nullopt;
    }
    // Dereferences the command, so it may run only after Validate has returned no error. The
    // result refers to a member and lasts as long as the request does.
    const WireObject& Execute(const MultiplayerClient&) override {
        mContent.putText("c", *mCommand);
        mContent.putInt("r", -1);
        mContent.putObject("p", WireObject());
        return mContent;
    }
    bool isUDP() const override { return false; }

private:
    std::optional<std::string> mCommand;
    WireObject mContent;
};

struct MultiplayerClientFixture : ::testing::Test {
    // Declared before client, whose initialiser uses it; members are initialised in the order they
    // are declared.
    Ref<ScriptedMultiplayerSocket> socket = New<ScriptedMultiplayerSocket>();
    Ref<MultiplayerClient> client = New<MultiplayerClient>(socket);
    std::vector<MultiplayerEvent> events;

    void SetUp() override {
        // Relies on the event types being numbered from 0 without gaps up to the count.
        for (size_t type = 0; type < MULTIPLAYER_EVENT_TYPE_COUNT; ++type) {
            client->addEventListener(
                static_cast<MultiplayerEventType>(type),
                MultiplayerClient::Listener([this](const MultiplayerEvent& event) { events.push_back(event); }));
        }
    }
    // Runs while events still exists, which the recording listeners write to. One test has already
    // disposed the client by then, so a second Dispose must do no harm.
    void TearDown() override { client->Dispose(); }

    // Brings the client to the logged-in state by pushing LoginOk without a login having been
    // sent. It can be called again after a connection has ended, and it clears the recorded events
    // so that a test counts from zero.
    void ConnectAndLogIn(int32_t userId) {
        client->setClientDetails("Linux", "1.2.3");
        client->connect("127.0.0.1", 9933);
        socket->Accept();
        WireObject ok;
        ok.putInt("id", userId);
        socket->Push(WireMessageKind::LoginOk, ok);
        events.clear();
    }
};

TEST_F(MultiplayerClientFixture, ConnectsSaysHelloAndLogsIn) {
    client->setClientDetails("Linux", "1.2.3");
    client->connect("127.0.0.1", 9933);
    EXPECT_EQ(socket->connectedTo, "127.0.0.1:9933");
    // Asking for a connection is not enough; the client counts as connected once the socket
    // accepts.
    EXPECT_FALSE(client->isConnected());
    socket->Accept();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].type, MultiplayerEventType::Connection);
    EXPECT_TRUE(events[0].success);
    EXPECT_TRUE(client->isConnected());
    EXPECT_EQ(client->currentIp(), "127.0.0.1:9933");

    WireObject loginObject;
    loginObject.putText("pid", "p1");
    client->sendLogin("Tessaloom", "ann_de-DE_persistent", "", loginObject);
    std::vector<WireMessage> sent = socket->TakeSent();
    // Two frames although the test asked for a login alone: the client says hello by itself, and
    // that frame must come first.
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[0].kind, WireMessageKind::Hello);
    EXPECT_EQ(sent[0].body.getText("os"), "Linux");
    EXPECT_EQ(sent[0].body.getText("v"), "1.2.3");
    EXPECT_EQ(sent[1].kind, WireMessageKind::Login);
    EXPECT_EQ(sent[1].body.getText("z"), "Tessaloom");
    EXPECT_EQ(sent[1].body.getText("un"), "ann_de-DE_persistent");
    EXPECT_EQ(sent[1].body.getObject("p").getText("pid"), "p1");

    WireObject ok;
    ok.putInt("id", 17);
    // The object nested under "p" is what the listener receives as the event's data.
    WireObject data;
    data.putText("x", "y");
    ok.putObject("p", data);
    socket->Push(WireMessageKind::LoginOk, ok);
    EXPECT_EQ(client->mySelfId(), 17);
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[1].type, MultiplayerEventType::Login);
    EXPECT_EQ(events[1].data.getText("x"), "y");
}

// The outcome is a Connection event with success false, so a listener for that one type learns of
// both results.
TEST_F(MultiplayerClientFixture, ARefusedConnectionReportsAFailedConnection) {
    client->connect("127.0.0.1", 1);
    socket->Refuse();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].type, MultiplayerEventType::Connection);
    EXPECT_FALSE(events[0].success);
    EXPECT_FALSE(client->isConnected());
}

TEST_F(MultiplayerClientFixture, TracksRoomsAndUsersAndReportsExits) {
    ConnectAndLogIn(5);
    WireObject join;
    join.putInt("id", 3);
    join.putText("n", "room-a");
    WireObject other;
    other.putInt("id", 9);
    other.putText("n", "bob");
    // The list names user 9 but not the client's own id 5, so the room starts with one user.
    join.putArray("u", {WireValue::FromObject(other)});
    socket->Push(WireMessageKind::RoomJoin, join);
    ASSERT_NE(client->lastJoinedRoom(), nullptr);
    EXPECT_EQ(client->lastJoinedRoom()->id, 3);
    EXPECT_TRUE(client->lastJoinedRoom()->isJoined);
    ASSERT_EQ(client->lastJoinedRoom()->users.size(), 1U);

    // User 11 brings the count to two, and the exit of user 9 below brings it back to one.
    WireObject enter;
    enter.putInt("u", 11);
    enter.putText("n", "cid");
    enter.putInt("r", 3);
    socket->Push(WireMessageKind::UserEnterRoom, enter);
    EXPECT_EQ(client->lastJoinedRoom()->users.size(), 2U);

    WireObject exit;
    exit.putInt("u", 9);
    exit.putInt("r", 3);
    socket->Push(WireMessageKind::UserExitRoom, exit);
    EXPECT_EQ(client->lastJoinedRoom()->users.size(), 1U);
    // Putting an existing key replaces its value, so the same message now reports the client's own
    // id, 5.
    exit.putInt("u", 5);
    socket->Push(WireMessageKind::UserExitRoom, exit);
    EXPECT_EQ(client->lastJoinedRoom(), nullptr) << "the own exit leaves the room";
    ASSERT_EQ(events.back().type, MultiplayerEventType::UserExitRoom);
    EXPECT_EQ(events.back().userId, 5);
}

// Goes through four endings on one client. ConnectAndLogIn empties the events each time, so each
// ending is counted on its own.
TEST_F(MultiplayerClientFixture, LossReasonsFollowWhoEndedTheConnection) {
    ConnectAndLogIn(1);
    WireObject notice;
    notice.putText("rs", "kick");
    socket->Push(WireMessageKind::Disconnect, notice);
    // A notice from the server is just remembered. The event follows when the socket closes, and
    // carries the remembered reason.
    EXPECT_TRUE(events.empty()) << "the reason waits for the socket to close";
    socket->Drop();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].type, MultiplayerEventType::ConnectionLost);
    EXPECT_EQ(events[0].reason, "kick");

    ConnectAndLogIn(1);
    socket->Drop();
    ASSERT_EQ(events.size(), 1U);
    // The "kick" of the connection before must not carry over, and the socket's own text, "reset
    // by peer", is not passed on either.
    EXPECT_EQ(events[0].reason, "unknown");

    ConnectAndLogIn(1);
    // No Drop is needed here: the client raises the event itself.
    client->disconnect();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].reason, "manual");

    ConnectAndLogIn(1);
    client->killConnection();
    EXPECT_TRUE(events.empty()) << "an immediate close tells no one";
    EXPECT_FALSE(client->isConnected());
}

TEST_F(MultiplayerClientFixture, ABadFrameClosesTheConnectionAsADroppedOne) {
    ConnectAndLogIn(1);
    // Compared with a count taken now, so closes made while connecting would not matter.
    const int closesBefore = socket->closes;
    // Read as a length, these four bytes announce 4,294,967,295 bytes. The frame is refused on
    // that alone, without waiting for a body.
    socket->PushRaw(Bytes{0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(socket->closes, closesBefore + 1);
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].type, MultiplayerEventType::ConnectionLost);
    EXPECT_EQ(events[0].reason, "unknown");
    EXPECT_FALSE(client->isConnected());
}

TEST_F(MultiplayerClientFixture, ExtensionsTravelBothWaysAndInvalidOnesStay) {
    ConnectAndLogIn(1);
    // Throws away what was sent while connecting, so the count below covers the two requests
    // alone.
    socket->TakeSent();
    auto valid = New<RecordingRequest>(std::optional<std::string>("gud"));
    // An empty result means that the request was sent.
    EXPECT_FALSE(client->send(*valid).has_value());
    auto invalid = New<RecordingRequest>(std::nullopt);
    std::optional<ExtensionValidationError> refused = client->send(*invalid);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->message, "NULL Extension Command");
    std::vector<WireMessage> sent = socket->TakeSent();
    // One frame for two requests: the invalid one left nothing on the wire.
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].body.getText("c"), "gud");

    WireObject reply;
    // "c" comes out as the event's command and "p" as its params.
    reply.putText("c", "gud");
    WireObject params;
    params.putInt("lvl", 4);
    reply.putObject("p", params);
    socket->Push(WireMessageKind::Extension, reply);
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].type, MultiplayerEventType::ExtensionResponse);
    EXPECT_EQ(events[0].command, "gud");
    EXPECT_EQ(events[0].params.getInt("lvl"), 4);
}

TEST_F(MultiplayerClientFixture, AListenerRemovedDuringAnEventIsNotCalled) {
    int calls = 0;
    // Removal is given this object while the list holds a copy, so a copy must still be recognised
    // as the same listener.
    MultiplayerClient::Listener second([&calls](const MultiplayerEvent&) { ++calls; });
    // Added before second, so it runs first and takes second off while the event is still being
    // handed round.
    client->addEventListener(MultiplayerEventType::Logout,
                             MultiplayerClient::Listener([this, &second](const MultiplayerEvent&) {
                                 client->removeEventListener(MultiplayerEventType::Logout, second);
                             }));
    client->addEventListener(MultiplayerEventType::Logout, second);
    ConnectAndLogIn(1);
    socket->Push(WireMessageKind::LogoutOk, WireObject());
    EXPECT_EQ(calls, 0);
}

TEST_F(MultiplayerClientFixture, ListenersChangedDuringAnEventNeitherSkipNorRepeatOne) {
    std::vector<std::string> calls;
    // Declared empty and filled in below, because its lambda needs the name in order to remove
    // itself.
    MultiplayerClient::Listener first;
    MultiplayerClient::Listener third([&calls](const MultiplayerEvent&) { calls.push_back("third"); });
    MultiplayerClient::Listener added([&calls](const MultiplayerEvent&) { calls.push_back("added"); });
    first = MultiplayerClient::Listener([&](const MultiplayerEvent&) {
        calls.push_back("first");
        client->removeEventListener(MultiplayerEventType::Logout, first);
    });
    // Works on the list from the middle of an event: third, still to come, must be left out, and
    // added must wait for the next event.
    MultiplayerClient::Listener second([&](const MultiplayerEvent&) {
        calls.push_back("second");
        client->removeEventListener(MultiplayerEventType::Logout, third);
        client->addEventListener(MultiplayerEventType::Logout, added);
        // Taken off and put back, it goes to the end and is not called again for this event.
        client->removeEventListener(MultiplayerEventType::Logout, second);
        client->addEventListener(MultiplayerEventType::Logout, second);
    });
    client->addEventListener(MultiplayerEventType::Logout, first);
    client->addEventListener(MultiplayerEventType::Logout, second);
    client->addEventListener(MultiplayerEventType::Logout, third);
    ConnectAndLogIn(1);
    socket->Push(WireMessageKind::LogoutOk, WireObject());
    // The order at the start is recorder, first, second, third. first removes itself, which must
    // not make second be skipped, and second removes third before its turn.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(events.size(), 1U) << "the listener added before them is called once";

    calls.clear();
    second = MultiplayerClient::Listener();  // the list holds its own copy
    socket->Push(WireMessageKind::LogoutOk, WireObject());
    // After the first event the list holds the recorder, added and second, in that order, because
    // second was put back after added.
    EXPECT_EQ(calls, (std::vector<std::string>{"added", "second"}));
}

// The listeners run in the order recorder, disposer, counter. The recorder has its event before
// the client is disposed, and the counter behind it must get nothing. The fixture's reference
// keeps the client object alive through the call.
TEST_F(MultiplayerClientFixture, AListenerThatDisposesTheClientEndsTheEvent) {
    int later = 0;
    client->addEventListener(MultiplayerEventType::Logout,
                             MultiplayerClient::Listener([this](const MultiplayerEvent&) { client->Dispose(); }));
    client->addEventListener(MultiplayerEventType::Logout,
                             MultiplayerClient::Listener([&later](const MultiplayerEvent&) { ++later; }));
    ConnectAndLogIn(1);
    socket->Push(WireMessageKind::LogoutOk, WireObject());
    EXPECT_EQ(later, 0);
    EXPECT_EQ(events.size(), 1U);
}

TEST_F(MultiplayerClientFixture, AResponseHandledInsideAnothersListenerLeavesThatOneAsItWas) {
    // Builds an extension message with a command and a one-number list, so each response can be
    // told apart by both.
    const auto envelope = [](const char* command, int32_t value) {
        WireObject params;
        params.putArray("v", {WireValue::Int(value)});
        WireObject body;
        body.putText("c", command);
        body.putObject("p", params);
        return body;
    };
    ConnectAndLogIn(1);
    std::vector<std::string> seen;
    bool pushedInside = false;
    client->addEventListener(
        MultiplayerEventType::ExtensionResponse, MultiplayerClient::Listener([&](const MultiplayerEvent& event) {
            // Without this flag the pushes below would call this listener again and again without
            // end. It is set before the first push because that push calls back at once.
            if (!pushedInside) {
                pushedInside = true;
                // Both pushes are decoded and delivered while the outer event is still in use, so
                // neither may overwrite the outer event's params.
                socket->Push(WireMessageKind::Extension, envelope("inner", 2));
                socket->Push(WireMessageKind::Extension, envelope("last", 3));
            }
            seen.push_back(event.command + ":" + std::to_string(event.params.getArray("v").at(0).asInt()));
        }));
    socket->Push(WireMessageKind::Extension, envelope("outer", 1));
    // The outer entry comes last because it is noted after both inner pushes have returned. Had
    // they been decoded over it, its number would not be 1.
    EXPECT_EQ(seen, (std::vector<std::string>{"inner:2", "last:3", "outer:1"}));
    ASSERT_EQ(events.size(), 3U);
    // The recorder runs ahead of this listener, so its first entry is the outer response.
    EXPECT_EQ(events[0].params.getArray("v").at(0).asInt(), 1) << "what a listener kept stays as it was";
}

// Does without the fixture, whose recorder copies each event into a growing vector and could
// allocate during the measured part.
TEST(MultiplayerClientPushesTest, PushesAfterTheFirstAreDecodedAndHandedOnWithoutAllocating) {
    Ref<ScriptedMultiplayerSocket> socket = New<ScriptedMultiplayerSocket>();
    Ref<MultiplayerClient> client = New<MultiplayerClient>(socket);
    std::vector<int32_t> positions;
    // Room for eight keeps the six push_back calls below from allocating.
    positions.reserve(8);
    client->addEventListener(MultiplayerEventType::ExtensionResponse,
                             MultiplayerClient::Listener([&positions](const MultiplayerEvent& event) {
                                 positions.push_back(event.params.getArray("pxz").at(0).asInt());
                             }));
    // No login is pushed: extension messages reach the listener as soon as the socket is open.
    client->connect("127.0.0.1", 9933);
    socket->Accept();
    // Encoded ahead of the measured part, since building a frame allocates.
    std::vector<Bytes> frames;
    for (int32_t position = 1; position <= 6; ++position) {
        WireObject push;
        push.putText("c", "es");
        WireObject params;
        for (const char* key : {"u", "pxz", "dxz", "pdy", "sp", "j", "st"}) {
            params.putArray(key, {WireValue::Int(position)});
        }
        push.putObject("p", params);
        frames.push_back(EncodeWireFrame(WireMessageKind::Extension, push));
    }
    // Two frames in one read, as a frame's worth of pushes arrives.
    Bytes both = frames[0];
    both.insert(both.end(), frames[1].begin(), frames[1].end());
    socket->PushRaw(both);
    // Taken after two pushes, which give the client the chance to set up its storage; the
    // remaining four must then reuse it.
    const int64_t before = test::CountedAllocations();
    for (size_t index = 2; index < frames.size(); ++index) {
        socket->PushRaw(frames[index]);
    }
    EXPECT_EQ(test::CountedAllocations(), before);
    EXPECT_EQ(positions, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    // There is no TearDown here, so the client is disposed by hand while positions, which its
    // listener writes to, still exists.
    client->Dispose();
}

}  // namespace
}  // namespace tl
