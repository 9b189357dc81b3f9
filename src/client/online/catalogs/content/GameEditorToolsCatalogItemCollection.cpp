/*
 * Maps hot keys to editor tools after each load and picks the tools that suit a scene. The two
 * keyboard layouts have separate maps, both from key code to the tool's unique id. Scene queries
 * either append to the caller's list, refill one shared list or return a new list.
 */
#include "client/online/catalogs/content/GameEditorToolsCatalogItemCollection.h"

#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/SceneManager.h"

namespace tl {

namespace {

// The characters that can be hot keys; each key code is the character's ASCII code.
constexpr std::string_view TOOL_HOT_KEY_CHARACTERS = "QWERTYASDFGHXCVBN1234567";

// One list serves every call of the overload without an output list, so its result must be used or
// copied before the next such call.
BaseCatalogItemCollection::ItemList& ToolsHelper() {
    static auto* list = new BaseCatalogItemCollection::ItemList();
    return *list;
}

}  // namespace

// Takes exactly one character and is case-sensitive: "Q" gives 81, while "q", "Z", an empty text
// and "QW" all give -1.
int32_t GameEditorToolsCatalogItemCollection::KeyCodeOf(std::string_view character) {
    if (character.size() != 1 || TOOL_HOT_KEY_CHARACTERS.find(character.front()) == std::string_view::npos) {
        return -1;
    }
    return static_cast<unsigned char>(character.front());
}

void GameEditorToolsCatalogItemCollection::OnItemsLoaded() {
    // A later tool replaces the binding of a key; keys that no tool uses any more keep theirs.
    for (const Ref<EditorToolCatalogItemValueObject>& tool : mValueObjectsList) {
        if (!tool->HasHotKeyBinding()) {
            continue;
        }
        // The layouts are handled independently, so a tool with a usable key on only one of them
        // is still bound there.
        if (const int32_t qwerty = KeyCodeOf(tool->mQwertyHotKey); qwerty != -1) {
            mQwertyHotKeyBindingList[qwerty] = tool->UniqueId;
        }
        if (const int32_t azerty = KeyCodeOf(tool->mAzertyHotKey); azerty != -1) {
            mAzertyHotKeyBindingList[azerty] = tool->UniqueId;
        }
    }
}

BaseCatalogItemCollection::ItemList& GameEditorToolsCatalogItemCollection::GetToolsByScene(const BaseScene* scene,
                                                                                           ItemList& out) const {
    // The output list is not emptied, so results of several calls can be gathered in it.
    for (const Ref<EditorToolCatalogItemValueObject>& tool : mValueObjectsList) {
        if (tool->Purchasable && tool->isCompatibleWithEditor(scene)) {
            out.push_back(tool);
        }
    }
    return out;
}

BaseCatalogItemCollection::ItemList&
GameEditorToolsCatalogItemCollection::GetToolsByScene(const BaseScene* scene) const {
    ItemList& shared = ToolsHelper();
    shared.clear();
    return GetToolsByScene(scene, shared);
}

BaseCatalogItemCollection::ItemList
GameEditorToolsCatalogItemCollection::GetToolsByTagAndScene(std::string_view tag) const {
    ItemList tools;
    GetPurchasableItemsByTag(tag, tools, false);
    const BaseScene* scene = SceneManager::GetInstance()->pCurrentScene.get();
    // Walks from the end because erasing shifts later elements down. After index 1 of 3 is erased,
    // index 0 is still in place and no tool is skipped.
    for (size_t index = tools.size(); index-- > 0;) {
        const Ref<EditorToolCatalogItemValueObject> tool = As<EditorToolCatalogItemValueObject>(tools[index]);
        if (!tool || !tool->isCompatibleWithEditor(scene)) {
            tools.erase(tools.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    return tools;
}

}  // namespace tl
