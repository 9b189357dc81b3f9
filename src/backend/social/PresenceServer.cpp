/*
 * Keeps the sockets of signed-in profiles, passes online statuses between friends and pushes
 * notifications to them. Each accepted socket becomes a PresenceSession that decodes frames and
 * hands them to Impl, which authenticates the session, enters it in the online map and answers its
 * questions. Sessions and both maps belong to the one loop thread and have no lock, so calls from
 * other threads are posted to the loop. Open must succeed before Start, and Stop joins the thread
 * before Impl is destroyed.
 */
#include "backend/social/PresenceServer.h"

#include <asio.hpp>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <thread>

#include "backend/core/GuardedWork.h"
#include "backend/core/TcpListening.h"
#include "base/Log.h"

namespace tl::backend {
namespace {

constexpr size_t PRESENCE_READ_CHUNK = 8 * 1024;
constexpr const char* ENVELOPE_TYPE = "t";
constexpr const char* ENVELOPE_CONTENT = "c";

WireObject Envelope(int32_t type, WireObject content) {
    WireObject envelope;
    envelope.putInt(ENVELOPE_TYPE, type);
    envelope.putObject(ENVELOPE_CONTENT, std::move(content));
    return envelope;
}

WireObject StatusContent(const std::string& profileId, const std::string& status) {
    WireObject content;
    content.putText("pid", profileId);
    content.putText("s", status);
    return content;
}

}  // namespace

/// One accepted presence socket.
class PresenceSession final : public std::enable_shared_from_this<PresenceSession> {
public:
    using MessageHandler = std::function<void(PresenceSession&, int32_t, const WireObject&)>;
    using EndHandler = std::function<void(PresenceSession*)>;

    PresenceSession(asio::ip::tcp::socket socket, const PresenceSettings& settings, MessageHandler onMessage,
                    EndHandler onEnded)
        : mSocket(std::move(socket)), mReader(settings.limits), mOnMessage(std::move(onMessage)),
          mOnEnded(std::move(onEnded)) {}

    // The session must already be held by a shared pointer here, since Read calls
    // shared_from_this. A failure to set no_delay is ignored because it only affects how soon
    // small frames leave.
    void Begin() {
        asio::error_code ignored;
        mSocket.set_option(asio::ip::tcp::no_delay(true), ignored);
        Read();
    }

    // Queues one frame and starts a write if none is running. It may end the session, but the end
    // handler is only posted, so a caller walking the online map can go on with its loop.
    void Send(int32_t type, WireObject content) {
        if (mEnded) {
            return;
        }
        auto frame = std::make_shared<const Bytes>(
            EncodeWireFrame(WireMessageKind::Extension, Envelope(type, std::move(content))));
        // The limit counts the frame being written as well. With 1,048,000 bytes queued, a frame
        // of 600 would make 1,048,600, above 1,048,576, so the slow reader is dropped instead of
        // letting its queue grow; a sum of exactly the limit still passes.
        if (mQueuedBytes + frame->size() > PresenceServer::MAX_QUEUED_BYTES) {
            LogWarn("presence: profile {} does not read; closing it", profileId);
            End();
            return;
        }
        mQueuedBytes += frame->size();
        mQueue.push_back(frame);
        if (!mWriting) {
            Write();
        }
    }

    void End() {
        if (mEnded) {
            return;
        }
        // Set before anything else, so that a second End returns early and the end handler is
        // posted only once.
        mEnded = true;
        asio::error_code ignored;
        mSocket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        mSocket.close(ignored);
        // Posted rather than called, because End can run inside a loop over the online sessions,
        // from which the handler erases. The captured pointer keeps the session alive until the
        // handler has run.
        asio::post(mSocket.get_executor(), [self = shared_from_this()] { self->mOnEnded(self.get()); });
    }

    std::string profileId;  // empty until it authenticates
    std::string status;     // the application it is online in

private:
    // Only one read is outstanding at a time, as the next starts after OnRead has used the buffer.
    // The captured self keeps the session and its buffer alive until the read completes.
    void Read() {
        auto self = shared_from_this();
        mSocket.async_read_some(asio::buffer(mBuffer),
                                [self](const asio::error_code& error, size_t length) { self->OnRead(error, length); });
    }

    void OnRead(const asio::error_code& error, size_t length) {
        if (mEnded) {
            return;
        }
        if (error) {
            End();
            return;
        }
        mReader.append(std::span<const uint8_t>(mBuffer.data(), length));
        WireMessage message;
        // One read may bring several frames or only part of one, so frames are taken until the
        // reader needs more. The condition is checked again each time because handling a message
        // can end the session, for example when its answer overflows the queue.
        while (!mEnded) {
            const WireFrameReader::Status status = mReader.next(message);
            if (status == WireFrameReader::Status::NeedMore) {
                break;
            }
            // A well-formed frame of another kind than Extension closes the connection just like a
            // malformed one.
            if (status == WireFrameReader::Status::Malformed || message.kind != WireMessageKind::Extension) {
                LogWarn("presence: closing a connection after a bad frame: {}", mReader.error());
                End();
                return;
            }
            RunGuarded(
                [this, &message] {
                    mOnMessage(*this, message.body.getInt(ENVELOPE_TYPE), message.body.getObject(ENVELOPE_CONTENT));
                },
                "presence: a message of profile {}", profileId);
        }
        if (!mEnded) {
            Read();
        }
    }

    // Writes the front frame; the queue must not be empty and no other write may be running,
    // because overlapping async_write calls could mix the bytes of two frames. The completion
    // removes the frame and goes on with the next, or leaves mWriting false so that the next Send
    // starts again.
    void Write() {
        mWriting = true;
        std::shared_ptr<const Bytes> frame = mQueue.front();
        auto self = shared_from_this();
        // The handler holds the frame as well as the session, so the bytes stay valid until the
        // write is over.
        asio::async_write(mSocket, asio::buffer(*frame), [self, frame](const asio::error_code& error, size_t) {
            self->mWriting = false;
            self->mQueuedBytes -= frame->size();
            self->mQueue.pop_front();
            if (error) {
                self->End();
            } else if (!self->mQueue.empty() && !self->mEnded) {
                self->Write();
            }
        });
    }

    asio::ip::tcp::socket mSocket;
    WireFrameReader mReader;
    MessageHandler mOnMessage;
    EndHandler mOnEnded;
    std::array<uint8_t, PRESENCE_READ_CHUNK> mBuffer{};
    std::deque<std::shared_ptr<const Bytes>> mQueue;
    // Sum of the sizes of the frames in mQueue; it grows with each push and shrinks with each pop.
    size_t mQueuedBytes = 0;
    bool mWriting = false;
    bool mEnded = false;
};

struct PresenceServer::Impl {
    Impl(PresenceSettings givenSettings, const AccessTokens& givenTokens, SocialService& givenSocial,
         std::function<int64_t()> givenClock)
        : settings(std::move(givenSettings)), tokens(givenTokens), social(givenSocial), clock(std::move(givenClock)),
          acceptor(loop) {}

    // Each completed accept starts the next one, so there is one pending at a time. Closing the
    // acceptor completes it with operation_aborted, which ends the chain; other errors are
    // retried.
    void Accept() {
        acceptor.async_accept([this](const asio::error_code& error, asio::ip::tcp::socket socket) {
            if (error) {
                if (error != asio::error::operation_aborted) {
                    Accept();
                }
                return;
            }
            auto session = std::make_shared<PresenceSession>(
                std::move(socket), settings,
                [this](PresenceSession& from, int32_t type, const WireObject& content) {
                    OnMessage(from, type, content);
                },
                [this](PresenceSession* ended) { OnEnded(ended); });
            // This set owns the session while it is connected; the online map holds bare pointers
            // only.
            sessions.insert(session);
            // Whatever befalls one connection, the next one is still accepted.
            RunGuarded([&session] { session->Begin(); }, "presence: a new connection");
            Accept();
        });
    }

    void OnMessage(PresenceSession& session, int32_t type, const WireObject& content) {
        if (type == TYPE_AUTHENTICATE) {
            Authenticate(session, content);
        } else if (type == TYPE_STATUS_QUERY) {
            AnswerStatuses(session, content);
        } else if (type != TYPE_TOKEN_REFUSED) {
            LogInfo("presence: message type {} is not served", type);
        }
    }

    // Signs a socket in when the token verifies, the user name sent equals the token's profile,
    // and the socket is not already signed in as another profile. The answer goes out before any
    // friend's status.
    void Authenticate(PresenceSession& session, const WireObject& content) {
        const std::optional<AccessClaims> claims = tokens.Verify(content.getText("access_token"), clock());
        const bool sameProfile = claims && claims->profileId == content.getText("username") &&
                                 (session.profileId.empty() || session.profileId == claims->profileId);
        WireObject answer;
        answer.putBool("success", sameProfile);
        // A token that does not verify gives 1; a valid token of profile A sent with user name B,
        // or on a socket signed in as B, gives 2.
        answer.putInt("errorCode", sameProfile ? 0 : (claims ? ERROR_PROFILE : ERROR_TOKEN));
        session.Send(TYPE_AUTHENTICATE_ANSWER, std::move(answer));
        // A second authentication of the same profile only renews its token.
        if (!sameProfile || !session.profileId.empty()) {
            return;
        }
        session.profileId = claims->profileId;
        session.status = content.getText("applicationId");
        // A profile can have several sessions at once, so each is added to its set.
        online[session.profileId].insert(&session);
        // Statuses go both ways: the new session learns of each friend that is online, and all
        // sessions of that friend learn of the new one. Offline friends are left out, so the
        // client gets no message about them here.
        for (const std::string& friendId : social.FriendsOf(session.profileId)) {
            if (const std::string* status = StatusOf(friendId)) {
                session.Send(TYPE_ONLINE_STATUS, StatusContent(friendId, *status));
                SendTo(friendId, TYPE_ONLINE_STATUS, StatusContent(session.profileId, session.status));
            }
        }
    }

    // The statuses of the friends among the profiles asked; nobody learns whether anyone else is online.
    void AnswerStatuses(PresenceSession& session, const WireObject& content) {
        const WireValue::Array& asked = content.getArray("pids");
        // A query of 500 ids is served, one of 501 is dropped whole. In both refused cases the
        // client gets no answer, only the log has a line.
        if (session.profileId.empty() || asked.size() > MAX_QUERIED_PROFILES) {
            LogWarn("presence: a status question of {} profiles from a socket {}signed in", asked.size(),
                    session.profileId.empty() ? "not " : "");
            return;
        }
        const std::vector<std::string> friends = social.FriendsOf(session.profileId);
        for (const WireValue& id : asked) {
            const std::string& profileId = id.asText();
            // Ids that are not friends are skipped without a reply, while a friend who is offline
            // is reported as such.
            if (std::ranges::find(friends, profileId) == friends.end()) {
                continue;
            }
            const std::string* status = StatusOf(profileId);
            session.Send(TYPE_ONLINE_STATUS, StatusContent(profileId, status ? *status : std::string(OFFLINE)));
        }
    }

    // Runs on the loop once per ended session. Friends hear "Offline" only when the profile's last
    // session goes: with two sessions open, ending one just removes its pointer.
    void OnEnded(PresenceSession* ended) {
        const std::string profileId = ended->profileId;
        if (!profileId.empty()) {
            auto found = online.find(profileId);
            if (found != online.end()) {
                found->second.erase(ended);
                if (found->second.empty()) {
                    // Erased before friends are told, so the map holds no profile without sessions
                    // and StatusOf already answers null.
                    online.erase(found);
                    for (const std::string& friendId : social.FriendsOf(profileId)) {
                        SendTo(friendId, TYPE_ONLINE_STATUS, StatusContent(profileId, OFFLINE));
                    }
                }
            }
        }
        // Comes last, after the bare pointer has left the online map, because this gives up the
        // owning reference.
        std::erase_if(sessions, [ended](const auto& held) { return held.get() == ended; });
    }

    // The status of a profile that is online, from its first session; null when it is offline.
    const std::string* StatusOf(const std::string& profileId) const {
        auto found = online.find(profileId);
        // The set is ordered by pointer, so with several sessions the one used need not be the
        // oldest. The result points into that session and must not be kept beyond the current
        // handler.
        return found == online.end() || found->second.empty() ? nullptr : &(*found->second.begin())->status;
    }

    void SendTo(const std::string& profileId, int32_t type, const WireObject& content) {
        auto found = online.find(profileId);
        if (found == online.end()) {
            return;
        }
        for (PresenceSession* session : found->second) {
            // Send takes its content by value, so every session gets a copy of its own.
            session->Send(type, content);
        }
    }

    // Must run on the loop thread, as it reads the online map. An event for a profile that is
    // offline is dropped here, since SendTo finds no session.
    void DeliverOnLoop(const SocialReply& reply) {
        for (const SocialEvent& event : reply.events) {
            WireObject content;
            content.putText("e", event.eventJson);
            SendTo(event.profileId, TYPE_NOTIFICATION, content);
        }
        // New friends learn each other's status only where there is one: if a is online and b is
        // not, b has no socket to be told on and a gets nothing about b.
        for (const auto& [a, b] : reply.nowFriends) {
            if (const std::string* status = StatusOf(a)) {
                SendTo(b, TYPE_ONLINE_STATUS, StatusContent(a, *status));
            }
            if (const std::string* status = StatusOf(b)) {
                SendTo(a, TYPE_ONLINE_STATUS, StatusContent(b, *status));
            }
        }
        // Both sides are told "Offline" whatever the other's real state, because a former friend's
        // status is no longer theirs to see.
        for (const auto& [a, b] : reply.noLongerFriends) {
            SendTo(b, TYPE_ONLINE_STATUS, StatusContent(a, OFFLINE));
            SendTo(a, TYPE_ONLINE_STATUS, StatusContent(b, OFFLINE));
        }
    }

    void DeliverToOnlineFriendsOnLoop(const std::string& senderProfileId, const std::vector<std::string>& profileIds,
                                      const std::string& eventJson) {
        const std::vector<std::string> friends = social.FriendsOf(senderProfileId);
        WireObject content;
        content.putText("e", eventJson);
        for (const std::string& profileId : profileIds) {
            // The sender picks the ids, so each is checked against the sender's friends and must
            // be online; the others are logged and skipped without stopping the rest.
            if (std::ranges::find(friends, profileId) == friends.end() || !StatusOf(profileId)) {
                LogInfo("presence: {} is no online friend of {}; not told", profileId, senderProfileId);
                continue;
            }
            LogInfo("presence: {} is told of an event of {}", profileId, senderProfileId);
            SendTo(profileId, TYPE_NOTIFICATION, content);
        }
    }

    PresenceSettings settings;
    const AccessTokens& tokens;
    SocialService& social;
    std::function<int64_t()> clock;
    // Declared before the acceptor and the sessions, whose sockets use it, so that it is built
    // before them and destroyed after them.
    asio::io_context loop;
    asio::ip::tcp::acceptor acceptor;
    std::set<std::shared_ptr<PresenceSession>> sessions;
    std::map<std::string, std::set<PresenceSession*>> online;
    std::thread thread;
    uint16_t port = 0;
};

PresenceServer::PresenceServer(PresenceSettings settings, const AccessTokens& tokens, SocialService& social,
                               std::function<int64_t()> clock)
    : mImpl(std::make_unique<Impl>(std::move(settings), tokens, social, std::move(clock))) {}

PresenceServer::~PresenceServer() {
    Stop();
}

bool PresenceServer::Open(std::string& error) {
    if (!ListenOn(mImpl->acceptor, mImpl->settings.listenAddress, mImpl->settings.port, "presence", error)) {
        return false;
    }
    // Asks the socket for its port, because a configured port of 0 lets the system choose one.
    mImpl->port = mImpl->acceptor.local_endpoint().port();
    return true;
}

uint16_t PresenceServer::port() const {
    return mImpl->port;
}

void PresenceServer::Start() {
    // The first accept is queued before the thread starts, so the loop has work waiting when it
    // begins to run.
    mImpl->Accept();
    mImpl->thread = std::thread([impl = mImpl.get()] { RunSocketLoop(impl->loop, "presence"); });
}

void PresenceServer::Stop() {
    // True when Start was never called or Stop has already run, which lets the destructor call
    // Stop again after an explicit one.
    if (!mImpl->thread.joinable()) {
        return;
    }
    // Sockets and sessions are touched only on the loop thread, so the closing is posted there and
    // join waits until the loop has returned.
    asio::post(mImpl->loop, [impl = mImpl.get()] {
        asio::error_code ignored;
        impl->acceptor.close(ignored);
        for (const auto& session : std::set(impl->sessions)) {
            session->End();
        }
        impl->loop.stop();
    });
    mImpl->thread.join();
}

// The reply is copied into the posted work, since the caller's object may be gone when the loop
// gets to it. The bare Impl pointer holds because the destructor joins the thread first.
void PresenceServer::Deliver(const SocialReply& reply) {
    asio::post(mImpl->loop, [impl = mImpl.get(), reply] {
        RunGuarded([impl, &reply] { impl->DeliverOnLoop(reply); }, "presence: a notification");
    });
}

void PresenceServer::DeliverToOnlineFriends(const std::string& senderProfileId,
                                            const std::vector<std::string>& profileIds, const std::string& eventJson) {
    asio::post(mImpl->loop, [impl = mImpl.get(), senderProfileId, profileIds, eventJson] {
        RunGuarded([&] { impl->DeliverToOnlineFriendsOnLoop(senderProfileId, profileIds, eventJson); },
                   "presence: an invitation");
    });
}

}  // namespace tl::backend
