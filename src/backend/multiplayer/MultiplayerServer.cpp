/*
 * Runs the multiplayer TCP server on one loop thread. The acceptor turns each socket into a
 * session, which cuts the incoming bytes into messages for the world and queues the frames that
 * the world sends back. Two timers drive the world: a steady one, and one for the rules that runs
 * only while needed. Once started, the world, sessions and timers are touched from the loop
 * thread, so they need no locks, and Stop posts its work there too. Open has to come before Start,
 * and Stop joins the thread.
 */
#include "backend/multiplayer/MultiplayerServer.h"

#include <asio.hpp>

#include <atomic>
#include <chrono>
#include <deque>
#include <set>
#include <thread>

#include "backend/core/GuardedWork.h"
#include "backend/core/TcpListening.h"
#include "backend/multiplayer/MultiplayerPeer.h"
#include "backend/multiplayer/MultiplayerWorld.h"
#include "base/Log.h"

namespace tl::backend {
namespace {

// The size of one read and not a limit on frames: a longer frame is put together by the reader
// over several reads.
constexpr size_t MULTIPLAYER_READ_CHUNK = 16 * 1024;

int64_t MultiplayerWallClock() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

/// One accepted socket: reads frames into the world, writes its bounded queue of frames.
class MultiplayerSession final : public MultiplayerPeer, public std::enable_shared_from_this<MultiplayerSession> {
public:
    // The world and settings are held by reference and have to outlive the session.
    MultiplayerSession(asio::ip::tcp::socket socket, MultiplayerWorld& world, const MultiplayerSettings& settings,
                       std::function<void(MultiplayerSession*)> onEnded)
        : mSocket(std::move(socket)), mWorld(world), mSettings(settings), mReader(settings.limits),
          mOnEnded(std::move(onEnded)) {}

    // Separate from the constructor because Read calls shared_from_this, which works only once a
    // shared pointer owns the session. The world learns of the peer before the first read, so no
    // message can come from a peer it does not know.
    void Begin() {
        asio::error_code ignored;
        mSocket.set_option(asio::ip::tcp::no_delay(true), ignored);
        mWorld.OnConnected(*this);
        Read();
    }

    void Send(WireMessageKind kind, const WireObject& body) override {
        if (!mClosing) {
            SendFrame(std::make_shared<const Bytes>(EncodeWireFrame(kind, body)));
        }
    }

    // Takes a shared frame, so the same encoded bytes can wait in many sessions' queues without
    // being copied.
    void SendFrame(const std::shared_ptr<const Bytes>& frame) override {
        if (mClosing) {
            return;
        }
        // The count includes frames being written, not just waiting ones. With a limit of 1000 and
        // 900 queued, a frame of 100 still fits and one of 101 closes the peer.
        if (mQueuedBytes + frame->size() > mSettings.maxQueuedBytes) {
            LogWarn("multiplayer: user {} does not read; closing it", userId);
            // Closed from the loop, not here: the sender may be walking the room that this peer leaves.
            asio::post(mSocket.get_executor(), [self = shared_from_this()] { self->Close(""); });
            // Set at once so that further sends are dropped and no second close is posted. mEnded
            // stays false, or the posted Close would return without telling the world.
            mClosing = true;
            return;
        }
        mQueuedBytes += frame->size();
        mQueue.push_back(frame);
        if (!mWriting) {
            Write();
        }
    }

    // Runs once, as mEnded turns away later calls, including any made while the world handles
    // OnClosed.
    void Close(const std::string& reason) override {
        if (mEnded) {
            return;
        }
        mEnded = true;
        // Opened again for a moment so that the notice gets through Send, even if an overflow had
        // already shut it. It is closed before OnClosed, so nothing the world sends from there is
        // queued for this peer.
        mClosing = false;
        if (!reason.empty()) {
            WireObject notice;
            notice.putText("rs", reason);
            Send(WireMessageKind::Disconnect, notice);
        }
        mClosing = true;
        mWorld.OnClosed(*this);
        // While a write is under way the socket stays open, and OnWritten shuts it once the queue
        // is empty.
        if (!mWriting) {
            Shut();
        }
    }

    // Used when the server stops: it sends no notice, does not tell the world and does not wait
    // for queued frames.
    void Abort() {
        mEnded = true;
        mClosing = true;
        Shut();
    }

private:
    void Read() {
        // The handler owns a reference, so the session lives at least as long as its pending read.
        auto self = shared_from_this();
        mSocket.async_read_some(asio::buffer(mBuffer),
                                [self](const asio::error_code& error, size_t length) { self->OnRead(error, length); });
    }

    void OnRead(const asio::error_code& error, size_t length) {
        if (mEnded) {
            return;
        }
        if (error) {
            Close("");
            return;
        }
        mReader.append(std::span<const uint8_t>(mBuffer.data(), length));
        WireMessage message;
        // One read may bring several frames or only part of one. mEnded is tested each time round
        // because handling a message can close this session, and the frames after it must then be
        // left alone.
        while (!mEnded) {
            const WireFrameReader::Status status = mReader.next(message);
            if (status == WireFrameReader::Status::NeedMore) {
                break;
            }
            if (status == WireFrameReader::Status::Malformed) {
                LogWarn("multiplayer: closing user {} after a bad frame: {}", userId, mReader.error());
                Close("");
                return;
            }
            // A message whose handling fails is logged and dropped; the connection and its room go on.
            RunGuarded([this, &message] { mWorld.OnMessage(*this, message); }, "multiplayer: a message of user {}",
                       userId);
        }
        // The next read starts only after the buffer has been handed on, so one read at a time
        // uses mBuffer.
        if (!mEnded) {
            Read();
        }
    }

    // Everything queued leaves in one gathered write.
    void Write() {
        // Allows one write at a time, since overlapping async_write calls could mix their bytes.
        // Frames sent meanwhile wait in mQueue and leave together in the next write.
        mWriting = true;
        mInFlight.assign(mQueue.begin(), mQueue.end());
        mQueue.clear();
        std::vector<asio::const_buffer> buffers;
        buffers.reserve(mInFlight.size());
        for (const std::shared_ptr<const Bytes>& frame : mInFlight) {
            buffers.emplace_back(asio::buffer(*frame));
        }
        auto self = shared_from_this();
        asio::async_write(mSocket, buffers, [self](const asio::error_code& error, size_t) { self->OnWritten(error); });
    }

    void OnWritten(const asio::error_code& error) {
        mWriting = false;
        if (error) {
            mQueue.clear();
            mInFlight.clear();
            Close("");
            // Close returns early if the session had already ended and was only waiting for this
            // write, so the socket is shut here as well. When Close has shut it already, this call
            // does nothing.
            Shut();
            return;
        }
        for (const std::shared_ptr<const Bytes>& frame : mInFlight) {
            // Bytes are given back only when written, which keeps frames in flight within the
            // queue limit.
            mQueuedBytes -= frame->size();
        }
        mInFlight.clear();
        if (!mQueue.empty()) {
            Write();
        } else if (mEnded) {
            Shut();
        }
    }

    // Ends the socket once what was queued before the close has gone out.
    void Shut() {
        if (mShut) {
            return;
        }
        mShut = true;
        asio::error_code ignored;
        mSocket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        mSocket.close(ignored);
        // Posted because the callback drops the server's reference to the session while callers of
        // Shut may still be using its members. The mShut test above makes this happen once.
        asio::post(mSocket.get_executor(), [self = shared_from_this()] { self->mOnEnded(self.get()); });
    }

    asio::ip::tcp::socket mSocket;
    MultiplayerWorld& mWorld;
    const MultiplayerSettings& mSettings;
    WireFrameReader mReader;
    std::function<void(MultiplayerSession*)> mOnEnded;
    std::array<uint8_t, MULTIPLAYER_READ_CHUNK> mBuffer{};
    std::deque<std::shared_ptr<const Bytes>> mQueue;
    std::vector<std::shared_ptr<const Bytes>> mInFlight;  // kept alive until their write completes
    size_t mQueuedBytes = 0;
    bool mWriting = false;
    bool mClosing = false;
    bool mEnded = false;
    bool mShut = false;
};

struct MultiplayerServer::Impl {
    // The clock is set up before the world that receives it, which relies on the order in which
    // the members are declared.
    Impl(MultiplayerSettings givenSettings, const AccessTokens& tokens, std::function<int64_t()> givenClock)
        : settings(std::move(givenSettings)), clock(givenClock ? std::move(givenClock) : MultiplayerWallClock),
          world(tokens, clock, settings.publicHost.empty() ? settings.listenAddress : settings.publicHost),
          acceptor(loop), ticker(loop), rulesTicker(loop) {
        world.setLobby(settings.lobby);
        world.setSocialOutlet(settings.socialOutlet);
        world.setContentDir(settings.contentDir);
        world.setRulesWake([this] { WakeRules(); });
    }

    void Accept() {
        acceptor.async_accept([this](const asio::error_code& error, asio::ip::tcp::socket socket) {
            if (error) {
                // Closing the acceptor aborts the wait and ends the chain of accepts. After
                // another error accepting goes on.
                if (error != asio::error::operation_aborted) {
                    Accept();
                }
                return;
            }
            auto session = std::make_shared<MultiplayerSession>(
                std::move(socket), world, settings, [this](MultiplayerSession* ended) {
                    std::erase_if(sessions, [ended](const auto& held) { return held.get() == ended; });
                });
            // Stored before Begin, so that a session which ends early is already there for its end
            // callback to remove.
            sessions.insert(session);
            // Whatever befalls one connection, the next one is still accepted.
            RunGuarded([&session] { session->Begin(); }, "multiplayer: a new connection");
            Accept();
        });
    }

    void Tick() {
        ticker.expires_after(std::chrono::milliseconds(TICK_INTERVAL_MS));
        ticker.async_wait([this](const asio::error_code& error) {
            if (!error) {
                RunGuarded([this] { world.Tick(); }, "multiplayer: the world's tick");
                // Armed again only after the tick has run, so ticks do not overlap and a slow one
                // delays the next. The guard above keeps a failing tick from breaking the chain.
                Tick();
            }
        });
    }

    // The rules' clock runs only while a room has rules, so that an idle backend stays idle.
    void WakeRules() {
        // A second player entering a room with rules comes here too. Arming the timer again would
        // cancel the pending wait, whose handler then clears rulesTicking.
        if (rulesTicking) {
            return;
        }
        rulesTicking = true;
        TickRules();
    }

    void TickRules() {
        rulesTicker.expires_after(std::chrono::milliseconds(MultiplayerWorld::RULES_TICK_MS));
        rulesTicker.async_wait([this](const asio::error_code& error) {
            if (error) {
                rulesTicking = false;
                return;
            }
            RunGuarded([this] { world.TickRules(); }, "multiplayer: the rules' tick");
            ++rulesTicks;
            // With no occupied room left under rules the timer is not armed again, and clearing
            // the flag lets the next WakeRules start it.
            if (world.HasRulesRooms()) {
                TickRules();
            } else {
                rulesTicking = false;
            }
        });
    }

    // Members are destroyed in reverse order. The loop, whose pending handlers may hold sessions,
    // therefore goes before the world and settings those sessions refer to.
    MultiplayerSettings settings;
    std::function<int64_t()> clock;
    MultiplayerWorld world;
    asio::io_context loop;
    asio::ip::tcp::acceptor acceptor;
    asio::steady_timer ticker;
    asio::steady_timer rulesTicker;
    bool rulesTicking = false;
    // Atomic because the loop thread counts while rulesTicks() may be called from another thread.
    std::atomic<uint64_t> rulesTicks = 0;
    std::set<std::shared_ptr<MultiplayerSession>> sessions;
    std::thread thread;
    uint16_t port = 0;
};

MultiplayerServer::MultiplayerServer(MultiplayerSettings settings, const AccessTokens& tokens,
                                     std::function<int64_t()> clock)
    : mImpl(std::make_unique<Impl>(std::move(settings), tokens, std::move(clock))) {}

MultiplayerServer::~MultiplayerServer() {
    Stop();
}

bool MultiplayerServer::Open(std::string& error) {
    if (!ListenOn(mImpl->acceptor, mImpl->settings.listenAddress, mImpl->settings.port, "multiplayer", error)) {
        return false;
    }
    // Read back from the socket, since the system chooses the number when port 0 is asked for.
    mImpl->port = mImpl->acceptor.local_endpoint().port();
    return true;
}

uint16_t MultiplayerServer::port() const {
    return mImpl->port;
}

uint64_t MultiplayerServer::rulesTicks() const {
    return mImpl->rulesTicks;
}

void MultiplayerServer::Start() {
    // The accept and the timer are set before the thread starts, because an io_context without
    // work ends its run at once.
    mImpl->Accept();
    mImpl->Tick();
    mImpl->thread = std::thread([this] { RunSocketLoop(mImpl->loop, "multiplayer"); });
}

void MultiplayerServer::Stop() {
    // Makes a second Stop, or one without a Start, do nothing; the destructor relies on this. It
    // must not be called from the loop thread, which cannot join itself.
    if (!mImpl->thread.joinable()) {
        return;
    }
    asio::post(mImpl->loop, [this] {
        asio::error_code ignored;
        mImpl->acceptor.close(ignored);
        mImpl->ticker.cancel();
        mImpl->rulesTicker.cancel();
        // A copy, so the loop does not depend on sessions being removed from the set, and each
        // session stays alive during its Abort.
        const auto sessions = mImpl->sessions;
        for (const auto& session : sessions) {
            session->Abort();
        }
    });
    // Give the posted closes their turn, then end the loop.
    asio::post(mImpl->loop, [this] { mImpl->loop.stop(); });
    mImpl->thread.join();
    // The loop may stop before the end callbacks have run, so sessions left over are released
    // here, when no other thread uses the set.
    mImpl->sessions.clear();
}

}  // namespace tl::backend
