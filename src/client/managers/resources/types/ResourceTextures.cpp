/*
 * Builds textures, atlases and bitmap fonts for the 2D layer, textures for the 3D engine, and
 * pictures shared by both. Types with a file decode their raw content and upload it or wrap it in
 * a texture, while atlases and fonts complete their loading at once and are assembled from their
 * dependencies. A reload refills the existing texture object, so whatever already shows it stays
 * valid. An atlas also publishes its regions as texture resources of their own. Failures are
 * reported through OnContentFailed with a reason, and the method then returns without reporting
 * content.
 */
#include "client/managers/resources/types/ResourceTextures.h"

#include <algorithm>
#include <utility>

#include "base/DecodeError.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/game/components/voxel/VoxelMaterial.h"
#include "client/managers/imageprocessor/ImageProcessor.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/resources/types/ResourceDocuments.h"
#include "client/managers/resources/types/SharedTexture.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/utils/voxel/VoxelTextureConfig.h"
#include "client/utils/voxel/VoxelTileOpaqueAreas.h"
#include "engine3d/Texture3D.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/text/BitmapFont.h"
#include "plovettecustom/text/TextField.h"
#include "plovettecustom/textures/AtfData.h"
#include "plovettecustom/textures/AtfPixels.h"
#include "plovettecustom/textures/ConcreteTexture.h"
#include "plovettecustom/textures/SharedTextureAtlas.h"
#include "plovettecustom/textures/SubTexture.h"
#include "plovettecustom/textures/Texture.h"
#include "plovettecustom/textures/TextureAtlas.h"

namespace tl {
namespace {

// The last dependency of one of the types, or null.
Ref<Resource> LastDependencyOfType(const std::optional<std::vector<Ref<Resource>>>& dependencies,
                                   std::initializer_list<std::string_view> types) {
    if (!dependencies) {
        return nullptr;
    }
    // Walking backwards makes the last match win. The order of the types does not matter: with
    // dependencies xml A, then json B, the types {"json", "xml"} give B, and with the two swapped
    // they give A.
    for (auto it = dependencies->rbegin(); it != dependencies->rend(); ++it) {
        for (std::string_view type : types) {
            if ((*it)->pType == type) {
                return *it;
            }
        }
    }
    return nullptr;
}

// The description's XML tree; a JSON description has none.
const XmlElement* XmlOfDescription(const Ref<Resource>& description) {
    // The pointer reaches into the tree and does not keep it alive, so the description must stay
    // loaded for as long as the pointer is used.
    Ref<ResourceXmlTree> tree = description->content().asObjectOf<ResourceXmlTree>();
    return tree ? &tree->pRoot : nullptr;
}

// The block atlas's pixels go to the GPU alone once uploaded: the areas of its tiles that plants show are measured
// as soon as its pixels are written, by the tiles of the game parameters.
void MeasureTileAtlas(const Ref<Bitmap>& atlas) {
    // Without game parameters the tile size handed on is 0.
    const int32_t tileSize = CatalogsModel::pGameParameters
                                 ? CatalogsModel::pGameParameters->pVoxelsTextureConfig->pTilesTextureTileSize
                                 : 0;
    VoxelTileOpaqueAreas::MeasureWhenFilled(atlas, tileSize);
}

// The region's resource id: its name without its first "_sd", then without its first "_hd".
std::string RegionResourceId(std::string name) {
    // A suffix is cut wherever it first occurs, not just at the end, and once each: "tree_hd_sd"
    // becomes "tree", "tree_sd_sd" becomes "tree_sd", and "icon_sdk" becomes "iconk".
    for (std::string_view suffix : {"_sd", "_hd"}) {
        if (size_t at = name.find(suffix); at != std::string::npos) {
            name.erase(at, suffix.size());
        }
    }
    return name;
}

// The loaded picture: a decoded picture as it came, or compressed texture data decoded into one. Null with the reason
// in `failure` for anything else.
Ref<Bitmap> PictureOfRawContent(const Value& raw, std::string& failure) {
    if (Ref<Bitmap> bitmap = raw.asObjectOf<Bitmap>()) {
        return bitmap;
    }
    // The kind of value is tested before its bytes are read, so a value of another kind ends as
    // "no picture".
    if (!raw.isBytes() || !AtfData::isAtfData(raw.asBytes())) {
        failure = "no picture";
        return nullptr;
    }
    // A decoding error becomes a failure text here, so callers need only test for null.
    try {
        return DecodeAtfBitmap(raw.asBytes());
    } catch (const DecodeError& error) {
        failure = error.what();
        return nullptr;
    }
}

// Without a screen state nothing is forced.
bool HalfResolutionTexturesForced() {
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    return screen && screen->forceHalfResolutionTextures;
}

}  // namespace

ResourcePlovetteTexture::ResourcePlovetteTexture(std::string id, std::optional<std::string> path,
                                                 std::vector<std::string> dependencies, bool alwaysLoaded,
                                                 bool textureRepeat, bool inSpritesheet, bool isPot, bool applyScale)
    : Resource(std::move(id), "plovette-texture", std::move(path), std::move(dependencies), alwaysLoaded, textureRepeat,
               inSpritesheet, isPot),
      mApplyScale(applyScale) {}

void ResourcePlovetteTexture::ProcessRawContent(const Value& raw) {
    // Raw content that is not a picture arrives as null, which ProcessBitmap reports as a failure.
    ProcessBitmap(raw.asObjectOf<Bitmap>());
}

double ResourcePlovetteTexture::textureScale() const {
    // Without a screen state the scale is 1 even when the flag is set.
    const Ref<ScreenState>& screen = ApplicationStateHandler::screen;
    return mApplyScale && screen ? screen->textureScale : 1;
}

// Common end of the decoded picture formats. A first load places the picture in the shared atlas
// or gives it a texture of its own, and a reload writes into whichever was chosen then. The
// picture is used up: it is disposed at the end, so callers must not use it afterwards.
void ResourcePlovetteTexture::ProcessBitmap(const Ref<Bitmap>& bitmap) {
    if (!bitmap) {
        OnContentFailed("no picture to upload");
        return;
    }
    // The resource hands itself to the uploads as their listener; onTextureReady then reports the
    // content.
    Ref<ResourcePlovetteTexture> self(this);
    if (!mTexture) {
        // A null result means the picture is not for the atlas, and the branch below makes a
        // separate texture. A placed picture has no upload to wait for, so the listener method is
        // called directly.
        if ((mTexture = PictureInSharedAtlas(*bitmap))) {
            onTextureReady(nullptr);  // placed with its pixels
        } else {
            // Creation and upload are two steps so that mTexture is already set when the upload
            // calls back; onTextureReady reports nothing while it is null.
            mTexture = Texture::fromBitmapdataNoUpload(bitmap, false, false, textureScale(), Texture::BGRA,
                                                       textureRepeat(), false, pId);
            mTexture->updateFromBitmapdata(bitmap, self);
        }
    } else if (As<SharedAtlasRegion>(mTexture)) {
        mTexture->updateFromBitmapdata(bitmap, self);  // a reload into its own place in the atlas
    } else if (ConcreteTexture* root = mTexture->rootTexture()) {
        root->uploadBitmapData(bitmap, self);  // a reload fills the texture that images already show
    }
    bitmap->Dispose();
}

Ref<Texture> ResourcePlovetteTexture::PictureInSharedAtlas(const Bitmap& bitmap) const {
    SharedTextureAtlas* atlas = Plovette::currentSharedAtlas();
    // A repeating texture cannot share an atlas, because coordinates past its edge would read the
    // neighbouring pictures instead of its own start.
    if (!atlas || textureRepeat()) {
        return nullptr;
    }
    // The size limit is tested on the area computed with the texture scale, not on the bitmap's
    // own size.
    const PixelRect area = SharedTextureAtlas::nativeArea(bitmap, textureScale());
    if (!SharedTextureAtlas::takesLayoutPicture(area.width, area.height)) {
        return nullptr;
    }
    return atlas->place(bitmap, textureScale(), pId);
}

// The argument is ignored, since the content is mTexture, which may be an atlas region. A callback
// that comes after DisposeContent finds null and reports nothing.
void ResourcePlovetteTexture::onTextureReady(const Ref<ConcreteTexture>&) {
    if (mTexture) {
        OnContentProcessed(Value(mTexture));
    }
}

void ResourcePlovetteTexture::DisposeContent() {
    // The member is cleared before disposal, so a late callback cannot report a disposed texture
    // and a second call does nothing.
    if (Ref<Texture> texture = std::exchange(mTexture, nullptr)) {
        texture->dispose();
    }
}

void ResourcePlovetteImageCTexture::ProcessRawContent(const Value& raw) {
    // Only the decoding differs from the base class; atlas placement, upload and reload are those
    // of ProcessBitmap.
    Result<Ref<Bitmap>> bitmap = ImageProcessor::Decode(raw.asBytes(), ImageProcessor::FORMAT_IMAGE_C);
    if (!bitmap) {
        OnContentFailed("imageC: " + bitmap.error());
        return;
    }
    ProcessBitmap(bitmap.value());
}

// Takes no listener and never tries the shared atlas: the content is reported as soon as the call
// returns without an error. If the first load throws, mTexture stays null and the next attempt
// creates the texture again.
void ResourcePlovetteATFTexture::ProcessRawContent(const Value& raw) {
    const Bytes& bytes = raw.asBytes();
    try {
        if (!mTexture) {
            mTexture = Texture::fromAtfData(bytes, textureScale(), false, textureRepeat(), false);
            mTexture->name = pId;
        } else {
            // Only the data is passed on a reload; the scale and repeat setting are those given at
            // creation.
            mTexture->updateFromAtfData(bytes);
        }
    } catch (const DecodeError& error) {
        OnContentFailed(error.what());
        return;
    }
    OnContentProcessed(Value(mTexture));
}

ResourcePlovetteTextureAtlas::ResourcePlovetteTextureAtlas(std::string id, std::optional<std::string> path,
                                                           std::vector<std::string> dependencies, bool alwaysLoaded)
    : Resource(std::move(id), "plovette-texture-atlas", std::move(path), std::move(dependencies), alwaysLoaded) {}

void ResourcePlovetteTextureAtlas::StartLoading() {
    // There is no file to fetch, so loading completes at once with an empty value, which
    // ProcessRawContent ignores.
    OnLoaderCompleted("", Value());
}

// Works from the last texture and the last description among the dependencies, then gives each
// region a resource handle, so that a region can be asked for by id like a single picture.
void ResourcePlovetteTextureAtlas::ProcessRawContent(const Value&) {
    Ref<Resource> image = LastDependencyOfType(dependencies(), {"plovette-texture"});
    Ref<Resource> description = LastDependencyOfType(dependencies(), {"json", "xml"});
    if (!image || !description) {
        OnContentFailed("an atlas needs an image and a description among its dependencies");
        return;
    }
    Ref<Texture> texture = image->content().asObjectOf<Texture>();
    if (!texture) {
        OnContentFailed("the atlas image has no texture");
        return;
    }
    // The regions go on drawing from this texture, so the image is marked before
    // UnloadDependencies runs below.
    image->setAlwaysLoaded(true);
    // A JSON description passes the check above but gives the atlas a null XML pointer.
    Ref<TextureAtlas> atlas = New<TextureAtlas>(texture, XmlOfDescription(description));
    // A region keeps its full name, while its handle uses the shortened id: "tree_sd" is found as
    // "tree". Regions "tree_sd" and "tree_hd" both ask for that one id.
    for (const auto& [name, region] : atlas->getTextureList()) {
        region->name = name;
        Ref<Resource> handle = ResourceManager::GetInstance()->AddDynamicResource(
            RegionResourceId(name), std::nullopt, "plovette-texture", false, true, true);
        // When no handle is returned, the region can be reached through the atlas alone.
        if (handle) {
            handle->setContent(Value(Ref<Texture>(region)));
        }
    }
    // Must come after the atlas is built, as the image and description are read up to then.
    UnloadDependencies();
    OnContentProcessed(Value(atlas));
}

ResourceBitmapFont::ResourceBitmapFont(std::string id, std::optional<std::string> path,
                                       std::vector<std::string> dependencies, bool alwaysLoaded)
    : Resource(std::move(id), "bitmap-font", std::move(path), std::move(dependencies), alwaysLoaded) {}

void ResourceBitmapFont::StartLoading() {
    // As with an atlas, nothing is fetched, and the empty value is ignored later.
    OnLoaderCompleted("", Value());
}

void ResourceBitmapFont::ProcessRawContent(const Value&) {
    Ref<Resource> texture = LastDependencyOfType(dependencies(), {"plovette-texture"});
    Ref<Resource> description = LastDependencyOfType(dependencies(), {"json", "xml"});
    if (!texture || !description) {
        OnContentFailed("a bitmap font needs a texture and a description among its dependencies");
        return;
    }
    Ref<Texture> glyphs = texture->content().asObjectOf<Texture>();
    const XmlElement* fontXml = XmlOfDescription(description);
    // Unlike an atlas, a font needs XML: a JSON description gets past the first check and fails
    // here.
    if (!glyphs || !fontXml) {
        OnContentFailed("a bitmap font needs a glyph texture and an XML description");
        return;
    }
    // The multiplier is 1 only on a screen scale above 1 with full resolution textures. A scale of
    // 1.5 gives 1, or 2 when half resolution is forced, and a scale of exactly 1 gives 2.
    const double multiplier = ApplicationStateHandler::ScreenMinScale() > 1 && !HalfResolutionTexturesForced() ? 1 : 2;
    Ref<BitmapFont> font = New<BitmapFont>(glyphs, fontXml, pId, multiplier);
    // The font is registered before the content is reported, so text fields can find it by the
    // time holders hear of it.
    TextField::registerBitmapFont(font);
    // The description is needed only to build the font, so it is taken off the list and then
    // unloaded. The glyph texture stays a dependency, because the font keeps drawing from it.
    if (dependencies()) {
        std::vector<Ref<Resource>> kept = *dependencies();
        std::erase(kept, description);
        SetDependencies(std::move(kept));
    }
    description->Unload(Ref<IResourceListener>(this));
    OnContentProcessed(Value(font));
}

ResourceKorvaneTexture::ResourceKorvaneTexture(std::string id, std::optional<std::string> path,
                                               std::vector<std::string> dependencies, bool alwaysLoaded,
                                               bool textureRepeat, bool inSpritesheet, bool isPot)
    : Resource(std::move(id), "korvane-texture", std::move(path), std::move(dependencies), alwaysLoaded, textureRepeat,
               inSpritesheet, isPot) {}

void ResourceKorvaneTexture::ProcessRawContent(const Value& raw) {
    std::string failure;
    Ref<Bitmap> bitmap = PictureOfRawContent(raw, failure);
    if (!bitmap) {
        OnContentFailed(failure + " for the 3D texture");
        return;
    }
    // The earlier texture is looked up in mContent, so a first load, which finds none there, goes
    // on to create one.
    if (Ref<Texture3D> texture = mContent.asObjectOf<Texture3D>()) {
        texture->setBitmap(bitmap);  // a reload keeps the texture that the materials show
        OnContentProcessed(Value(texture));
        return;
    }
    OnContentProcessed(Value(New<Texture3D>(bitmap, pId)));
}

// Frees the GPU copy and the pixels but leaves the Texture3D object itself to whoever still refers
// to it.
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

void ResourceSharedTexture::ProcessRawContent(const Value& raw) {
    std::string failure;
    Ref<Bitmap> loaded = PictureOfRawContent(raw, failure);
    if (!loaded) {
        OnContentFailed(failure + " for the shared texture");
        return;
    }
    // The decoded picture is this resource's alone (nothing else keeps the raw content), so the texture takes it
    // as it is, rather than a copy that held the atlas twice while it was made.
    if (pId == VoxelMaterial::VOXEL_TEXTURE_NAME) {
        // Asked for before the texture receives the picture, since this atlas loses its pixels
        // once they are uploaded.
        MeasureTileAtlas(loaded);
    }
    // A reload keeps the SharedTexture that both layers hold; updateBitmapdata splits the new
    // picture into rows again and disposes the previous one.
    if (Ref<SharedTexture> shared = mContent.asObjectOf<SharedTexture>()) {
        shared->updateBitmapdata(loaded);
        OnContentProcessed(Value(shared));
        return;
    }
    // The id passed as the name has an effect: SharedTexture compares it with VOXEL_TEXTURE_NAME
    // to decide whether the pixels are kept after the upload.
    OnContentProcessed(Value(New<SharedTexture>(loaded, pId)));
}

}  // namespace tl
