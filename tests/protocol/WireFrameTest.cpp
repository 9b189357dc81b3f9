/*
 * Checks the wire format from both ends: values are encoded into frames, fed to a reader in whole
 * or in pieces, and compared after decoding. Well-formed frames come from the real encoder, and
 * broken ones are written by hand with a length in front. Bytes go in through append and messages
 * come out of next, which reports a message, a need for more bytes, or a malformed stream. Several
 * tests decode into one message again and again, to check that its storage is reused without old
 * content showing through.
 */
#include <gtest/gtest.h>

#include <limits>

#include "base/ByteArray.h"
#include "protocol/WireFrame.h"
#include "support/CountedAllocations.h"

namespace tl {
namespace {

// Picks values at the edges: the lowest int, a long beyond 32 bits, an empty text, bytes 0 and
// 255, and a list of mixed types inside a nested object.
WireObject EveryKindOfValue() {
    WireObject inner;
    inner.putText("name", "Ünïcode ✓");
    inner.putArray("list", {WireValue::Int(1), WireValue::Text("two"), WireValue()});
    WireObject object;
    object.putNull("n");
    object.putBool("b", true);
    object.putByte("y", -7);
    object.putInt("i", std::numeric_limits<int32_t>::min());
    object.putLong("l", 1'700'000'000'123LL);
    object.putFloat("f", 1.5F);
    // NaN does not equal itself in C++, so comparing this object with its decoded copy works only
    // if the wire types' own equality treats two NaNs as equal.
    object.putDouble("d", std::numeric_limits<double>::quiet_NaN());
    object.putText("t", "");
    object.putBytes("by", Bytes{0, 255, 7});
    object.putObject("o", inner);
    return object;
}

// Takes the complete messages out of the reader and copies each, as one message object is decoded
// into repeatedly. A malformed frame ends the loop just as a need for more does, so callers check
// the count.
std::vector<WireMessage> ReadAll(WireFrameReader& reader) {
    std::vector<WireMessage> messages;
    WireMessage message;
    while (reader.next(message) == WireFrameReader::Status::Message) {
        messages.push_back(message);
    }
    return messages;
}

TEST(WireFrameTest, EveryValueTypeSurvivesTheRoundTripWithItsType) {
    const WireObject sent = EveryKindOfValue();
    WireFrameReader reader;
    reader.append(EncodeWireFrame(WireMessageKind::Extension, sent));
    WireMessage message;
    ASSERT_EQ(reader.next(message), WireFrameReader::Status::Message);
    EXPECT_EQ(message.kind, WireMessageKind::Extension);
    EXPECT_EQ(message.body, sent) << message.body.debugText();
    // The type is checked by itself because the getters convert between number types and would
    // hide a long that came back as something else.
    EXPECT_EQ(message.body.get("l").type(), WireType::Long);
    EXPECT_EQ(message.body.get("y").type(), WireType::Byte);
    // One frame in, one message out: nothing is left over to be read as a second.
    EXPECT_EQ(reader.next(message), WireFrameReader::Status::NeedMore);
}

// Tries each split point from before the first byte to after the last, so the cut falls inside the
// length, the keys and the values, and on the border between the frames.
TEST(WireFrameTest, FramesSplitAtAnyByteDecodeTheSame) {
    Bytes stream = EncodeWireFrame(WireMessageKind::Extension, EveryKindOfValue());
    Bytes second = EncodeWireFrame(WireMessageKind::Login, WireObject());
    stream.insert(stream.end(), second.begin(), second.end());
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        WireFrameReader reader;
        reader.append(std::span<const uint8_t>(stream.data(), cut));
        // Reading between the two appends makes the reader meet the unfinished frame and pick it
        // up again later.
        std::vector<WireMessage> messages = ReadAll(reader);
        reader.append(std::span<const uint8_t>(stream.data() + cut, stream.size() - cut));
        std::vector<WireMessage> rest = ReadAll(reader);
        messages.insert(messages.end(), rest.begin(), rest.end());
        ASSERT_EQ(messages.size(), 2U) << "cut at " << cut;
        EXPECT_EQ(messages[0].body, EveryKindOfValue()) << "cut at " << cut;
        EXPECT_EQ(messages[1].kind, WireMessageKind::Login);
        // Nothing may stay behind in the buffer once both frames have been read.
        EXPECT_EQ(reader.pendingBytes(), 0U);
    }
}

TEST(WireFrameTest, AByteAtATimeDecodesTheSame) {
    const Bytes stream = EncodeWireFrame(WireMessageKind::RoomJoin, EveryKindOfValue());
    WireFrameReader reader;
    std::vector<WireMessage> messages;
    for (uint8_t byte : stream) {
        reader.append(std::span<const uint8_t>(&byte, 1));
        // Asks for a message after each single byte; the answer must be none until the last one
        // arrives.
        std::vector<WireMessage> got = ReadAll(reader);
        messages.insert(messages.end(), got.begin(), got.end());
    }
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_EQ(messages[0].body, EveryKindOfValue());
}

// Puts a four-byte length in front of a body written by hand, which lets a test form content the
// encoder would not. The length counts the body alone: a kind byte and a four-byte count give 5.
Bytes Frame(const std::function<void(ByteArray&)>& body) {
    ByteArray content;
    body(content);
    ByteArray frame;
    frame.writeUnsignedInt(static_cast<uint32_t>(content.length()));
    frame.writeBytes(content.bytes());
    return frame.takeBytes();
}

// Builds an object with one key whose value is depth arrays, each holding the next, with a null in
// the innermost. The arrays alone are counted against the limit, so a depth equal to it passes and
// one more fails.
Bytes NestedArrays(int depth) {
    return Frame([depth](ByteArray& out) {
        out.writeByte(static_cast<int>(WireMessageKind::Extension));
        out.writeUnsignedInt(1);
        out.writeUTF("a");
        for (int i = 0; i < depth; ++i) {
            out.writeByte(static_cast<int>(WireType::Array));
            out.writeUnsignedInt(1);
        }
        out.writeByte(static_cast<int>(WireType::Null));
    });
}

TEST(WireFrameTest, BadFramesFailTheReaderForGood) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    ByteArray oversized;
    // One above the limit and no body at all, so the length itself must be what is refused.
    oversized.writeUnsignedInt(WireLimits::DEFAULT_MAX_FRAME_BYTES + 1);
    const std::vector<Case> cases = {
        {"empty frame", Bytes{0, 0, 0, 0}},
        {"oversized length", oversized.bytes()},
        {"unknown kind", Frame([](ByteArray& out) {
             out.writeByte(99);
             out.writeUnsignedInt(0);
         })},
        {"unknown tag", Frame([](ByteArray& out) {
             out.writeByte(static_cast<int>(WireMessageKind::Extension));
             out.writeUnsignedInt(1);
             out.writeUTF("k");
             out.writeByte(42);
         })},
        {"count beyond the frame", Frame([](ByteArray& out) {
             out.writeByte(static_cast<int>(WireMessageKind::Extension));
             // Claims 2,147,483,647 entries with no bytes behind them; the reader must report this
             // and not go looking for them.
             out.writeUnsignedInt(0x7FFFFFFF);
         })},
        {"text beyond the frame", Frame([](ByteArray& out) {
             out.writeByte(static_cast<int>(WireMessageKind::Extension));
             out.writeUnsignedInt(1);
             out.writeUTF("k");
             out.writeByte(static_cast<int>(WireType::Text));
             // Announces 1000 bytes of text where the frame already ends.
             out.writeUnsignedInt(1000);
         })},
        {"trailing bytes", Frame([](ByteArray& out) {
             out.writeByte(static_cast<int>(WireMessageKind::Extension));
             out.writeUnsignedInt(0);
             // The object has no entries and is complete, so this byte belongs to nothing.
             out.writeByte(0);
         })},
        {"too deep", NestedArrays(WireLimits::DEFAULT_MAX_DEPTH + 1)},
        // "hi" followed by bytes that begin no UTF-8 character: a chat line that once ended the backend.
        {"text that is not UTF-8", Frame([](ByteArray& out) {
             out.writeByte(static_cast<int>(WireMessageKind::Extension));
             out.writeUnsignedInt(1);
             out.writeUTF("t");
             out.writeByte(static_cast<int>(WireType::Text));
             out.writeUnsignedInt(4);
             out.writeBytes(Bytes{0x68, 0x69, 0xFF, 0xFE});
         })},
        {"a text cut inside a character", Frame([](ByteArray& out) {
             out.writeByte(static_cast<int>(WireMessageKind::Extension));
             out.writeUnsignedInt(1);
             out.writeUTF("t");
             out.writeByte(static_cast<int>(WireType::Text));
             out.writeUnsignedInt(2);
             // 0xE2 opens a three-byte character, but the text's length ends right after it.
             out.writeBytes(Bytes{0x61, 0xE2});
         })},
        {"a key that is not UTF-8", Frame([](ByteArray& out) {
             out.writeByte(static_cast<int>(WireMessageKind::Extension));
             out.writeUnsignedInt(1);
             // The key's length is written by hand, as the bytes that follow are not valid text.
             // 0xC0 0x80 is an overlong form of the zero character, which UTF-8 forbids.
             out.writeShort(2);
             out.writeBytes(Bytes{0xC0, 0x80});
             out.writeByte(static_cast<int>(WireType::Null));
         })},
    };
    for (const Case& bad : cases) {
        // Each case needs its own reader, because one that has failed stays failed.
        WireFrameReader reader;
        reader.append(bad.bytes);
        WireMessage message;
        EXPECT_EQ(reader.next(message), WireFrameReader::Status::Malformed) << bad.name;
        EXPECT_FALSE(reader.error().empty()) << bad.name;
        // What follows a bad frame is never read: the connection is closed.
        reader.append(EncodeWireFrame(WireMessageKind::Logout, WireObject()));
        EXPECT_EQ(reader.next(message), WireFrameReader::Status::Malformed) << bad.name;
    }
}

// The counterpart of the "too deep" case: together they fix the limit exactly.
TEST(WireFrameTest, NestingUpToTheLimitIsAccepted) {
    WireFrameReader reader;
    reader.append(NestedArrays(WireLimits::DEFAULT_MAX_DEPTH));
    WireMessage message;
    EXPECT_EQ(reader.next(message), WireFrameReader::Status::Message) << reader.error();
}

TEST(WireFrameTest, AnOversizedLengthFailsBeforeTheBodyArrives) {
    WireLimits limits;
    // The body carries 100 characters of text and so exceeds 64 bytes. The encoder works without
    // this limit, which belongs to the reader.
    limits.maxFrameBytes = 64;
    WireFrameReader reader(limits);
    WireObject big;
    big.putText("t", std::string(100, 'x'));
    Bytes frame = EncodeWireFrame(WireMessageKind::Extension, big);
    // Hands over just the length. Answering NeedMore here would mean collecting a body that is
    // going to be refused anyway.
    reader.append(std::span<const uint8_t>(frame.data(), 4));
    WireMessage message;
    EXPECT_EQ(reader.next(message), WireFrameReader::Status::Malformed);
}

/// A room's position push as the server sends it: one player, each list of one number.
WireObject PositionPush(int32_t value) {
    WireObject params;
    // Each list holds the same number, so a list left over from another push shows up in a
    // comparison.
    for (const char* key : {"u", "pxz", "dxz", "pdy", "sp", "j", "st"}) {
        params.putArray(key, {WireValue::Int(value)});
    }
    WireObject envelope;
    envelope.putText("c", "es");
    envelope.putObject("p", params);
    return envelope;
}

TEST(WireFrameTest, FramesDecodedIntoOneMessageReadAsDecodedAloneWhateverCameBefore) {
    WireObject fewerKeys;
    fewerKeys.putInt("i", 4);
    WireObject otherTypes;  // where the others hold lists and objects, this one holds numbers, and the reverse
    // In the object with all kinds of value, "o" is an object, "by" is bytes and "n" is null. Each
    // has another type here, so a decode that reuses the entries must change their type as well.
    otherTypes.putInt("o", 5);
    otherTypes.putObject("by", PositionPush(6));
    otherTypes.putArray("n", {WireValue::Text("x"), WireValue::FromArray({WireValue::Int(7)})});
    // Written by hand, since putting a key twice into an object replaces the first value and the
    // repeat would not reach the wire.
    const Bytes twiceTheSameKey = Frame([](ByteArray& out) {
        out.writeByte(static_cast<int>(WireMessageKind::Extension));
        out.writeUnsignedInt(3);
        for (const auto& [key, value] : {std::pair{"k", 1}, std::pair{"m", 2}, std::pair{"k", 3}}) {
            out.writeUTF(key);
            out.writeByte(static_cast<int>(WireType::Int));
            out.writeInt(value);
        }
    });
    // The frame holds k 1, m 2, k 3. The later k overwrites the value but keeps the first
    // position, which leaves k 3, m 2.
    WireObject lastValueInFirstPlace;
    lastValueInFirstPlace.putInt("k", 3);
    lastValueInFirstPlace.putInt("m", 2);
    // The order matters: shapes grow, shrink, change type and come back, and one frame is empty,
    // so each follows a message with different leftovers.
    const std::vector<std::pair<Bytes, WireObject>> frames = {
        {EncodeWireFrame(WireMessageKind::Extension, EveryKindOfValue()), EveryKindOfValue()},
        {EncodeWireFrame(WireMessageKind::Extension, PositionPush(1)), PositionPush(1)},
        {EncodeWireFrame(WireMessageKind::Extension, fewerKeys), fewerKeys},
        {EncodeWireFrame(WireMessageKind::Extension, otherTypes), otherTypes},
        {twiceTheSameKey, lastValueInFirstPlace},
        {EncodeWireFrame(WireMessageKind::Extension, EveryKindOfValue()), EveryKindOfValue()},
        {EncodeWireFrame(WireMessageKind::Extension, WireObject()), WireObject()},
        {EncodeWireFrame(WireMessageKind::Extension, otherTypes), otherTypes},
    };
    // One reader and one message serve the whole list; new ones for each frame would leave nothing
    // to carry over.
    WireFrameReader reader;
    WireMessage message;
    for (size_t index = 0; index < frames.size(); ++index) {
        reader.append(frames[index].first);
        ASSERT_EQ(reader.next(message), WireFrameReader::Status::Message) << reader.error();
        // Entries compare in order, so the keys' order is checked too.
        EXPECT_EQ(message.body, frames[index].second) << "frame " << index << ": " << message.body.debugText();
    }
}

TEST(WireFrameTest, PushesOfOneShapeAllocateNothingAndWhatWasKeptStaysAsItWas) {
    WireFrameReader reader;
    WireMessage message;
    // Two rounds give the message and the reader storage for this shape.
    for (int32_t value = 1; value <= 2; ++value) {
        reader.append(EncodeWireFrame(WireMessageKind::Extension, PositionPush(value)));
        ASSERT_EQ(reader.next(message), WireFrameReader::Status::Message);
    }
    // A listener keeps the second push's lists: the frames after it must not be decoded into them.
    const WireObject kept = message.body.getObject("p");
    std::vector<Bytes> frames;
    for (int32_t value = 3; value <= 6; ++value) {
        frames.push_back(EncodeWireFrame(WireMessageKind::Extension, PositionPush(value)));
    }
    // Pushes 3 and 4 are decoded before counting starts, because the lists kept above may force
    // new ones to be made. Pushes 5 and 6 must then manage with what is there.
    reader.append(frames[0]);
    ASSERT_EQ(reader.next(message), WireFrameReader::Status::Message);
    reader.append(frames[1]);
    ASSERT_EQ(reader.next(message), WireFrameReader::Status::Message);
    const int64_t before = test::CountedAllocations();
    for (size_t index = 2; index < frames.size(); ++index) {
        // The append lies inside the measured part too, so the reader's buffer must also get by
        // without growing.
        reader.append(frames[index]);
        ASSERT_EQ(reader.next(message), WireFrameReader::Status::Message);
    }
    EXPECT_EQ(test::CountedAllocations(), before);
    EXPECT_EQ(message.body, PositionPush(6));
    // The kept lists must still hold 2 after four more pushes were decoded into the same message.
    EXPECT_EQ(kept, PositionPush(2).getObject("p"));
}

// A frame has to be decoded completely before the caller's message may change. Otherwise a
// listener could see half of a broken frame mixed with the one before.
TEST(WireFrameTest, ABadFrameLeavesTheMessageAsItWas) {
    WireFrameReader reader;
    WireMessage message;
    reader.append(EncodeWireFrame(WireMessageKind::Extension, PositionPush(1)));
    ASSERT_EQ(reader.next(message), WireFrameReader::Status::Message);
    // The bad value comes after keys and lists that a decode in place would already have overwritten.
    reader.append(Frame([](ByteArray& out) {
        out.writeByte(static_cast<int>(WireMessageKind::Extension));
        out.writeUnsignedInt(2);
        out.writeUTF("c");
        out.writeByte(static_cast<int>(WireType::Text));
        out.writeUnsignedInt(2);
        out.writeUTFBytes("xx");
        out.writeUTF("p");
        // No value type has this tag, so the frame fails at its second entry, after "c" was read
        // as "xx".
        out.writeByte(42);
    }));
    EXPECT_EQ(reader.next(message), WireFrameReader::Status::Malformed);
    // The message still holds the first push in full, with "es" under "c" and not "xx".
    EXPECT_EQ(message.body, PositionPush(1));
}

// A getter does not throw on an absent key or an unsuitable type; it returns zero, false or
// something empty. Callers that must tell an absent text from an empty one need getOptionalText.
TEST(WireValueTest, ReadsAreLenientAcrossTypesAndMissingKeys) {
    WireObject object;
    object.putLong("long", 5'000'000'000LL);
    object.putDouble("real", -2.9);
    object.putInt("one", 1);
    object.putText("text", "x");
    EXPECT_EQ(object.getInt("missing"), 0);
    EXPECT_FALSE(object.getBool("missing"));
    EXPECT_EQ(object.getText("missing"), "");
    EXPECT_FALSE(object.getOptionalText("missing").has_value());
    EXPECT_TRUE(object.getObject("missing").empty());
    EXPECT_EQ(object.getLong("one"), 1);
    // The fraction is cut off towards zero, so -2.9 becomes -2 and not -3.
    EXPECT_EQ(object.getInt("real"), -2);
    EXPECT_EQ(object.getLong("long"), 5'000'000'000LL);
    EXPECT_TRUE(object.getBool("one"));
    // Text and numbers are not converted into each other, so each side reads as its empty value.
    EXPECT_EQ(object.getInt("text"), 0);
    EXPECT_EQ(object.getText("one"), "");
    object.putInt("one", 2);
    EXPECT_EQ(object.size(), 4U) << "a put of an existing key replaces it in place";
    // Entries keep the order in which they were first put, and replacing "one" does not disturb
    // it.
    EXPECT_EQ(object.begin()->first, "long");
}

}  // namespace
}  // namespace tl
