/*
 * Checks the two ways in which an effect runs, chosen by its catalogue entry. Without
 * WorldPositions a spawn is a light placement with its own place and clock, and one renderer draws
 * all placements of the effect by posing the resource's own model for each in turn. With
 * WorldPositions a spawn gets a renderer of its own and one of eight model copies that stand in
 * the scene and are handed round in a ring. The tests advance the manager by hand with step, and
 * effects that have ended are dropped in its update. Several tests keep a handle past the end of
 * its effect to show that it no longer touches anything.
 */
#include "EffectsTestSupport.h"

#include "client/constants/RendererConstants.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/objects/GameObject.h"
#include "client/managers/particles/IParticleHandler.h"
#include "client/managers/particles/IParticleRenderer.h"
#include "client/managers/particles/ParticleHandler.h"
#include "client/managers/particles/ParticleRenderer.h"
#include "client/managers/particles/ParticleRendererSingleDraw.h"
#include "client/managers/particles/ParticleRendererSingleDrawData.h"

namespace tl {
namespace {

using test::EffectsWorld;

// The entries differ in what the tests need: "puff" and "forever" share a model, but only "puff"
// has a duration; "jet" and "ring" are world-space effects; "ghost" names a view id for which no
// resource is registered.
constexpr const char* EFFECTS_JSON = R"({
  "puff": {"Id": "puff", "ViewId": "particle.puff", "Duration": 0.5, "Bounds": 24},
  "forever": {"Id": "forever", "ViewId": "particle.puff"},
  "jet": {"Id": "jet", "ViewId": "particle.jet", "WorldPositions": true, "Duration": 0.4},
  "ghost": {"Id": "ghost", "ViewId": "particle.nowhere", "WorldPositions": true, "Duration": 0.4},
  "ring": {"Id": "ring", "ViewId": "particle.jet", "WorldPositions": true, "AreaType": "sphere"}
})";

class ParticleManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
        // GPU context.
        ASSERT_TRUE(world.hasGpu()) << world.gpuError();
        EffectsWorld::Catalogue(EFFECTS_JSON);
        // The model of "puff" is kept because placements pose this very node. The one of "jet" is
        // not, since world-space effects work on copies.
        puffModel = EffectsWorld::LoadedModel("particle.puff", EffectsWorld::TwoEmitterModel())->rawContent();
        EffectsWorld::LoadedModel("particle.jet", EffectsWorld::TwoEmitterModel());
    }

    /// One render step of the manager with a 60-fps delta.
    void step(int32_t frames = 1) {
        for (int32_t frame = 0; frame < frames; ++frame) {
            manager->Update(time, EffectsWorld::FRAME_MS, true);
            time += EffectsWorld::FRAME_MS;
        }
    }

    // Declared first, so that the world is set up before the other members and torn down after
    // them.
    EffectsWorld world;
    const Ref<ParticleManager>& manager = ParticleManager::GetInstance();
    Ref<Pivot3D> puffModel;
    double time = 0;
};

TEST_F(ParticleManagerTest, SingleDrawSpawnsArePlacementsOfOneRenderer) {
    Ref<IParticleRenderer> first = manager->SpawnParticleAt(10.9, -3.5, 0.2, "puff", false);
    Ref<IParticleRenderer> second = manager->SpawnParticleAt(40, 0, 0, "puff", false);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    // Two spawns share one renderer, yet the alpha list holds two entries: it takes placements one
    // by one, not renderers.
    EXPECT_EQ(manager->rendererCount(), 1);
    EXPECT_EQ(KorvaneRendererAlphaList::GetInstance()->count(), 2);
    // The place is cut toward zero: 10.9 becomes 10, -3.5 becomes -3 and 0.2 becomes 0.
    EXPECT_TRUE(first->IsInPosition(10, -3, 0));
    auto placement = As<ParticleRendererSingleDrawData>(first);
    ASSERT_TRUE(placement);
    EXPECT_EQ(placement->bounds(), 24);
    // The handle's handler controls that placement alone; the shared model is the resource's own node.
    EXPECT_EQ(first->handler().get(), placement.get());
    EXPECT_EQ(placement->particlePivot().get(), puffModel.get());
    manager->RemoveParticle(first);
    // A placement refers to its renderer weakly, so the pointer has to be locked, and it is still
    // there after the placement was removed.
    auto renderer = placement->pParticleRendererSingleDraw.lock();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->count(), 1);
    EXPECT_EQ(KorvaneRendererAlphaList::GetInstance()->count(), 1);
    // Removing the same handle twice changes nothing: the other placement stays.
    manager->RemoveParticle(first);
    EXPECT_EQ(renderer->count(), 1);
}

TEST_F(ParticleManagerTest, PlacementsRunTheirOwnClocksAndEndAtTheDuration) {
    auto early = As<ParticleRendererSingleDrawData>(manager->SpawnParticleAt(0, 0, 0, "puff", true));
    // 15 frames are 250.005 ms, half of the 500 ms that "puff" lasts.
    step(15);
    auto late = As<ParticleRendererSingleDrawData>(manager->SpawnParticleAt(5, 0, 0, "puff", true));
    auto fast = As<ParticleRendererSingleDrawData>(manager->SpawnParticleAt(9, 0, 0, "puff", true));
    fast->setTimescale(2);
    auto renderer = early->pParticleRendererSingleDraw.lock();
    // Update takes milliseconds, while a placement's clock counts seconds.
    EXPECT_NEAR(early->time(), 15 * EffectsWorld::FRAME_MS / 1000, 1e-9);
    // The first placement is now at 30 x 16.667 = 500.01 ms, the fast one at 2 x 250.005 = 500.01
    // ms and the late one at 250.005 ms, so only the late one is left.
    step(15);
    // Half a second: the first ended, the fast one ran twice as fast and ended with it.
    EXPECT_EQ(renderer->count(), 1);
    EXPECT_EQ(renderer->placements().front().get(), late.get());
    // -1 repeats the previous frame's delta.
    const double before = late->time();
    manager->Update(-1, -1, true);
    EXPECT_NEAR(late->time() - before, EffectsWorld::FRAME_MS / 1000, 1e-9);
    // With the repeated frame the late placement has run 16 frames, or 266.672 ms. These 15 bring
    // it to 516.677 ms, past its end.
    step(15);
    EXPECT_EQ(renderer->count(), 0);
    // A renderer stays in the list with no placements left, until the scene changes.
    EXPECT_EQ(manager->rendererCount(), 1);
}

TEST_F(ParticleManagerTest, WithoutADurationAnAutoRemovedEffectStaysAndAPausedClockStandsStill) {
    auto stays = As<ParticleRendererSingleDrawData>(manager->SpawnParticleAt(0, 0, 0, "forever", true));
    // About two seconds with auto-removal requested: without a duration there is no end for the
    // clock to reach.
    step(120);
    auto renderer = stays->pParticleRendererSingleDraw.lock();
    EXPECT_EQ(renderer->count(), 1);
    stays->pause();
    const double before = stays->time();
    step(5);
    EXPECT_EQ(stays->time(), before);
    stays->resume();
    step(1);
    EXPECT_GT(stays->time(), before);
}

TEST_F(ParticleManagerTest, AnOldPlacementHandleNeverRemovesALaterPlacement) {
    Ref<IParticleRenderer> old = manager->SpawnParticleAt(0, 0, 0, "puff", true);
    // The renderer is fetched while the placement is running, so that its count can still be read
    // after the end.
    auto renderer = As<ParticleRendererSingleDrawData>(old)->pParticleRendererSingleDraw.lock();
    // 40 frames are 666.68 ms, past the 500 ms duration.
    step(40);
    ASSERT_EQ(renderer->count(), 0);
    // The caller still holds its handle: the record is not handed out again while it does.
    Ref<IParticleRenderer> later = manager->SpawnParticleAt(7, 0, 0, "puff", false);
    EXPECT_NE(later.get(), old.get());
    // Both calls go through the handle of an ended placement. The count and the place of the later
    // one show that neither reached it.
    manager->RemoveParticle(old);
    old->ChangePosition(1, 2, 3);
    EXPECT_EQ(renderer->count(), 1);
    EXPECT_TRUE(later->IsInPosition(7, 0, 0));
    // Once nobody holds an ended record, it serves again.
    manager->RemoveParticle(later);
    // A raw pointer, so that it does not count as a holder. Only its address is compared later.
    const auto* recycled = later.get();
    // Dropping the last handle is what frees the record for reuse; removing the placement alone is
    // not enough.
    later = nullptr;
    Ref<IParticleRenderer> again = manager->SpawnParticleAt(8, 0, 0, "puff", false);
    EXPECT_EQ(again.get(), recycled);
    EXPECT_TRUE(again->IsInPosition(8, 0, 0));
}

TEST_F(ParticleManagerTest, PlacementsOnANodeFollowItAndGoWithIt) {
    auto node = New<Pivot3D>("robot");
    world.scene()->addChild(node);
    node->setPosition(30, 5, -2);
    Ref<IParticleRenderer> handle = manager->SpawnParticleOn(node, "puff", false);
    auto placement = As<ParticleRendererSingleDrawData>(handle);
    Vec3 at;
    EXPECT_EQ(placement->getPosition(at), Vec3(30, 5, -2));
    // The query answers with the shared renderer, not with the placement's own handle, so its
    // handler is the one that holds the model.
    Ref<IParticleRenderer> query = manager->GetParticleOn(node);
    EXPECT_TRUE(As<ParticleRendererSingleDraw>(query));
    EXPECT_EQ(query->handler().get(), placement->pParticleRendererSingleDraw.lock()->handler().get());
    node->dispose();
    // The placement has no event to wait for: its end is checked after the manager's next update.
    step();
    EXPECT_EQ(placement->pParticleRendererSingleDraw.lock()->count(), 0);

    auto other = New<Pivot3D>("pet");
    manager->SpawnParticleOn(other, "puff", false);
    manager->SpawnParticleOn(other, "jet", false);
    manager->SpawnParticleAt(0, 0, 0, "puff", false);
    // The renderer of "puff" is still there from the first half and serves both new placements;
    // "jet" adds the second.
    EXPECT_EQ(manager->rendererCount(), 2);
    manager->RemoveParticleFromPivot(other);
    EXPECT_FALSE(manager->GetParticleOn(other));
    // The "jet" renderer goes with its effect. The "puff" renderer stays, with the placement at
    // the origin that is not bound to the node.
    EXPECT_EQ(manager->rendererCount(), 1);
    // Both removal calls accept null and do nothing.
    manager->RemoveParticleFromPivot(nullptr);
    manager->RemoveParticle(nullptr);
}

// Drawn, a placement poses the one shared model: at a followed game object's cached place and heading, or at the
// node's own; a direction fixed by `ChangeOrientation` stays while the place still follows; an area given once stays
// on the shared emitters for placements that have none.
TEST_F(ParticleManagerTest, APlacementPosesTheSharedModelFromWhatItFollowsAndItsOwnSettings) {
    auto robot = New<GameObject>("robot");
    world.scene()->addChild(robot);
    robot->setPosition(1, 1, 1);
    // Differs on purpose from the node's (1, 1, 1), so that the check below can tell which of the
    // two places was used.
    robot->pPosition = Vec3(30, 5, -2);
    robot->pDir = Vec3(1, 0, 0);
    auto onRobot = As<ParticleRendererSingleDrawData>(manager->SpawnParticleOn(robot, "puff", false));
    ASSERT_TRUE(onRobot);
    // The model is shared, so its pose has to be read after this draw and before that of another
    // placement.
    onRobot->draw();
    Vec3 at;
    puffModel->getPosition(at, false);
    EXPECT_EQ(at, Vec3(30, 5, -2)) << "the object's cached place, not its node's";
    Vec3 facing;
    puffModel->getDir(facing, false);
    EXPECT_NEAR(facing.x, 1, 1e-9);

    auto node = New<Pivot3D>("crate");
    world.scene()->addChild(node);
    node->setPosition(-4, 0, 6);
    auto onNode = As<ParticleRendererSingleDrawData>(manager->SpawnParticleOn(node, "puff", false));
    onNode->ChangeOrientation(0, 0, -1);
    onNode->setArea(3, 4, 5);
    // The node moves after the direction was given: the draw has to pick up the new place and
    // still keep the direction.
    node->setPosition(-8, 0, 6);
    onNode->draw();
    puffModel->getPosition(at, false);
    EXPECT_EQ(at, Vec3(-8, 0, 6));
    puffModel->getDir(facing, false);
    EXPECT_NEAR(facing.z, -1, 1e-9) << "the fixed direction, not the node's";
    const auto& emitters = As<ParticleHandler>(onNode->pParticleRendererSingleDraw.lock()->handler())->emitters();
    ASSERT_FALSE(emitters.empty());
    // The placement on the robot was never given an area, so drawing it after the other one shows
    // what the emitters keep.
    onRobot->draw();
    EXPECT_EQ(emitters.front()->settings.area, Vec3(3, 4, 5)) << "a placement without an area leaves the last one";

    // A world-space handle keeps its point cut to whole numbers and moves its copy to the exact one.
    Ref<IParticleRenderer> jet = manager->SpawnParticleAt(0, 0, 0, "jet", false);
    jet->ChangePosition(10.5, 0, 0);
    EXPECT_TRUE(jet->IsInPosition(10, 0, 0));
    EXPECT_EQ(jet->handler()->particlePivot()->x(), 10.5);
    node->dispose();
    robot->dispose();
}

TEST_F(ParticleManagerTest, TheRingOfEightHandsTheFirstCopyToTheNinthSpawn) {
    std::vector<Ref<IParticleRenderer>> handles;
    for (int32_t spawn = 0; spawn < 9; ++spawn) {
        handles.push_back(manager->SpawnParticleAt(spawn * 10, 0, 0, "jet", false));
    }
    // Nine renderers share eight copies: reusing a copy does not remove the renderer that had it
    // before.
    EXPECT_EQ(manager->rendererCount(), 9);
    Ref<Pivot3D> copy = handles[8]->handler()->particlePivot();
    EXPECT_EQ(handles[0]->handler().get(), handles[8]->handler().get());
    EXPECT_NE(copy.get(), handles[1]->handler()->particlePivot().get());
    EXPECT_EQ(copy->parent().get(), world.scene().get());
    // The ninth spawn has index 8 and so stands at 8 x 10 = 80.
    EXPECT_EQ(copy->x(), 80);
    // The first spawn's handle no longer drives the copy: removing it leaves the ninth effect in place.
    handles[0]->ChangePosition(-50, 0, 0);
    manager->RemoveParticle(handles[0]);
    EXPECT_EQ(manager->rendererCount(), 8);
    EXPECT_EQ(copy->parent().get(), world.scene().get());
    EXPECT_EQ(copy->x(), 80);
    // A second removal of the same handle leaves the count at 8.
    manager->RemoveParticle(handles[0]);
    EXPECT_EQ(manager->rendererCount(), 8);
    // The ninth handle drives the copy now, so removing it does take the copy out of the scene.
    manager->RemoveParticle(handles[8]);
    EXPECT_FALSE(copy->hasParent());
}

TEST_F(ParticleManagerTest, AWorldSpaceRunEndsOnItsClockOrWithoutAModelOnTheRenderersOwn) {
    Ref<IParticleRenderer> jet = manager->SpawnParticleAt(0, 0, 0, "jet", true);
    Ref<Particles3D> clock = jet->handler()->particleTimeHandler();
    Ref<Pivot3D> copy = jet->handler()->particlePivot();
    ASSERT_TRUE(clock);
    step();
    EXPECT_EQ(manager->rendererCount(), 1);
    // The emitter that serves as the clock is put at the 0.4 s duration by hand, and the next
    // update ends the effect.
    clock->setTime(0.4);
    step();
    EXPECT_EQ(manager->rendererCount(), 0);
    EXPECT_FALSE(copy->hasParent());

    // The model of "ghost" never arrives: its effect still ends after its duration.
    Ref<IParticleRenderer> ghost = manager->SpawnParticleAt(0, 0, 0, "ghost", true);
    ASSERT_TRUE(ghost);
    EXPECT_FALSE(ghost->handler()->particleTimeHandler());
    // 23 frames are 383.341 ms, just short of the 400 ms duration; two more make 416.675 ms.
    step(23);
    EXPECT_EQ(manager->rendererCount(), 1);
    step(2);
    EXPECT_EQ(manager->rendererCount(), 0);
}

TEST_F(ParticleManagerTest, AWorldSpaceCopyDestroyedWithItsNodeEndsItsEffectAndTheRingMendsItself) {
    auto robot = New<Pivot3D>("robot");
    world.scene()->addChild(robot);
    Ref<IParticleRenderer> attached = manager->SpawnParticleOn(robot, "jet", false);
    EXPECT_TRUE(manager->GetParticleOn(robot).get() == attached.get());
    robot->dispose();
    // The loss of the copy is noticed in the update, which then drops the renderer.
    step();
    EXPECT_EQ(manager->rendererCount(), 0);
    // The ring turns round to the destroyed copy's place and finds a fresh copy there.
    for (int32_t spawn = 0; spawn < 7; ++spawn) {
        manager->SpawnParticleAt(0, 0, 0, "jet", false);
    }
    Ref<IParticleRenderer> ninth = manager->SpawnParticleAt(3, 0, 0, "jet", false);
    Ref<Pivot3D> copy = ninth->handler()->particlePivot();
    EXPECT_FALSE(copy->hasBeenDisposed);
    EXPECT_EQ(copy->parent().get(), world.scene().get());
    // The fresh copy is complete, with both emitters of the model.
    EXPECT_EQ(As<ParticleHandler>(ninth->handler())->emitters().size(), 2u);
}

TEST_F(ParticleManagerTest, UnknownNamesGiveNothingAndCleanStartsAfresh) {
    EXPECT_FALSE(manager->SpawnParticleAt(0, 0, 0, "no_such_effect", true));
    // A name that is not in the catalogue does not leave a provider behind either.
    EXPECT_EQ(manager->providerCount(), 0);
    Ref<IParticleRenderer> puff = manager->SpawnParticleAt(0, 0, 0, "puff", false);
    Ref<IParticleRenderer> jet = manager->SpawnParticleAt(0, 0, 0, "jet", false);
    EXPECT_EQ(manager->providerCount(), 2);
    Ref<Pivot3D> copy = jet->handler()->particlePivot();
    manager->Clean();
    EXPECT_EQ(manager->rendererCount(), 0);
    EXPECT_EQ(manager->providerCount(), 0);
    EXPECT_FALSE(copy->hasParent());
    // Clean detaches the handles that callers still hold: this one has no handler any more.
    EXPECT_FALSE(jet->handler());
    // Handles from before Clean can still be passed in without effect.
    manager->RemoveParticle(puff);
    manager->RemoveParticle(jet);
    // The catalogue is not part of what Clean empties, so the same name spawns again and makes one
    // new provider.
    EXPECT_TRUE(manager->SpawnParticleAt(0, 0, 0, "puff", false));
    EXPECT_EQ(manager->providerCount(), 1);
}

TEST_F(ParticleManagerTest, AHandlerAdoptsItsModelWithTheEntrysAreaAndKeepsAnEarlierPlace) {
    auto entry = CatalogsModel::pParticlesCatalog->GetValueObject("ring");
    auto handler = New<ParticleHandler>(entry);
    // The handler has a pivot before any model arrives. Place, parent and visibility are set on it
    // here, and Init must carry them over to the model.
    handler->particlePivot()->setPosition(12, 0, 0);
    world.scene()->addChild(handler->particlePivot());
    handler->setVisible(false);
    auto model = New<Particles3D>("root_emitter", 5);
    model->settings.numParticles = 4;
    model->addChild(New<Particles3D>("child", 6));
    handler->Init(model);
    // A root that is itself an emitter is counted, and comes first: root and child make two.
    ASSERT_EQ(handler->emitters().size(), 2u);
    EXPECT_EQ(handler->emitters().front().get(), model.get());
    EXPECT_EQ(model->parent().get(), world.scene().get());
    EXPECT_EQ(model->x(), 12);
    EXPECT_EQ(model->layer(), RendererConstants::KORVANE_LAYER_PARTICLES);
    EXPECT_EQ(model->areaType(), "sphere");
    EXPECT_FALSE(model->visible());
    // This handler has no time of its own to report and throws, even though it has emitters.
    EXPECT_THROW(handler->time(), std::logic_error);
    handler->Dispose();
    EXPECT_FALSE(model->hasParent());

    // An entry without an area type leaves the emitters' own; a model without emitters does nothing.
    auto plain = New<ParticleHandler>(CatalogsModel::pParticlesCatalog->GetValueObject("jet"));
    auto emitter = New<Particles3D>("own", 1);
    // The entry of "jet" names no area type, so this value must survive Init.
    emitter->configAreaType("box", false);
    plain->Init(emitter);
    EXPECT_EQ(emitter->areaType(), "box");
    auto empty = New<ParticleHandler>(entry);
    empty->Init(New<Pivot3D>("nothing"));
    EXPECT_TRUE(empty->emitters().empty());
    // With no emitters there is nothing to set or start, and no emitter that could serve as the
    // clock.
    empty->setTime(3);
    empty->start();
    EXPECT_FALSE(empty->particleTimeHandler());
}

}  // namespace
}  // namespace tl
