#pragma once

#include <cstdint>
#include <string>

#include "base/Bytes.h"
#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

class ByteArray;
class ContentStorageServerData;

/// What the content storage of an edition does: answer etag, size and address questions from the versioning
/// data, and (on installed editions) keep local copies of downloaded files under the etag they came with.
class IContentStorage : public virtual Object {
public:
    virtual void Initialize() = 0;
    virtual std::string GetActiveServerContentURL() const = 0;
    virtual std::string GetServerContentURL() const = 0;
    virtual std::string GetLocalContentURL() const = 0;
    /// Parses a versioning-data body; false (nothing changed) for a damaged one.
    virtual bool SetContentData(ByteArray& serverData) = 0;
    virtual void DeleteOldContent(const Callback<void()>& callback) = 0;
    virtual bool IsContentUpdated(const std::string& path) = 0;
    virtual std::string GetETag(const std::string& path) const = 0;
    virtual bool HasETag(const std::string& path) const = 0;
    virtual int32_t GetSize(const std::string& path) const = 0;
    virtual bool HasFile(const std::string& path) const = 0;
    virtual void UpdateContent(const std::string& path, Bytes content, const Callback<void()>& callback) = 0;
    virtual void UpdateContentWithEtagReference(const std::string& path, Bytes content, const std::string& eTag,
                                                const Callback<void()>& callback) = 0;
    virtual void UpdateExpiration(const std::string& path) = 0;
    virtual const Ref<ContentStorageServerData>& contentData() const = 0;
    virtual void Clear(const Callback<void()>& callback) = 0;
    virtual void ClearCaches() = 0;
};

}  // namespace tl
