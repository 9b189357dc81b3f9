/*
 * Builds model containers in memory, so that tests can feed the loader bytes without a file on
 * disk. ContainerBuilder appends records to one stream, and finish adds the scene tree as the last
 * record and compresses the whole. The free functions make entries for that tree, and Build runs
 * the finished bytes through a ZKM3Loader.
 */
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "base/Amf3.h"
#include "base/ByteArray.h"
#include "base/Value.h"
#include "base/Zlib.h"
#include "client/game/components/models/ZKM3Loader.h"

namespace tl::test {

// Position 3, normal 3 and texture coordinates 2: the float3, float3 and float2 that SurfaceEntry
// declares, so the two have to change together.
inline constexpr int32_t CONTAINER_FLOATS_PER_VERTEX = 8;

/// A container written record by record, as the compiler writes one, around a scene tree.
struct ContainerBuilder {
    Bytes stream;

    void record(int8_t type, const std::string& name, const Bytes& payload) {
        ByteArray out;
        out.writeByte(type);
        out.writeUTF(name);
        out.writeInt(static_cast<int32_t>(payload.size()));
        out.writeBytes(payload);
        stream.insert(stream.end(), out.bytes().begin(), out.bytes().end());
    }
    /// `count` vertices, each its own: the first at x 0, the next at x 1, and so on.
    void vertices(const std::string& source, int32_t count) {
        std::vector<float> values(static_cast<size_t>(count) * CONTAINER_FLOATS_PER_VERTEX, 0.5F);
        for (int32_t vertex = 0; vertex < count; ++vertex) {
            values[static_cast<size_t>(vertex) * CONTAINER_FLOATS_PER_VERTEX] = static_cast<float>(vertex);
        }
        vertexValues(source, values);
    }
    /// The vertices as they stand, `CONTAINER_FLOATS_PER_VERTEX` reals each.
    void vertexValues(const std::string& source, const std::vector<float>& values) {
        // The floats are copied as raw bytes in the host's byte order, 4 each: 3 vertices give 24
        // floats and a payload of 96 bytes.
        Bytes payload(values.size() * 4);
        std::memcpy(payload.data(), values.data(), payload.size());
        // The suffix is added here, so a surface entry names the plain source: "s" stands for the
        // record "s.vertex".
        record(0, source + ".vertex", payload);
    }
    /// An image record of one colour (0xAARRGGBB).
    void image(const std::string& source, int32_t width, int32_t height, uint32_t argb) {
        ByteArray picture;
        picture.writeInt(width);
        picture.writeInt(height);
        for (int32_t pixel = 0; pixel < width * height; ++pixel) {
            picture.writeUnsignedInt(argb);
        }
        record(2, source, ZlibDeflate(picture.bytes()));
    }
    Bytes finish(const Value& tree) {
        // The tree goes into the stream member itself, so a second call would append a second tree
        // record; use one builder per container.
        record(4, "main.jsonC", ZlibDeflate(EncodeAmf3(Value::MakeMap({{"km3", tree}}))));
        return ZlibDeflate(stream);
    }
};

inline Value Numbers(std::initializer_list<double> numbers) {
    Value::List list;
    for (double number : numbers) {
        list.emplace_back(number);
    }
    return Value(list);
}

inline Value Identity() {
    return Numbers({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
}

inline Value SurfaceEntry(int32_t id, const std::string& source) {
    return Value::MakeMap({{"id", id},
                           {"source", source},
                           {"inputs", Value::MakeList({"POSITION", "NORMAL", "UV0"})},
                           {"formats", Value::MakeList({"float3", "float3", "float2"})}});
}

inline Value MeshEntry(int32_t id, const std::string& name, int32_t surface) {
    return Value::MakeMap({{"id", id},
                           {"name", name},
                           {"type", "mesh"},
                           {"visible", true},
                           {"transform", Identity()},
                           {"surfaces", surface},
                           {"center", Numbers({0, 0, 0})},
                           {"min", Numbers({0, 0, 0})},
                           {"max", Numbers({1, 1, 1})}});
}

inline Ref<Pivot3D> Build(Bytes file) {
    auto loader = New<ZKM3Loader>(std::string("test/surfaces.3d"));
    ByteArray bytes(std::move(file));
    loader->loadBytesFrom3DFormat(bytes);
    // The loader is itself the root, so the container's top-level nodes are its children.
    return loader;
}

}  // namespace tl::test
