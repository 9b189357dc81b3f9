#pragma once

#include "base/Xml.h"
#include "client/managers/resources/Resource.h"

namespace tl {

/// A parsed XML document as a resource's content.
class ResourceXmlTree final : public virtual Object {
public:
    explicit ResourceXmlTree(XmlElement root) : pRoot(std::move(root)) {}
    XmlElement pRoot;
};

/// Sounds, bitmaps and texts: the loader's output is the content.
class ResourceBasic final : public Resource {
public:
    ResourceBasic(std::string id, std::string type, std::optional<std::string> path,
                  std::vector<std::string> dependencies, bool alwaysLoaded);

protected:
    void DisposeContent() override;
};

/// A JSON document, parsed.
class ResourceNativeJSON final : public Resource {
public:
    ResourceNativeJSON(std::string id, std::optional<std::string> path, std::vector<std::string> dependencies,
                       bool alwaysLoaded);

protected:
    void ProcessRawContent(const Value& raw) override;
};

/// A compiled layout: one AMF3 object in a zlib stream.
class ResourceNativeJSONCompiled final : public Resource {
public:
    ResourceNativeJSONCompiled(std::string id, std::optional<std::string> path, std::vector<std::string> dependencies,
                               bool alwaysLoaded);

protected:
    void ProcessRawContent(const Value& raw) override;
};

/// An XML document, parsed into a `ResourceXmlTree`.
class ResourceNativeXML final : public Resource {
public:
    ResourceNativeXML(std::string id, std::optional<std::string> path, std::vector<std::string> dependencies,
                      bool alwaysLoaded);

protected:
    void ProcessRawContent(const Value& raw) override;
};

/// Raw bytes; readers set their own read position.
class ResourceNativeBytearray final : public Resource {
public:
    ResourceNativeBytearray(std::string id, std::optional<std::string> path, std::vector<std::string> dependencies,
                            bool alwaysLoaded);
};

/// The bytes of a locale file, which the locale tables parse.
class ResourceLocale final : public Resource {
public:
    ResourceLocale(std::string id, std::optional<std::string> path, std::vector<std::string> dependencies,
                   bool alwaysLoaded);
};

}  // namespace tl
