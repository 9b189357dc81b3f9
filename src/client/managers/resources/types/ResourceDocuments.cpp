/*
 * Turns what a loader delivers into the content that each resource type offers. The JSON, compiled
 * layout and XML types override ProcessRawContent, which parses the raw value and ends in exactly
 * one of OnContentProcessed or OnContentFailed. The remaining types add no parsing of their own.
 * ResourceBasic instead adds clean-up, because bitmaps and sounds need an explicit release.
 */
#include "client/managers/resources/types/ResourceDocuments.h"

#include <string_view>
#include <utility>

#include "base/Amf3.h"
#include "base/Json.h"
#include "base/Zlib.h"
#include "base/containers/ArrayCollectionProxy.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SomaSound.h"
#include "platform/image/Bitmap.h"

namespace tl {
namespace {

// Lets the parsers take either bytes or text. For bytes the view points straight into raw without
// copying, so it must not outlive raw; the explicit length matters because the bytes need not end
// in a zero.
std::string_view TextOfRaw(const Value& raw) {
    if (raw.isBytes()) {
        const Bytes& bytes = raw.asBytes();
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }
    return raw.asText();
}

// AMF3 marks typed objects with a class name, and the decoder needs this table to build an
// ArrayCollectionProxy from one. The table is built on first use and then shared by all compiled
// layouts; being static, it stays valid for the pointer passed to DecodeAmf3.
const Amf3ClassTable& LayoutClassTable() {
    static const Amf3ClassTable table = [] {
        Amf3ClassTable classes;
        ArrayCollectionProxy::RegisterIn(classes);
        return classes;
    }();
    return table;
}

}  // namespace

// The type comes from the caller because this class serves several; DisposeContent later branches
// on it.
ResourceBasic::ResourceBasic(std::string id, std::string type, std::optional<std::string> path,
                             std::vector<std::string> dependencies, bool alwaysLoaded)
    : Resource(std::move(id), std::move(type), std::move(path), std::move(dependencies), alwaysLoaded) {}

void ResourceBasic::DisposeContent() {
    // Null when the content is not a bitmap, so sounds and texts pass over this step.
    if (Ref<Bitmap> bitmap = mContent.asObjectOf<Bitmap>()) {
        bitmap->Dispose();
    }
    if (pType == "sound" || pType == "mvf-sound") {
        // The sound is found through Soma by resource id, not through mContent; if none is
        // registered under the id, nothing happens.
        if (Ref<SomaSound> sound = Soma::GetInstance()->GetSoundByResourceId(pId)) {
            sound->Unload();
        }
    }
}

ResourceNativeJSON::ResourceNativeJSON(std::string id, std::optional<std::string> path,
                                       std::vector<std::string> dependencies, bool alwaysLoaded)
    : Resource(std::move(id), "json", std::move(path), std::move(dependencies), alwaysLoaded) {}

void ResourceNativeJSON::ProcessRawContent(const Value& raw) {
    Result<Value> parsed = ParseJson(TextOfRaw(raw));
    // The prefix names the stage that failed, since the parser's own error does not say which
    // resource type it came from.
    if (!parsed) {
        OnContentFailed("JSON: " + parsed.error());
        return;
    }
    OnContentProcessed(std::move(parsed.value()));
}

ResourceNativeJSONCompiled::ResourceNativeJSONCompiled(std::string id, std::optional<std::string> path,
                                                       std::vector<std::string> dependencies, bool alwaysLoaded)
    : Resource(std::move(id), "jsonC", std::move(path), std::move(dependencies), alwaysLoaded) {}

void ResourceNativeJSONCompiled::ProcessRawContent(const Value& raw) {
    // Reads bytes only, with no text fallback as in TextOfRaw, so the loader for this type must
    // deliver bytes. Inflating has to come first, as the AMF3 object lies inside the zlib stream.
    Result<Bytes> inflated = ZlibInflate(raw.asBytes());
    if (!inflated) {
        OnContentFailed("compiled layout: " + inflated.error());
        return;
    }
    Result<Value> object = DecodeAmf3(inflated.value(), &LayoutClassTable());
    if (!object) {
        OnContentFailed("compiled layout: " + object.error());
        return;
    }
    OnContentProcessed(std::move(object.value()));
}

ResourceNativeXML::ResourceNativeXML(std::string id, std::optional<std::string> path,
                                     std::vector<std::string> dependencies, bool alwaysLoaded)
    : Resource(std::move(id), "xml", std::move(path), std::move(dependencies), alwaysLoaded) {}

void ResourceNativeXML::ProcessRawContent(const Value& raw) {
    Result<XmlElement> root = ParseXml(TextOfRaw(raw));
    if (!root) {
        OnContentFailed("XML: " + root.error());
        return;
    }
    // The element tree is wrapped in an Object so that a Value can carry it; readers reach it
    // through pRoot.
    OnContentProcessed(Value(New<ResourceXmlTree>(std::move(root.value()))));
}

// Sets only the type name; without a ProcessRawContent override, the handling in Resource applies.
// The same holds for ResourceLocale.
ResourceNativeBytearray::ResourceNativeBytearray(std::string id, std::optional<std::string> path,
                                                 std::vector<std::string> dependencies, bool alwaysLoaded)
    : Resource(std::move(id), "byte-array", std::move(path), std::move(dependencies), alwaysLoaded) {}

ResourceLocale::ResourceLocale(std::string id, std::optional<std::string> path, std::vector<std::string> dependencies,
                               bool alwaysLoaded)
    : Resource(std::move(id), "locale", std::move(path), std::move(dependencies), alwaysLoaded) {}

}  // namespace tl
