#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/Ref.h"

namespace tl {

class ChunkColorData;
class ChunkManager;

/// Chunk data as it was read, before anything is written into a world: the sizes, the height block and each
/// chunk's four blocks, as big-endian values inside buffers that the record owns.
///
/// Both layouts are read into it, checked whole (`Check`), and only then written into a manager (`CommitTo`), so
/// that data cut short, oversized or out of range changes nothing.
struct StoredChunkData {
    struct Record {
        int32_t cells = 0;
        std::span<const uint8_t> tiles;
        std::span<const uint8_t> rotations;
        std::span<const uint8_t> shapes;
        std::span<const uint8_t> colors;
    };

    int32_t width = 0;
    int32_t height = 0;
    int32_t depth = 0;
    int32_t chunkSize = 0;
    /// Bytes of one stored height and one stored tile: 2 in the current layout, 4 in the legacy one.
    int32_t valueBytes = 2;
    int32_t heightCount = 0;
    std::span<const uint8_t> heights;
    std::vector<Record> records;
    /// What the spans point into.
    std::vector<Bytes> buffers;

    /// Why the data cannot go into this manager; empty when it can.
    std::string Check(const ChunkManager& manager) const;
    /// Why the chunk records cannot be read (cells beyond their blocks or values out of range); empty when they can.
    std::string CheckRecords() const;
    /// Writes the data into the manager (resized to the stored chunk counts when they differ). Call after `Check`.
    void CommitTo(ChunkManager& manager) const;
    /// The colourable cells of the data grouped by colour; null when the records do not read.
    Ref<ChunkColorData> ColorGroups() const;

    /// Checks data as read by either layout and writes it into the manager; false, with a warning, for data that was
    /// not read or does not fit, which then changes nothing.
    static bool Import(const std::optional<StoredChunkData>& data, ChunkManager& manager);
    /// The colour groups of data as read by either layout; null when it was not read.
    static Ref<ChunkColorData> ColorGroupsOf(const std::optional<StoredChunkData>& data);

    int32_t TileAt(const Record& record, int32_t cell) const;
    int32_t HeightAt(int32_t index) const;
    static int32_t ColorAt(const Record& record, int32_t cell);
};

}  // namespace tl
