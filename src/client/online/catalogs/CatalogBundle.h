#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/Bytes.h"
#include "base/Callback.h"
#include "base/Ref.h"
#include "base/Result.h"
#include "base/Value.h"

namespace tl {

class ByteArray;

/// One record of the catalogue bundle: its update stamp and its data, kept encoded until someone needs it.
class CatalogRecordEntry final : public virtual Object {
public:
    /// The catalogue's update stamp from the bundle.
    double updateTime = 0;
    /// The record's encoded data (one AMF3 value); none once decoded.
    std::optional<Bytes> catalogBytes;
    /// The decoded data; none until decoded.
    std::optional<Value> catalogData;

    /// Decodes the bytes once; the data, or the reason it cannot be read.
    Result<Value> Decode();
};

/// The records of a bundle by catalogue name.
using CatalogRecordMap = std::map<std::string, Ref<CatalogRecordEntry>, std::less<>>;

/// The catalogue bundle "app/precompiled_catalogs.bin": one zlib stream of records, each an int32 name length,
/// the UTF-8 name, a float64 update time, an int32 data length and one AMF3 value, big-endian, to the end.
class CatalogBundle final {
public:
    static constexpr std::string_view SERVLET = "app/precompiled_catalogs.bin";
    /// Far above the whole starter pack's bundle; a stream that would inflate beyond it is refused.
    static constexpr std::size_t INFLATE_LIMIT = 128 * 1024 * 1024;

    /// Splits a downloaded bundle into its records; a later record of a name replaces an earlier one. An empty
    /// reply has no records. A stream that does not inflate, or a record cut short, fails as a whole. The reply's
    /// bytes are released.
    static Result<CatalogRecordMap> ParseCatalogBytearray(ByteArray& reply);

    /// The update-time text given to a catalogue: the same time always gives the same text.
    static std::string TimeText(double updateTime);
};

/// Hands the records of one download to their consumers in load-list order ("resources", "resourcesRules", then
/// the catalogues): the resource manager while it lacks them, each catalogue while it is not loaded. Only a
/// record that is taken is decoded; a record that cannot be decoded is left, and its catalogue stays due.
class ProcessAllCatalogDelayed final : public virtual Object {
public:
    using ResultCallback = Callback<void(const CatalogRecordMap&)>;
    using DoneCallback = Callback<void()>;

    ProcessAllCatalogDelayed(CatalogRecordMap records, DoneCallback onDone, ResultCallback onResult);

    /// Hands everything over, then answers: with no argument, or with the record map when a result was asked for.
    void Run();

private:
    void handOver(std::string_view name, CatalogRecordEntry& record);

    CatalogRecordMap mRecords;
    DoneCallback mOnDone;
    ResultCallback mOnResult;
};

}  // namespace tl
