/*
 * Inflates a container in place and walks its records, each a type byte, a name, a length and that
 * many payload bytes, filing the payloads it knows in one table per type. A repeated name replaces
 * the earlier payload. A table exists only once a record of its type has been met, so the build
 * can tell a missing kind of record from a missing name.
 */
#include "client/game/components/models/ZKM3ByteData.h"

#include <utility>

#include "base/DecodeError.h"

namespace tl {

ZKM3ByteData::ZKM3ByteData(ByteArray& bytes) {
    bytes.setPosition(0);
    bytes.uncompress(MAX_INFLATED_BYTES);
    while (bytes.bytesAvailable() > 0) {
        const int8_t type = bytes.readByte();
        std::string name = bytes.readUTF();
        const int32_t length = bytes.readInt();
        if (length < 0) {
            throw DecodeError("model record " + name + ": negative length");
        }
        // Held against the bytes left before the payload is copied, since the length is whatever
        // the container says.
        bytes.require(static_cast<size_t>(length), "model record payload");
        ByteArray payload(bytes.readBytes(static_cast<size_t>(length)));
        payload.setEndian(Endian::Little);
        switch (type) {
        case PROPERTY_VERTEX:
            Store(vertex, std::move(name), std::move(payload));
            break;
        case PROPERTY_BIN:
            Store(bin, std::move(name), std::move(payload));
            break;
        case PROPERTY_IMAGE_C:
            Store(textures, std::move(name), std::move(payload));
            break;
        case PROPERTY_ANIMATION:
            Store(animations, std::move(name), std::move(payload));
            break;
        case PROPERTY_JSON_C:
            main = std::move(payload);
            break;
        default:
            // Records of other types carry nothing this reader uses.
            break;
        }
    }
}

void ZKM3ByteData::Store(std::optional<Records>& records, std::string name, ByteArray payload) {
    if (!records) {
        records.emplace();
    }
    (*records)[std::move(name)] = std::move(payload);
}

}  // namespace tl
