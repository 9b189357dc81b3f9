#include "client/managers/resources/types/ResourceModels.h"

#include <utility>

#include "base/NotBuiltYet.h"
#include "base/Xml.h"
#include "engine3d/Pivot3D.h"

namespace tl {

ResourceKorvanePivot3D::ResourceKorvanePivot3D(std::string id, std::string type, std::optional<std::string> path,
                                               std::vector<std::string> dependencies, bool alwaysLoaded)
    : Resource(std::move(id), std::move(type), std::move(path), std::move(dependencies), alwaysLoaded) {}

Value ResourceKorvanePivot3D::content() const {
    if (!mNode) {
        return Value();
    }
    return Value(mNode->clone());
}

void ResourceKorvanePivot3D::Store(const Ref<Pivot3D>& node) {
    if (mNode) {
        mNode->dispose();
    }
    mNode = node->clone();
}

void ResourceKorvanePivot3D::ProcessRawContent(const Value& raw) {
    Ref<Pivot3D> node = raw.asObjectOf<Pivot3D>();
    if (!node) {
        OnContentFailed("no model node");
        return;
    }
    Store(node);
    OnContentProcessed(Value(mNode));
}

void ResourceKorvanePivot3D::Update(const Ref<Pivot3D>& node) {
    if (!node) {
        return;
    }
    Store(node);
    setContent(Value(mNode));
}

void ResourceKorvanePivot3D::DisposeContent() {
    if (Ref<Pivot3D> node = std::exchange(mNode, nullptr)) {
        node->dispose();
    }
}

ResourceSkeletonZKM3::ResourceSkeletonZKM3(std::string id, std::optional<std::string> path,
                                           std::vector<std::string> dependencies, bool alwaysLoaded)
    : Resource(std::move(id), "skeleton", std::move(path), std::move(dependencies), alwaysLoaded) {}

void ResourceSkeletonZKM3::ProcessRawContent(const Value&) {
    NotBuiltYet("skeleton skins");
    OnContentFailed("skins cannot be taken from skeleton models yet");
}

ResourceParticle2DConfig::ResourceParticle2DConfig(std::string id, std::optional<std::string> path,
                                                   std::vector<std::string> dependencies, bool alwaysLoaded)
    : Resource(std::move(id), "particle-2d", std::move(path), std::move(dependencies), alwaysLoaded) {}

void ResourceParticle2DConfig::ProcessRawContent(const Value& raw) {
    const Bytes& bytes = raw.asBytes();
    Result<XmlElement> root = ParseXml({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    if (!root) {
        OnContentFailed("particle settings: " + root.error());
        return;
    }
    NotBuiltYet("2D particle settings");
    OnContentFailed("the 2D layer cannot make particle settings yet");
}

}  // namespace tl
