#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "base/ByteArray.h"
#include "base/Bytes.h"
#include "protocol/WireValue.h"

namespace tl {

/// What one frame of the multiplayer socket carries. Each kind has one object body; docs/protocol.md lists the
/// keys of each.
enum class WireMessageKind : uint8_t {
    Hello = 1,           // client: "os" platform, "v" version
    Login = 2,           // client: "z" zone, "un" user name, "pw" password, "p" login object
    LoginOk = 3,         // server: "id" own user id, "un" user name, "p" data object
    LoginError = 4,      // server: "cd" error code, "m" message
    Logout = 5,          // client: empty
    LogoutOk = 6,        // server: empty
    Extension = 7,       // client: the envelope {"c", "r", "p"}; server: {"c" command, "p" parameters}
    RoomJoin = 8,        // server: "id" room id, "n" room name, "u" array of {"id", "n"} users already in it
    RoomJoinError = 9,   // server: "cd" error code
    UserEnterRoom = 10,  // server: "u" user id, "n" user name, "r" room id
    UserExitRoom = 11,   // server: "u" user id, "r" room id
    Disconnect = 12,     // server: "rs" reason; the server closes the socket after it
};

/// The bounds of what a peer accepts. A frame over them closes that one connection.
struct WireLimits {
    static constexpr size_t DEFAULT_MAX_FRAME_BYTES = 8 * 1024 * 1024;
    static constexpr int DEFAULT_MAX_DEPTH = 32;

    size_t maxFrameBytes = DEFAULT_MAX_FRAME_BYTES;  // the body after the length prefix
    int maxDepth = DEFAULT_MAX_DEPTH;                // arrays and objects inside each other
};

/// One decoded frame.
struct WireMessage {
    WireMessageKind kind = WireMessageKind::Extension;
    WireObject body;
};

/// Writes one frame: a big-endian 32-bit body length, then the kind byte and the tagged object.
Bytes EncodeWireFrame(WireMessageKind kind, const WireObject& body);

/// Cuts a byte stream into frames. Bytes may arrive split at any point; the frames decode the same. After a frame
/// that breaks a limit or does not decode, the reader stays failed: the connection must be closed.
class WireFrameReader final {
public:
    enum class Status : uint8_t { Message, NeedMore, Malformed };

    explicit WireFrameReader(WireLimits limits = {}) : mLimits(limits) {}

    void append(std::span<const uint8_t> bytes);
    /// The next whole frame into `message`, or why there is none. A caller that hands the same message each time
    /// lets the frames after the first reuse its storage.
    Status next(WireMessage& message);
    /// What was wrong, once `next` reported `Malformed`.
    const std::string& error() const noexcept { return mError; }
    /// Bytes received that are not yet part of a returned frame.
    size_t pendingBytes() const noexcept { return mBuffer.size() - mStart; }

private:
    Status fail(std::string error);

    WireLimits mLimits;
    Bytes mBuffer;
    size_t mStart = 0;
    std::string mError;
    ByteArray mFrame;      // the body of the frame being decoded
    WireMessage mDecoded;  // the storage that the next frame is decoded into: the message handed back before it
};

}  // namespace tl
