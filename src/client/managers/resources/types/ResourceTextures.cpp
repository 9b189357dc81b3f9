#include "client/managers/resources/types/ResourceTextures.h"

#include <utility>

#include "base/NotBuiltYet.h"
#include "client/managers/imageprocessor/ImageProcessor.h"
#include "engine3d/Texture3D.h"
#include "platform/image/Bitmap.h"

namespace tl {
namespace {

// The last dependency of one of the types, or null.
Ref<Resource> LastDependencyOfType(const std::optional<std::vector<Ref<Resource>>>& dependencies,
                                   std::initializer_list<std::string_view> types) {
    if (!dependencies) {
        return nullptr;
    }
    for (auto it = dependencies->rbegin(); it != dependencies->rend(); ++it) {
        for (std::string_view type : types) {
            if ((*it)->pType == type) {
                return *it;
            }
        }
    }
    return nullptr;
}

}  // namespace

ResourcePlovetteTexture::ResourcePlovetteTexture(std::string id, std::optional<std::string> path,
                                                 std::vector<std::string> dependencies, bool alwaysLoaded,
                                                 bool textureRepeat, bool inSpritesheet, bool isPot, bool applyScale)
    : Resource(std::move(id), "plovette-texture", std::move(path), std::move(dependencies), alwaysLoaded, textureRepeat,
               inSpritesheet, isPot),
      mApplyScale(applyScale) {}

void ResourcePlovetteTexture::ProcessRawContent(const Value& raw) {
    ProcessBitmap(raw.asObjectOf<Bitmap>());
}

void ResourcePlovetteTexture::ProcessBitmap(const Ref<Bitmap>& bitmap) {
    if (!bitmap) {
        OnContentFailed("no picture to upload");
        return;
    }
    NotBuiltYet("2D textures from pictures");
    bitmap->Dispose();
    OnContentFailed("the 2D layer cannot make textures from pictures yet");
}

void ResourcePlovetteTexture::DisposeContent() {
    NotBuiltYet("2D textures from pictures");
}

void ResourcePlovetteImageCTexture::ProcessRawContent(const Value& raw) {
    Result<Ref<Bitmap>> bitmap = ImageProcessor::Decode(raw.asBytes(), ImageProcessor::FORMAT_IMAGE_C);
    if (!bitmap) {
        OnContentFailed("imageC: " + bitmap.error());
        return;
    }
    ProcessBitmap(bitmap.value());
}

void ResourcePlovetteATFTexture::ProcessRawContent(const Value&) {
    NotBuiltYet("compressed 2D textures");
    OnContentFailed("the 2D layer cannot make compressed textures yet");
}

ResourcePlovetteTextureAtlas::ResourcePlovetteTextureAtlas(std::string id, std::optional<std::string> path,
                                                           std::vector<std::string> dependencies, bool alwaysLoaded)
    : Resource(std::move(id), "plovette-texture-atlas", std::move(path), std::move(dependencies), alwaysLoaded) {}

void ResourcePlovetteTextureAtlas::StartLoading() {
    OnLoaderCompleted("", Value());
}

void ResourcePlovetteTextureAtlas::ProcessRawContent(const Value&) {
    Ref<Resource> image = LastDependencyOfType(dependencies(), {"plovette-texture"});
    Ref<Resource> description = LastDependencyOfType(dependencies(), {"json", "xml"});
    if (!image || !description) {
        OnContentFailed("an atlas needs an image and a description among its dependencies");
        return;
    }
    image->setAlwaysLoaded(true);
    NotBuiltYet("texture atlases");
    OnContentFailed("the 2D layer cannot build texture atlases yet");
}

ResourceBitmapFont::ResourceBitmapFont(std::string id, std::optional<std::string> path,
                                       std::vector<std::string> dependencies, bool alwaysLoaded)
    : Resource(std::move(id), "bitmap-font", std::move(path), std::move(dependencies), alwaysLoaded) {}

void ResourceBitmapFont::StartLoading() {
    OnLoaderCompleted("", Value());
}

void ResourceBitmapFont::ProcessRawContent(const Value&) {
    Ref<Resource> texture = LastDependencyOfType(dependencies(), {"plovette-texture"});
    Ref<Resource> description = LastDependencyOfType(dependencies(), {"json", "xml"});
    if (!texture || !description) {
        OnContentFailed("a bitmap font needs a texture and a description among its dependencies");
        return;
    }
    NotBuiltYet("bitmap fonts");
    OnContentFailed("the 2D layer cannot build bitmap fonts yet");
}

ResourceKorvaneTexture::ResourceKorvaneTexture(std::string id, std::optional<std::string> path,
                                               std::vector<std::string> dependencies, bool alwaysLoaded,
                                               bool textureRepeat, bool inSpritesheet, bool isPot)
    : Resource(std::move(id), "korvane-texture", std::move(path), std::move(dependencies), alwaysLoaded, textureRepeat,
               inSpritesheet, isPot) {}

void ResourceKorvaneTexture::ProcessRawContent(const Value& raw) {
    Ref<Bitmap> bitmap = raw.asObjectOf<Bitmap>();
    if (!bitmap) {
        OnContentFailed("no picture for the 3D texture");
        return;
    }
    if (Ref<Texture3D> texture = mContent.asObjectOf<Texture3D>()) {
        texture->setBitmap(bitmap);  // a reload keeps the texture that the materials show
        OnContentProcessed(Value(texture));
        return;
    }
    OnContentProcessed(Value(New<Texture3D>(bitmap, pId)));
}

void ResourceKorvaneTexture::DisposeContent() {
    if (Ref<Texture3D> texture = mContent.asObjectOf<Texture3D>()) {
        texture->releaseGpu();
        texture->disposeBitmap();
    }
}

ResourceSharedTexture::ResourceSharedTexture(std::string id, std::optional<std::string> path,
                                             std::vector<std::string> dependencies, bool alwaysLoaded,
                                             bool textureRepeat, bool inSpritesheet, bool isPot)
    : Resource(std::move(id), "shared-texture", std::move(path), std::move(dependencies), alwaysLoaded, textureRepeat,
               inSpritesheet, isPot) {}

void ResourceSharedTexture::ProcessRawContent(const Value&) {
    NotBuiltYet("shared textures");
    OnContentFailed("textures shared by the 2D and 3D layers cannot be made yet");
}

}  // namespace tl
