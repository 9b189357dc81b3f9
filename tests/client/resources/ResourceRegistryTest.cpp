// The registry's manifest and rules, and the loader table, on handles that are never loaded.
#include <gtest/gtest.h>

#include <string>

#include "base/Json.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/config/OSConfig.h"
#include "client/managers/reporter/ClientLogData.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/resources/loader/GenericFileLoader.h"
#include "client/managers/resources/types/ResourceTextures.h"
#include "support/CountedAllocations.h"

namespace tl::test {
namespace {

// Checks how ids become resource handles: manifests, rules and explicit registrations go into the
// one ResourceManager, and GetResource hands back handles whose path, type and identity are
// compared with what the input should yield. The fixture empties that manager around each case,
// because the cases reuse ids such as "b" and "panel" with different paths. Two cases also measure
// costs, one the bytes of text kept across manifests and one the allocations of failed look-ups.
// The loader table is tested without the fixture, since it depends on the type and extension
// alone.
Value JsonOf(std::string_view text) {
    return ParseJson(text).value();
}

class ResourceRegistryTest : public testing::Test {
protected:
    // Reset comes first so that no entry, rule or handle of an earlier test answers this one's
    // ids. The screen state is made anew each time, so a resolution flag that one test sets does
    // not reach the next.
    void SetUp() override {
        ResourceManager::GetInstance()->Reset();
        ApplicationStateHandler::screen = New<ScreenState>();
        ApplicationStateHandler::screen->scale.min = 2;
    }
    // The screen is a static of the application state, so it is cleared here, or it would outlive
    // the test and be seen by whatever runs next in the process.
    void TearDown() override {
        ResourceManager::GetInstance()->Reset();
        ApplicationStateHandler::screen = nullptr;
    }
    // Bound when the fixture is constructed, before SetUp runs, so it relies on Reset emptying the
    // instance and not replacing it.
    ResourceManager& mManager = *ResourceManager::GetInstance();
};

TEST_F(ResourceRegistryTest, ManifestPathsAreRewrittenToTheFilesTheClientLoads) {
    // Folder, extension and type all take part in the rewriting. A 2D texture under assets/ui
    // gains "_hd" and the new ending, so panel.png becomes panel_hd.imageC, while tiles.jpg under
    // assets/textures only changes its ending. A json below jsonsprite moves to jsonspritec and
    // changes its type to jsonC too. "robot" and "skin" name the same file: the mesh is sent to
    // the .3d file, the skeleton keeps the .zkm3.
    mManager.Init(JsonOf(R"([
        {"Id": "panel", "Path": "assets/ui/panel.png", "Type": "plovette-texture"},
        {"Id": "layout", "Path": "assets/ui/jsonsprite/popup.json", "Type": "json"},
        {"Id": "tiles", "Path": "assets/textures/tiles.jpg", "Type": "korvane-texture"},
        {"Id": "robot", "Path": "assets/models/robot.zkm3", "Type": "korvane-mesh"},
        {"Id": "skin", "Path": "assets/models/robot.zkm3", "Type": "skeleton"},
        {"Id": "texts", "Path": "assets/ui/texts.txt", "Type": "text"},
        {"Id": "pack", "Path": "assets/pack.zip", "Type": "zip"},
        {"Id": "packed", "Path": "assets/ui/packed.atf", "Type": "plovette-texture"}
    ])"),
                  "1");
    const struct {
        const char* id;
        const char* path;
        const char* type;
    } expected[] = {
        {"panel", "assets/ui/panel_hd.imageC", "plovette-texture"},
        {"layout", "assets/ui/jsonspritec/popup_hd.jsonC", "jsonC"},
        {"tiles", "assets/textures/tiles.imageC", "korvane-texture"},
        {"robot", "assets/models/robot.3d", "korvane-mesh"},
        {"skin", "assets/models/robot.zkm3", "skeleton"},
        {"texts", "assets/ui/texts.txt", "text"},
    };
    for (const auto& row : expected) {
        Ref<Resource> resource = mManager.GetResource(row.id);
        // Stops the test on a missing handle, since the next checks dereference it; the streamed
        // id tells which row failed.
        ASSERT_TRUE(resource) << row.id;
        EXPECT_EQ(resource->pReferencePath, row.path) << row.id;
        EXPECT_EQ(resource->pType, row.type) << row.id;
    }
    EXPECT_TRUE(As<ResourcePlovetteImageCTexture>(mManager.GetResource("panel")));
    EXPECT_TRUE(As<ResourcePlovetteImageCTexture>(mManager.GetResource("packed")))
        << "a manifest's 2D texture is the imageC kind whatever its path ends in";
    EXPECT_EQ(mManager.GetResource("pack"), nullptr) << "a type without a class makes no handle";
    EXPECT_EQ(mManager.GetResource("panel", "json"), mManager.GetResource("panel")) << "a known id ignores the type";
}

TEST_F(ResourceRegistryTest, HalfResolutionTexturesUseTheStandardSuffix) {
    // Set before Init, so the flag is in place whether a path is rewritten when the manifest is
    // read or when the handle is first asked for.
    ApplicationStateHandler::screen->forceHalfResolutionTextures = true;
    mManager.Init(JsonOf(R"([{"Id": "panel", "Path": "x/ui/y.png", "Type": "plovette-texture"}])"), "1");
    EXPECT_EQ(mManager.GetResource("panel")->pReferencePath, "x/ui/y_sd.imageC");
}

TEST_F(ResourceRegistryTest, AlwaysLoadedListAndDependenciesComeFromTheManifest) {
    mManager.Init(JsonOf(R"([
        {"Id": "atlas", "Type": "plovette-texture-atlas", "Dependencies": ["atlas_image", "atlas_xml", "nowhere"],
         "AlwaysLoaded": true},
        {"Id": "atlas_image", "Path": "assets/textures/a.png", "Type": "plovette-texture"},
        {"Id": "atlas_xml", "Path": "assets/textures/a.xml", "Type": "xml"},
        {"Id": "region", "Type": "plovette-texture", "InSpritesheet": true, "AlwaysLoaded": true},
        {"Id": "wrapping", "Path": "assets/textures/w.png", "Type": "plovette-texture", "InSpritesheet": true,
         "TextureRepeat": true}
    ])"),
                  "7");
    ASSERT_TRUE(mManager.alwaysLoaded());
    // Two entries ask to be always loaded, "atlas" and "region", but "region" lies in a
    // spritesheet and is left out, so one remains.
    ASSERT_EQ(mManager.alwaysLoaded()->size(), 1u);
    EXPECT_EQ(mManager.alwaysLoaded()->front()->pId, "atlas");
    const Ref<Resource> atlas = mManager.GetResource("atlas");
    ASSERT_TRUE(atlas->dependencies());
    ASSERT_EQ(atlas->dependencies()->size(), 2u) << "an id outside the manifest is dropped";
    EXPECT_EQ(atlas->dependencies()->at(0)->pId, "atlas_image");
    EXPECT_TRUE(mManager.GetResource("region")->AvoidLoadingBySpritesheet());
    EXPECT_FALSE(mManager.GetResource("wrapping")->pInSpritesheet) << "a wrapping texture is never a region";
    EXPECT_FALSE(As<ResourcePlovetteTexture>(mManager.GetResource("atlas_image"))->applyScale());
    // True means that the data held is of the version asked about, here the "7" given to Init; it
    // does not mean that something changed.
    EXPECT_TRUE(mManager.IsResourcesDataUpdated("7"));
    EXPECT_FALSE(mManager.IsResourcesDataUpdated("8"));
}

TEST_F(ResourceRegistryTest, AManifestsHandlesAreMadeOnceWhenFirstAskedForAndALaterManifestReplacesThem) {
    // One manifest holds the awkward cases together: "b" listed twice, "c" and "d" depending on
    // each other, "d" also naming "a" before the entry of "a" appears, and a type that makes no
    // handle.
    mManager.Init(JsonOf(R"([
        {"Id": "b", "Path": "assets/first.xml", "Type": "xml"},
        {"Id": "c", "Type": "plovette-texture-atlas", "Dependencies": ["d"]},
        {"Id": "d", "Type": "plovette-texture-atlas", "Dependencies": ["c", "a"]},
        {"Id": "b", "Path": "assets/second.xml", "Type": "xml"},
        {"Id": "a", "Path": "assets/a.json", "Type": "json"},
        {"Id": "unknown", "Path": "assets/u.zip", "Type": "zip"}
    ])"),
                  "1");
    EXPECT_TRUE(mManager.resources().empty()) << "nothing asked for, nothing always loaded";
    const Ref<Resource> b = mManager.GetResource("b");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->pReferencePath, "assets/second.xml") << "the last entry of an id wins";
    EXPECT_EQ(mManager.GetResource("b"), b);
    // Registering an id that the manifest already lists gives back the manifest's handle; the new
    // path and type are ignored.
    EXPECT_EQ(mManager.AddDynamicResource("b", "elsewhere.json", "json"), b);
    EXPECT_EQ(mManager.GetResource("unknown"), nullptr);
    EXPECT_EQ(mManager.GetResource("absent"), nullptr);

    // Two that need each other find each other, and what they need is the handle that the registry hands out.
    const Ref<Resource> c = mManager.GetResource("c");
    ASSERT_TRUE(c && c->dependencies());
    // Asking for "c" makes "d", which in turn needs "c". The registry has to find the "c" already
    // being made, or the two would go on making each other or end up with a second "c".
    ASSERT_EQ(c->dependencies()->size(), 1u);
    const Ref<Resource> d = c->dependencies()->front();
    EXPECT_EQ(d, mManager.GetResource("d"));
    ASSERT_TRUE(d->dependencies());
    ASSERT_EQ(d->dependencies()->size(), 2u);
    EXPECT_EQ(d->dependencies()->at(0), c);
    EXPECT_EQ(d->dependencies()->at(1), mManager.GetResource("a"));
    // The four are b, c, d and a, the last made only because "d" needs it. The refused "unknown"
    // and "absent" leave nothing behind in the registry.
    EXPECT_EQ(mManager.resources().size(), 4u);

    const uint64_t entries = mManager.entriesVersion();
    mManager.Init(JsonOf(R"([{"Id": "b", "Path": "assets/third.xml", "Type": "xml"}])"), "2");
    EXPECT_GT(mManager.entriesVersion(), entries);
    const Ref<Resource> newB = mManager.GetResource("b");
    ASSERT_TRUE(newB);
    // The old handle is still held by this test, so its address cannot be reused and the two
    // differ only if a new handle was really made.
    EXPECT_NE(newB, b);
    EXPECT_EQ(newB->pReferencePath, "assets/third.xml");
    EXPECT_EQ(mManager.GetResource("c"), c) << "a handle that the new manifest does not list stays";
}

// The manifest comes again with each catalogue bundle: what its replaced entries held must not pile up.
TEST_F(ResourceRegistryTest, TheTextsOfAnEntryThatALaterOneReplacesGo) {
    const Value manifest = JsonOf(R"([
        {"Id": "b", "Path": "assets/first.xml", "Type": "xml"},
        {"Id": "c", "Type": "plovette-texture-atlas", "Dependencies": ["b"]},
        {"Id": "b", "Path": "assets/second.xml", "Type": "xml"}
    ])");
    // The kept b's id and path, then c's id and its dependency, which ends with a zero.
    const size_t kept = (std::string("b") + "assets/second.xml" + "c" + "b").size() + 1;
    mManager.Init(manifest, "1");
    // The sum is 1 for "b", 17 for "assets/second.xml", 1 for "c" and 2 for the dependency "b"
    // with its zero: 21 bytes. Had the first "b" left its texts behind, its id and the 16 bytes of
    // "assets/first.xml" would be counted as well.
    EXPECT_EQ(mManager.listedTextsBytes(), kept) << "the first b of the manifest";
    mManager.Init(manifest, "2");
    EXPECT_EQ(mManager.listedTextsBytes(), kept) << "the same manifest again";
    mManager.Init(JsonOf(R"([{"Id": "d", "Path": "assets/d.json", "Type": "json"}])"), "3");
    // The third manifest lists neither "b" nor "c", yet their entries stay, so the total only
    // grows by the 1 + 13 bytes of "d", from 21 to 35.
    EXPECT_EQ(mManager.listedTextsBytes(), kept + (std::string("d") + "assets/d.json").size());

    // What is kept still reads as its entry did.
    const Ref<Resource> c = mManager.GetResource("c");
    // "c" is first asked for only now, after three manifests, so its handle and its dependency are
    // made from the stored texts and not from a handle made earlier.
    ASSERT_TRUE(c && c->dependencies());
    ASSERT_EQ(c->dependencies()->size(), 1u);
    EXPECT_EQ(c->dependencies()->front()->pReferencePath, "assets/second.xml");
    EXPECT_EQ(mManager.GetResource("d")->pReferencePath, "assets/d.json");
}

TEST_F(ResourceRegistryTest, EveryTypeOfTheManifestMakesItsKindOfHandle) {
    const std::string types[] = {"plovette-texture",
                                 "plovette-texture-atlas",
                                 "bitmap-font",
                                 "korvane-texture",
                                 "shared-texture",
                                 "korvane-mesh",
                                 "korvane-particle",
                                 "skeleton",
                                 "json",
                                 "jsonC",
                                 "xml",
                                 "byte-array",
                                 "locale",
                                 "particle-2d",
                                 "sound",
                                 "mvf-sound",
                                 "bitmap",
                                 "text"};
    Value::List manifest;
    for (const std::string& type : types) {
        // Each entry uses its type as its id, so a failure names the type. The plain .bin path
        // keeps clear of the folder rule that would turn a "json" into a "jsonC".
        manifest.push_back(Value::MakeMap({{"Id", type}, {"Path", "assets/" + type + ".bin"}, {"Type", type}}));
    }
    mManager.Init(Value(std::move(manifest)), "1");
    for (const std::string& type : types) {
        const Ref<Resource> resource = mManager.GetResource(type);
        ASSERT_TRUE(resource) << type;
        EXPECT_EQ(resource->pType, type);
    }
}

TEST_F(ResourceRegistryTest, DottedIdsResolveThroughTheMostSpecificRule) {
    // With an empty manifest no id is listed, so each look-up below has to go through the rules.
    mManager.Init(JsonOf("[]"), "1");
    // Each # takes the id's part at its place and fills the path's # signs in order:
    // "icon.misc.coins" gives assets/ui/icons/misc/coins.png, which is then rewritten like a
    // manifest path. "icon.shop.coins" fits both icon rules, and the one with more fixed parts
    // wins although it is registered second. The last three rules name no type, so it has to come
    // from the path or from the caller.
    mManager.RegisterRules(JsonOf(R"([
        {"Id": "icon.#.#", "Path": "assets/ui/icons/#/#.png", "Type": "plovette-texture"},
        {"Id": "icon.shop.#", "Path": "assets/ui/shop/#.png", "Type": "plovette-texture"},
        {"Id": "mesh.#", "Path": "assets/models/#.zkm3"},
        {"Id": "layout.#", "Path": "assets/ui/jsonsprite/#.json"},
        {"Id": "picture.#", "Path": "assets/pictures/#.png"}
    ])"),
                           "2");
    const struct {
        const char* id;
        const char* path;
        const char* type;
    } expected[] = {
        {"icon.shop.coins", "assets/ui/shop/coins_hd.imageC", "plovette-texture"},
        {"icon.misc.coins", "assets/ui/icons/misc/coins_hd.imageC", "plovette-texture"},
        {"mesh.cube", "assets/models/cube.3d", "korvane-mesh"},
        {"layout.popup", "assets/ui/jsonspritec/popup_hd.jsonC", "jsonC"},
    };
    for (const auto& row : expected) {
        Ref<Resource> resource = mManager.GetResource(row.id);
        ASSERT_TRUE(resource) << row.id;
        EXPECT_EQ(resource->pReferencePath, row.path) << row.id;
        EXPECT_EQ(resource->pType, row.type) << row.id;
    }
    EXPECT_EQ(mManager.GetResource("icon.coins"), nullptr) << "no rule of two parts";
    EXPECT_EQ(mManager.GetResource("picture.sun"), nullptr) << "an imageC path names no type by itself";
    // The same id that just failed succeeds once the caller names a type, so a miss must not be
    // remembered as final.
    EXPECT_TRUE(mManager.GetResource("picture.sun", "korvane-texture"));
    EXPECT_EQ(mManager.GetResource("nodots"), nullptr);
    EXPECT_EQ(mManager.GetResource(""), nullptr);
    // An id of a count of parts that no rule has is refused before it is split: asked every frame, it costs
    // nothing.
    const std::string fourParts = "sound.battle.missing.shot";
    // The id's string is built before the count is taken, and the result is kept in a bool and
    // checked afterwards, so that only the look-up itself falls between the two counts.
    const int64_t before = CountedAllocations();
    const bool found = static_cast<bool>(mManager.GetResource(fourParts));
    EXPECT_EQ(CountedAllocations() - before, 0);
    EXPECT_FALSE(found) << "no rule of four parts";
    // An id that rules of its count of parts could serve is split into one list that every look-up reuses: a
    // miss asked again tries the rules again, and allocates nothing.
    const std::string unknownIcon = "sound.shop.coins";
    // This first miss may allocate the list of parts; it runs outside the measured stretch so that
    // the second look-up shows the cost of a repeat.
    EXPECT_EQ(mManager.GetResource(unknownIcon), nullptr);
    const int64_t beforeMiss = CountedAllocations();
    const bool missed = !mManager.GetResource(unknownIcon);
    EXPECT_EQ(CountedAllocations() - beforeMiss, 0);
    EXPECT_TRUE(missed);
}

TEST_F(ResourceRegistryTest, ExplicitRegistrationRewritesByTypeAndKeepsAnExistingHandle) {
    Ref<Resource> texture = mManager.AddDynamicResource("a", "pics/a.png", "korvane-texture");
    EXPECT_EQ(texture->pReferencePath, "pics/a.imageC");
    // With the last flag set the png becomes an .atf, whereas a manifest's texture of the same
    // type becomes an .imageC.
    EXPECT_EQ(
        mManager.AddDynamicResource("b", "pics/b.png", "plovette-texture", false, false, false, true)->pReferencePath,
        "pics/b.atf");
    EXPECT_EQ(mManager.AddDynamicResource("a", "other.png", "json"), texture);
    EXPECT_EQ(mManager.AddDynamicResource("c", "c.zip", "zip"), nullptr);
    // Nothing is listed in the versioning data here, so the fallback is taken although "a" exists.
    Ref<Resource> fallback = mManager.AddDynamicResource("fallback", "f.json", "json");
    EXPECT_EQ(mManager.GetResourceWithFallback("a", "fallback"), fallback);
}

TEST_F(ResourceRegistryTest, AReportMadeWhileAFileIsProcessedNamesItsResource) {
    Ref<Resource> resource = mManager.AddDynamicResource("layout.broken", "assets/broken.json", "json");
    // The static holds only a weak reference, so the local handle has to stay alive until the
    // report is made.
    Resource::RESOURCE_IN_PROCESS = Weak<Resource>(resource);
    const Value during = ClientLogData::LogExternally("fault");
    // Cleared before the checks, so that the mark is gone whatever they find and the second report
    // is made with no resource in process.
    Resource::RESOURCE_IN_PROCESS = Weak<Resource>();
    EXPECT_EQ(during["event"]["context"]["resource_in_process"].asText(), "layout.broken");
    // The key has to be absent altogether; an empty text under it would fail this.
    EXPECT_FALSE(ClientLogData::LogExternally("fault")["event"]["context"].has("resource_in_process"));
}

TEST(LoaderTableTest, KindsComeFromTheTypeAndTheExtension) {
    OSConfig::Initialize();
    GenericFileLoader::GlobalInit();
    // The second call is deliberate: initialising again must leave a table that still answers as
    // the rows below expect.
    GenericFileLoader::GlobalInit();
    // A row whose kind is nullopt expects no entry at all, and its bytes value is then not looked
    // at. Type and extension count together: "jsonC" with .json has no entry, while "text" gets
    // one even with a made-up extension.
    const struct {
        const char* type;
        const char* extension;
        std::optional<int32_t> kind;
        bool bytes;
    } rows[] = {
        {"plovette-texture", ".imageC", LoaderTypeEntry::URL_LOADER, true},
        {"korvane-texture", ".imageC", LoaderTypeEntry::IMAGE_C, false},
        {"bitmap", ".png", LoaderTypeEntry::LOADER, false},
        {"korvane-mesh", ".3d", LoaderTypeEntry::COMPILED_3D, false},
        {"skeleton", ".zkm3", LoaderTypeEntry::ZKM3, false},
        {"locale", ".locale", LoaderTypeEntry::URL_LOADER, true},
        {"text", ".anything", LoaderTypeEntry::URL_LOADER, false},
        {"jsonC", ".json", std::nullopt, false},
        {"sound", ".ogg", std::nullopt, false},
        {"zip", ".ZIP", std::nullopt, false},
        {"bitmap-font", ".xml", std::nullopt, false},
    };
    for (const auto& row : rows) {
        std::optional<LoaderTypeEntry> entry = GenericFileLoader::GetLoaderType(row.type, row.extension);
        // Compares presence both ways, so an unexpected entry fails as surely as a missing one,
        // and the guarded checks below read the row's kind only when it has one.
        ASSERT_EQ(entry.has_value(), row.kind.has_value()) << row.type << " " << row.extension;
        if (entry) {
            EXPECT_EQ(entry->pType, *row.kind) << row.type << " " << row.extension;
            EXPECT_EQ(entry->pBinary, row.bytes) << row.type << " " << row.extension;
        }
    }
    // For the same type and extension the first argument alone decides between the two byte
    // loaders.
    EXPECT_EQ(GenericFileLoader::GetLoaderClass(true, "byte-array", ".bin").name, "CustomAMBURLLoader");
    EXPECT_EQ(GenericFileLoader::GetLoaderClass(false, "byte-array", ".bin").name, "CustomURLLoader");
    EXPECT_EQ(GenericFileLoader::GetLoaderClass(false, "mvf-sound", ".mvf").name, "CustomSoundMVFLoader");
}

}  // namespace
}  // namespace tl::test
