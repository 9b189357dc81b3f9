/*
 * Loads a layout document, patches it and generates the components from it. `OnInit` subscribes to
 * the resource, `onResourceLoaded` runs the patches and the generation, and `OnDispose` ends the
 * subscription. `mLayoutResource` marks a load under way and also tells a current notice from a
 * stale one.
 */
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"

#include "base/Log.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/jsonsprite/plovette/LayoutError.h"
#include "client/config/OSConfig.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"

namespace tl {

void DynamicSprite::OnConstructed() {
    PlovetteJSONSprite::OnConstructed();
    if (autoInit()) {
        OnInit();
    }
}

void DynamicSprite::InitManually() {
    OnInit();
}

void DynamicSprite::OnInit() {
    if (mCreated || mLayoutResource) {
        return;
    }
    const std::optional<std::string> id = resourceId();
    if (!id || id->empty()) {
        return;
    }
    mLayoutResource = mResourceManager->GetResource(*id);
    if (!mLayoutResource) {
        return;
    }
    const std::vector<std::string> dependencies = dynamicDependencies();
    if (!dependencies.empty()) {
        // Appended before the load starts, so that the load covers them too.
        mLayoutResource->AppendDependencies(dependencies);
    }
    Ref<Resource> layoutResource = mLayoutResource;
    layoutResource->LoadAndPointee(Ref<IResourceListener>(this));
}

void DynamicSprite::onResourceLoaded(const Ref<Resource>& resource) {
    if (resource != mLayoutResource) {
        return;
    }
    // Set before generating and kept when that fails, so a broken document is not loaded again by
    // `InitManually`.
    mCreated = true;
    if (GenerateFromResource(resource)) {
        OnComponentsCreated();
    }
}

void DynamicSprite::onResourceError(const Ref<Resource>& /*resource*/) {}

bool DynamicSprite::GenerateFromResource(const Ref<Resource>& resource) {
    Ref<DynamicSprite> self(this);
    // The platform patch is applied to the result of the default patch, so it has the last word.
    const Value document = ApplyPlatformPatchToContent(ApplyDefaultPatchToContent(resource->content()));
    try {
        Generate(document);
    } catch (const LayoutError& error) {
        LogError("{} ({})", error.what(), resource->pId);
        return false;
    }
    return true;
}

Value DynamicSprite::PatchWith(const Value& document, const std::optional<std::string>& patchId) {
    if (!patchId) {
        return document;
    }
    Ref<Resource> patch = ResourceManager::GetInstance()->GetResource(*patchId);
    return ApplyPatch(document, patch ? patch->content() : Value());
}

Value DynamicSprite::ApplyDefaultPatchToContent(const Value& document) {
    return PatchWith(document, defaultPatchResourceId());
}

Value DynamicSprite::ApplyPlatformPatchToContent(const Value& document) {
    // The first match in the order small device, web, mobile wins, and a platform without a patch
    // id is passed over: a small Android device naming only a mobile patch gets that one.
    const bool smallDevice = ApplicationStateHandler::screen && ApplicationStateHandler::screen->isSmallDevice;
    std::optional<std::string> chosen;
    if (smallDevice && smallDevicePatchResourceId()) {
        chosen = smallDevicePatchResourceId();
    } else if (OSConfig::IsWeb() && webPatchResourceId()) {
        chosen = webPatchResourceId();
    } else if ((OSConfig::IsAndroid() || OSConfig::IsIOS()) && mobilePatchResourceId()) {
        chosen = mobilePatchResourceId();
    }
    return PatchWith(document, chosen);
}

void DynamicSprite::OnDispose() {
    if (mLayoutResource) {
        Ref<Resource> layoutResource = mLayoutResource;
        // Cleared before `Unload`, so a notice that still comes fails the comparison in
        // `onResourceLoaded`.
        mLayoutResource = nullptr;
        layoutResource->Unload(Ref<IResourceListener>(this));
    }
}

}  // namespace tl
