#pragma once

#include <optional>

#include "base/Object.h"
#include "base/Value.h"

namespace tl {

class Amf3Reader;
class Amf3Writer;

/// An object that travels in AMF3 as an externalizable: it writes and reads its own body. The reader makes it
/// through the `Amf3ClassTable` that it is given, by the class alias found in the data.
class IExternalizable : public virtual Object {
public:
    virtual void writeExternal(Amf3Writer& output) const = 0;
    virtual void readExternal(Amf3Reader& input) = 0;

    /// What the reader hands on in the object's place once its body is read. An object stands for itself
    /// (nothing here); a wrapper around plain data, such as `ArrayCollectionProxy`, gives that data, so that
    /// callers meet an ordinary list.
    virtual std::optional<Value> plainValue() const { return std::nullopt; }
};

}  // namespace tl
