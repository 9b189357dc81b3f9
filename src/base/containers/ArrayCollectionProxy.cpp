/*
 * Carries a plain list through AMF3's external-object calls, as one list value each way. Reading
 * appends, so entries already held stay in front of those read.
 */
#include "base/containers/ArrayCollectionProxy.h"

#include "base/Amf3.h"

namespace tl {

void ArrayCollectionProxy::RegisterIn(Amf3ClassTable& table) {
    table.add<ArrayCollectionProxy>(std::string(ALIAS));
}

void ArrayCollectionProxy::writeExternal(Amf3Writer& output) const {
    output.writeObject(Value(mEntries));
}

void ArrayCollectionProxy::readExternal(Amf3Reader& input) {
    const Value body = input.readObject();
    if (!body.isList()) {
        return;
    }
    const Value::List& read = body.asList();
    mEntries.insert(mEntries.end(), read.begin(), read.end());
}

}  // namespace tl
