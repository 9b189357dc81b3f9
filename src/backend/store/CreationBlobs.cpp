#include "backend/store/CreationBlobs.h"

#include "base/ByteArray.h"
#include "base/Zlib.h"

namespace tl::backend {
namespace {

// One tagged entry after another; the reader stops at the end of the bytes.
class BlobWriter final {
public:
    BlobWriter() { mBytes.writeByte(CreationBlobs::BLOB_VERSION); }

    void Int(int8_t tag, int32_t value) {
        mBytes.writeByte(tag);
        mBytes.writeInt(value);
    }
    void Text(int8_t tag, const std::string& value) {
        mBytes.writeByte(tag);
        mBytes.writeUTF(value.size() > ByteArray::MAX_UTF_LENGTH ? std::string() : value);
    }
    void Field(int8_t tag, const Bytes& value) {
        mBytes.writeByte(tag);
        mBytes.writeInt(static_cast<int32_t>(value.size()));
        mBytes.writeBytes(value);
    }
    /// A colour list as saves send it; an absent list is a field of no bytes, which readers take as none.
    void Colours(int8_t tag, const Bytes& value) { Field(tag, value); }
    void IntList(int8_t tag, const std::vector<int32_t>& values) {
        mBytes.writeByte(tag);
        mBytes.writeInt(static_cast<int32_t>(values.size()));
        for (int32_t value : values) {
            mBytes.writeInt(value);
        }
    }
    /// Bytes without a length of their own: the entry runs to the end of the blob, so it comes last.
    void Rest(int8_t tag, const Bytes& value) {
        mBytes.writeByte(tag);
        mBytes.writeBytes(value);
    }

    Bytes Finish() { return ZlibDeflate(mBytes.bytes()); }

private:
    ByteArray mBytes;
};

}  // namespace

Bytes CreationBlobs::Of(const CreationRow& creation) {
    switch (creation.group) {
    case GROUP_WORLD:
    case GROUP_HOME:
        return World(creation);
    case GROUP_ROBOT:
        return Robot(creation);
    case GROUP_ROBOT_PART:
    case GROUP_WORLD_PREFAB:
        return Prefab(creation);
    case GROUP_PET:
        return Pet(creation);
    case GROUP_PHOTO:
        return Photo(creation);
    default:
        return {};
    }
}

std::string_view CreationBlobs::TypeOfGroup(int32_t group) {
    switch (group) {
    case GROUP_ROBOT_PART:
    case GROUP_WORLD_PREFAB:
        return "prefab";
    case GROUP_WORLD:
        return "level";
    case GROUP_ROBOT:
        return "vehicle";
    case GROUP_HOME:
        return "home";
    case GROUP_PET:
        return "pet";
    case GROUP_PHOTO:
        return "photo";
    default:
        return {};
    }
}

Bytes CreationBlobs::World(const CreationRow& creation) {
    // The keys are those of the world save ("sis").
    const WireObject& fields = creation.fields;
    BlobWriter blob;
    blob.Field(0, creation.chunk);
    blob.Int(1, creation.chunkVersion);
    blob.Field(2, fields.getBytes("m"));
    blob.Int(3, fields.containsKey("mdv") ? fields.getInt("mdv") : PLACED_ITEMS_VERSION);
    blob.Text(4, fields.getText("laid"));
    blob.Colours(5, fields.getBytes("fc"));
    blob.Colours(6, fields.getBytes("sc"));
    blob.Int(7, fields.getInt("s"));
    blob.Int(11, fields.getInt("fi"));
    blob.Int(12, fields.getInt("wl"));
    blob.Int(13, fields.getInt("wfc"));
    blob.Int(8, fields.getInt("l"));
    blob.Field(9, fields.getBytes("is"));
    blob.Field(10, fields.getBytes("ecd"));
    blob.Int(15, fields.getInt("mi"));
    return blob.Finish();
}

Bytes CreationBlobs::Robot(const CreationRow& creation) {
    // The keys are those of the robot save ("si").
    const WireObject& fields = creation.fields;
    BlobWriter blob;
    blob.Field(0, creation.chunk);
    blob.Int(1, creation.chunkVersion);
    blob.Field(2, fields.getBytes("l"));
    blob.Int(3, fields.containsKey("wdv") ? fields.getInt("wdv") : PLACED_ITEMS_VERSION);
    blob.Text(4, fields.getText("laid"));
    blob.Colours(5, fields.getBytes("wc"));
    blob.Colours(6, fields.getBytes("bc"));
    blob.Field(9, fields.getBytes("is"));
    blob.Field(10, fields.getBytes("ecd"));
    blob.Text(7, fields.getText("a"));
    blob.Int(8, fields.containsKey("as") ? fields.getInt("as") : -1);
    return blob.Finish();
}

Bytes CreationBlobs::Prefab(const CreationRow& creation) {
    // The keys are those of the prefab save ("sisp").
    BlobWriter blob;
    blob.Field(0, creation.chunk);
    blob.Int(1, creation.chunkVersion);
    blob.Text(2, creation.fields.getText("pl"));
    return blob.Finish();
}

Bytes CreationBlobs::Pet(const CreationRow& creation) {
    // The keys are those of the pet update ("up"); an adopted pet wears nothing yet.
    const WireObject& fields = creation.fields;
    std::vector<int32_t> accessories;
    for (const WireValue& accessory : fields.getArray("a")) {
        accessories.push_back(accessory.asInt());
    }
    const Bytes& accessoryColours = fields.getBytes("ac");
    BlobWriter blob;
    blob.IntList(0, accessories);
    blob.Rest(1, accessoryColours.empty() ? Bytes{0} : accessoryColours);
    return blob.Finish();
}

Bytes CreationBlobs::Photo(const CreationRow& creation) {
    // The keys are those of the photo save ("siph").
    BlobWriter blob;
    blob.Field(0, creation.fields.getBytes("ph"));
    blob.Int(1, creation.fields.getInt("f"));
    return blob.Finish();
}

}  // namespace tl::backend
