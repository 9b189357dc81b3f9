/*
 * Connects to a port on the loopback address, writes encoded frames and turns the received bytes
 * back into messages. Every read goes through ReadSome, which adds the bytes to mReader or sets
 * mClosed, and the public calls take whole frames from mReader. A frame taken by one call is gone
 * for the others, so their order matters in a test. Time limits are kept by poll against a steady
 * clock, with no event loop run.
 */
#pragma once

#include <asio.hpp>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "protocol/WireFrame.h"

namespace tl::test {

/// A blocking multiplayer client for the server's tests: frames out, frames in with a time limit.
class WireTestClient final {
public:
    static constexpr int DEFAULT_WAIT_MS = 2000;

    // A refused connection throws here, as connect is given no error code. no_delay sends small
    // frames at once instead of holding them back to be joined.
    explicit WireTestClient(uint16_t port) : mSocket(mLoop) {
        mSocket.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
        mSocket.set_option(asio::ip::tcp::no_delay(true));
    }

    void Send(WireMessageKind kind, const WireObject& body) { SendRaw(EncodeWireFrame(kind, body)); }
    // A failed write is dropped silently; a closed connection shows only through mClosed, once a
    // read meets it.
    void SendRaw(const Bytes& bytes) {
        asio::error_code ignored;
        asio::write(mSocket, asio::buffer(bytes), ignored);
    }
    void SendExtension(const std::string& command, const WireObject& params, int32_t room = -1) {
        WireObject envelope;
        envelope.putText("c", command);
        envelope.putInt("r", room);
        envelope.putObject("p", params);
        Send(WireMessageKind::Extension, envelope);
    }

    /// The next frame; none when nothing came in time or the server closed.
    std::optional<WireMessage> Next(int waitMs = DEFAULT_WAIT_MS) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        WireMessage message;
        while (true) {
            // Buffered frames come before the check of mClosed, so what the server sent just
            // before closing is still returned.
            const WireFrameReader::Status status = mReader.next(message);
            if (status == WireFrameReader::Status::Message) {
                return message;
            }
            if (status == WireFrameReader::Status::Malformed || mClosed) {
                return std::nullopt;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            // The cast cuts to whole milliseconds, so under 1 ms left counts as none. With a wait
            // of 0 only frames already buffered are returned.
            if (left.count() <= 0 || !ReadSome(static_cast<int>(left.count()))) {
                return std::nullopt;
            }
        }
    }

    /// The next frame of a kind, and for extensions of a command, skipping the others.
    std::optional<WireMessage> Expect(WireMessageKind kind, const std::string& command = "",
                                      int waitMs = DEFAULT_WAIT_MS) {
        // The limit starts anew for each frame, so skipped frames lengthen the whole wait, and
        // they are lost to later calls.
        while (std::optional<WireMessage> message = Next(waitMs)) {
            if (message->kind == kind && (command.empty() || message->body.getText("c") == command)) {
                return message;
            }
        }
        return std::nullopt;
    }

    /// Every frame that has arrived by now, without waiting; empty when none has.
    std::vector<WireMessage> Drain() {
        while (!mClosed && ReadSome(0)) {
        }
        std::vector<WireMessage> arrived;
        WireMessage message;
        while (mReader.next(message) == WireFrameReader::Status::Message) {
            arrived.push_back(std::move(message));
        }
        return arrived;
    }
    bool closed() const { return mClosed; }

    /// Whether the server closes the connection within the time, reading what comes before.
    bool ClosedWithin(int waitMs) {
        // Bytes read here stay unparsed in mReader, so DisconnectReason can find the announced
        // reason afterwards.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        while (!mClosed) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !ReadSome(static_cast<int>(left.count()))) {
                return mClosed;
            }
        }
        return true;
    }

    /// The reason that the server announced before closing, if any.
    std::optional<std::string> DisconnectReason() {
        // Looks only at bytes already read, never at the socket, and discards the frames before
        // the reason.
        WireMessage message;
        while (mReader.next(message) == WireFrameReader::Status::Message) {
            if (message.kind == WireMessageKind::Disconnect) {
                return message.body.getText("rs");
            }
        }
        return std::nullopt;
    }

private:
    // False means that nothing came in time. A close returns true, so that callers go round again
    // and see mClosed.
    bool ReadSome(int waitMs) {
        pollfd descriptor{mSocket.native_handle(), POLLIN, 0};
        if (::poll(&descriptor, 1, waitMs) <= 0) {
            return false;
        }
        std::array<uint8_t, 16384> buffer{};
        asio::error_code error;
        const size_t length = mSocket.read_some(asio::buffer(buffer), error);
        if (error) {
            mClosed = true;
            return true;
        }
        // One read may hold part of a frame or several; the reader keeps the rest until more is
        // appended.
        mReader.append(std::span<const uint8_t>(buffer.data(), length));
        return true;
    }

    // Declared before the socket, which is built on it and must be destroyed first.
    asio::io_context mLoop;
    asio::ip::tcp::socket mSocket;
    WireFrameReader mReader{WireLimits{64 * 1024 * 1024, WireLimits::DEFAULT_MAX_DEPTH}};
    bool mClosed = false;
};

}  // namespace tl::test
