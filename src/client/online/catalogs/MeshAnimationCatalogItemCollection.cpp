/*
 * Keeps animation clips in one list per owner key, filled by a load and searched by clip name.
 * Both name lookups go through the owner lookup, so an unknown owner gives null or zero. A load
 * empties the map first, so list pointers handed out earlier must not be used after it.
 */
#include "client/online/catalogs/MeshAnimationCatalogItemCollection.h"

#include "base/Value.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/valueobjects/catalog/MeshAnimationCatalogItemValueObject.h"

namespace tl {

const MeshAnimationCatalogItemCollection::ClipList*
MeshAnimationCatalogItemCollection::GetAnimationsFor(std::string_view owner) const {
    const auto found = mClipsByOwner.find(owner);
    return found == mClipsByOwner.end() ? nullptr : &found->second;
}

Ref<MeshAnimationCatalogItemValueObject>
MeshAnimationCatalogItemCollection::GetAnimationFor(std::string_view owner, std::string_view anim) const {
    if (const ClipList* clips = GetAnimationsFor(owner)) {
        for (const auto& clip : *clips) {
            if (clip->Name == anim) {
                return clip;
            }
        }
    }
    return nullptr;
}

int32_t MeshAnimationCatalogItemCollection::GetAnimationsAmountFor(std::string_view owner,
                                                                   std::string_view name) const {
    int32_t amount = 0;
    if (const ClipList* clips = GetAnimationsFor(owner)) {
        for (const auto& clip : *clips) {
            // A partial match is enough: with clips "idle1", "idle2" and "run", the name "idle"
            // gives 2, and an empty name counts every clip.
            if (clip->Name.find(name) != std::string::npos) {
                ++amount;
            }
        }
    }
    return amount;
}

void MeshAnimationCatalogItemCollection::OnLoadFromObject(const Value& object) {
    mClipsByOwner.clear();
    catalog::ForEachEntry(object, [this](const std::string& owner, const Value& clips) {
        // Creates the list before any clip is read, so an owner whose entry has no clips gets an
        // empty list, not null.
        ClipList& list = mClipsByOwner[owner];
        catalog::ForEachElement(clips, [&list](const Value& clipObject) {
            auto clip = New<MeshAnimationCatalogItemValueObject>();
            clip->LoadFromObject(clipObject);
            list.push_back(std::move(clip));
        });
    });
}

}  // namespace tl
