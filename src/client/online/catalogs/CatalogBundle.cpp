/*
 * Turns a compressed catalogue bundle into records by name and gives each record that is due to
 * its catalogue or to the resource manager. Parsing only cuts the inflated bytes into records; a
 * record's data is decoded when it is first needed. ProcessAllCatalogDelayed then walks the three
 * catalogue lists in order and calls back once at the end.
 */
#include "client/online/catalogs/CatalogBundle.h"

#include "base/Amf3.h"
#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Zlib.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/ICatalog.h"

namespace tl {

namespace {

// The fixed part of a record besides its name and data: name length, update time, data length.
constexpr std::size_t RECORD_NAME_LENGTH_BYTES = 4;
constexpr std::size_t RECORD_TIME_BYTES = 8;
constexpr std::size_t RECORD_DATA_LENGTH_BYTES = 4;

// A length field as a count of bytes that must still be there.
std::size_t CheckedLength(int32_t length, const ByteArray& bytes, std::string_view what) {
    // The length is tested before anything is read with it, so a damaged field ends as a
    // DecodeError, which the parser turns into a failed result.
    if (length < 0 || static_cast<std::size_t>(length) > bytes.bytesAvailable()) {
        throw DecodeError(fmt::format("{} of {} bytes where {} remain", what, length, bytes.bytesAvailable()));
    }
    return static_cast<std::size_t>(length);
}

// The order of the list decides the order of the hand-over, not the order in the bundle. Listed
// names without a record are passed over.
template <std::size_t Count>
void HandOverList(const std::array<std::string_view, Count>& list, CatalogRecordMap& records,
                  const std::function<void(std::string_view, CatalogRecordEntry&)>& handOver) {
    for (std::string_view name : list) {
        if (const auto found = records.find(name); found != records.end()) {
            handOver(name, *found->second);
        }
    }
}

}  // namespace

// The first success keeps the decoded value and frees the bytes, so later calls decode nothing.
// After a failure the bytes stay and the next call tries them again.
Result<Value> CatalogRecordEntry::Decode() {
    if (catalogData) {
        return *catalogData;
    }
    if (!catalogBytes) {
        return Result<Value>::Fail("the record holds no data");
    }
    Result<Value> decoded = DecodeAmf3(*catalogBytes);
    if (decoded) {
        catalogData = decoded.value();
        catalogBytes.reset();
    }
    return decoded;
}

// An empty reply is a success with no records. Otherwise the reply is emptied, even when inflating
// fails, so it can be parsed only once. A record is laid out as name length, name, time, data
// length and data: one named "cameraConfig" with 10 data bytes takes 4 + 12 + 8 + 4 + 10 = 38
// bytes.
Result<CatalogRecordMap> CatalogBundle::ParseCatalogBytearray(ByteArray& reply) {
    CatalogRecordMap records;
    if (reply.length() == 0) {
        return records;
    }
    Result<Bytes> inflated = ZlibInflate(reply.bytes(), INFLATE_LIMIT);
    reply.clear();
    if (!inflated) {
        return Result<CatalogRecordMap>::Fail("the catalogue bundle does not inflate: " + inflated.error());
    }
    ByteArray content(std::move(inflated).value());
    try {
        while (content.bytesAvailable() > 0) {
            content.require(RECORD_NAME_LENGTH_BYTES, "a record's name length");
            const std::size_t nameLength = CheckedLength(content.readInt(), content, "a record name");
            std::string name = content.readUTFBytes(nameLength);
            // One check covers the 12 bytes of both fixed fields; the data length is then checked
            // on its own.
            content.require(RECORD_TIME_BYTES + RECORD_DATA_LENGTH_BYTES, "a record's time and data length");
            auto record = New<CatalogRecordEntry>();
            record->updateTime = content.readDouble();
            const std::size_t dataLength = CheckedLength(content.readInt(), content, "the data of " + name);
            record->catalogBytes = content.readBytes(dataLength);
            // If a name occurs twice, the later record replaces the earlier one.
            records[std::move(name)] = std::move(record);
        }
    } catch (const DecodeError& fault) {
        // One bad record fails the whole bundle, and the records read before it are dropped.
        return Result<CatalogRecordMap>::Fail(std::string("the catalogue bundle is cut short: ") + fault.what());
    }
    return records;
}

// Catalogues keep this text and compare it exactly in IsUpdated, so a time to be compared must be
// formatted the same way.
std::string CatalogBundle::TimeText(double updateTime) {
    return NumberToText(updateTime);
}

ProcessAllCatalogDelayed::ProcessAllCatalogDelayed(CatalogRecordMap records, DoneCallback onDone,
                                                   ResultCallback onResult)
    : mRecords(std::move(records)), mOnDone(std::move(onDone)), mOnResult(std::move(onResult)) {}

void ProcessAllCatalogDelayed::Run() {
    // A callback may release the last outside reference to this object, which must live until Run
    // returns.
    const Ref<ProcessAllCatalogDelayed> keepAlive(this);
    const auto handOver = [this](std::string_view name, CatalogRecordEntry& record) {
        this->handOver(name, record);
    };
    HandOverList(CatalogsModel::INITIAL_CATALOGS_LIST, mRecords, handOver);
    HandOverList(CatalogsModel::LOGIN_ONLY_CATALOGS_LIST, mRecords, handOver);
    HandOverList(CatalogsModel::GAME_GATALOGS_LIST, mRecords, handOver);
    // Only one callback runs, and the one for results goes first. It gets the whole map, including
    // records in no list and records still undecoded.
    if (mOnResult) {
        mOnResult(mRecords);
    } else if (mOnDone) {
        mOnDone();
    }
}

void ProcessAllCatalogDelayed::handOver(std::string_view name, CatalogRecordEntry& record) {
    ResourceManager& resources = *ResourceManager::GetInstance();
    const bool isResources = name == CatalogsModel::RESOURCES;
    const bool isRules = name == CatalogsModel::RESOURCES_RULES;
    ILoadeableCatalog* catalog = isResources || isRules ? nullptr : CatalogsModel::GetCatalogByFileName(name);
    // For a catalogue, isLoaded also applies the expiry. Without this call, LoadFromObject would
    // still find the old flag set and ignore the new data.
    const bool wanted = isResources ? !resources.dataInitialized()
                        : isRules   ? !resources.rulesInitialized()
                                    : catalog && !catalog->isLoaded();
    if (!wanted) {
        return;
    }
    // Decoding waits until the record is known to be wanted, which spares the work for catalogues
    // that are still fresh.
    Result<Value> data = record.Decode();
    if (!data) {
        LogError("catalogue record \"{}\" cannot be read: {}", name, data.error());
        // Only this record is given up: its catalogue stays due, and the remaining records are
        // still handed over.
        return;
    }
    const std::string timeText = CatalogBundle::TimeText(record.updateTime);
    if (isResources) {
        resources.Init(data.value(), timeText);
    } else if (isRules) {
        resources.RegisterRules(data.value(), timeText);
    } else {
        catalog->LoadFromObject(data.value(), timeText);
    }
}

}  // namespace tl
