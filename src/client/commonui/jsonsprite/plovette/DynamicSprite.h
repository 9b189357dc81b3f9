#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/managers/resources/IResourceListener.h"

namespace tl {

class Resource;

/// The base of every layout-driven class: it names its layout document by resource id, loads it with its
/// dependencies, applies the default patch and at most one platform patch, generates it and then calls
/// `OnComponentsCreated`, where the subclass finds its components by name.
class DynamicSprite : public PlovetteJSONSprite, public IResourceListener {
public:
    void OnConstructed() override;

    /// Starts loading, for classes that are not started on construction.
    void InitManually();
    bool hasBeenCreated() const { return mCreated; }

    virtual std::optional<std::string> resourceId() const { return std::nullopt; }
    virtual void setResourceId(const std::optional<std::string>& /*id*/) {}
    virtual std::optional<std::string> smallDevicePatchResourceId() const { return std::nullopt; }
    virtual std::vector<std::string> dynamicDependencies() const { return {}; }
    virtual std::optional<std::string> defaultPatchResourceId() const { return std::nullopt; }
    virtual std::optional<std::string> webPatchResourceId() const { return std::nullopt; }
    virtual std::optional<std::string> mobilePatchResourceId() const { return std::nullopt; }

    void onResourceLoaded(const Ref<Resource>& resource) override;
    void onResourceError(const Ref<Resource>& resource) override;

protected:
    /// False for classes made in advance and started later with `InitManually`.
    virtual bool autoInit() const { return true; }
    /// The start step: subscribes once to the layout resource.
    void OnInit();
    Value ApplyDefaultPatchToContent(const Value& document);
    Value ApplyPlatformPatchToContent(const Value& document);
    /// Generates the patched document; false (and logged) when the document names a type without a class.
    bool GenerateFromResource(const Ref<Resource>& resource);
    virtual void OnComponentsCreated() {}
    /// Releases the layout resource; an override calls it.
    void OnDispose() override;

    Ref<Resource> mLayoutResource;
    bool mCreated = false;

private:
    static Value PatchWith(const Value& document, const std::optional<std::string>& patchId);
};

}  // namespace tl
