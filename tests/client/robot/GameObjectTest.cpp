/*
 * Pins down the order in which a `GameObject` runs, searches, signals and disposes its behaviours
 * and children. Most tests hang small behaviours on an object, let them write into one journal
 * owned by the test, and compare the whole journal, so that the order between behaviours counts as
 * much as the calls themselves. Other helpers count calls or change the object in the middle of a
 * pass. A frame is an update pass followed by a late pass, and slots emptied during it are closed
 * up when the late pass ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/app/GlobalData.h"
#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/BehaviorBundle.h"
#include "client/game/components/objects/GameObject.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {
namespace {

/// A behaviour that writes what happens to it into a shared journal.
class JournalBehavior : public Behavior {
public:
    // The journal is held by reference, so the test must declare it before the objects that keep
    // the behaviour alive: disposal writes to it as well.
    JournalBehavior(int32_t type, std::string name, std::vector<std::string>& journal)
        : Behavior(type), mName(std::move(name)), mJournal(journal) {}

    // Makes the behaviour take itself out in the middle of its own update, while its owner is
    // still walking the list.
    bool removeSelfOnUpdate = false;
    // Kept out of the journal, so that switching a behaviour on does not disturb the compared
    // order.
    int32_t activations = 0;

protected:
    void OnReady(const Ref<GameObject>& /*owner*/) override { mJournal.push_back(mName + ".ready"); }
    void OnLateInitialize() override { mJournal.push_back(mName + ".late-init"); }
    void OnUpdate(double /*time*/, double /*deltaTime*/) override {
        mJournal.push_back(mName + ".update");
        // The update is written down before the removal, so the journal shows ".update" ahead of
        // the ".dispose" that the removal causes.
        if (removeSelfOnUpdate) {
            RemoveMe();
        }
    }
    void OnLateUpdate(double /*time*/, double /*deltaTime*/) override { mJournal.push_back(mName + ".late"); }
    void OnActivated() override { ++activations; }
    void OnDispose() override { mJournal.push_back(mName + ".dispose"); }

private:
    std::string mName;
    std::vector<std::string>& mJournal;
};

/// A behaviour that also writes its taking out.
class RemovalJournalBehavior final : public JournalBehavior {
public:
    using JournalBehavior::JournalBehavior;
    // Writes to this behaviour's own list, not to the shared one, so removals can be compared
    // without the ready and dispose entries of the base.
    void OnRemoved() override { journal.push_back("removed"); }
    std::vector<std::string> journal;
};

// Adds nothing but a class of its own, so that a search by class can find it and pass over a plain
// `JournalBehavior`.
class OtherBehavior final : public JournalBehavior {
public:
    using JournalBehavior::JournalBehavior;
};

// All timers share type 70, so a second one on the same object meets the first as a duplicate and
// renews it.
class Timer final : public RenewableBehavior {
public:
    explicit Timer(double seconds) : RenewableBehavior(70), seconds(seconds) {}
    // Takes over the newcomer's time. The cast relies on type 70 being used for timers alone.
    void CopyFrom(const Ref<Behavior>& behavior) override { seconds = As<Timer>(behavior)->seconds; }
    double seconds;
};

/// A behaviour with one hook of its own, for the update pass or the late one; the other is the empty one.
class UpdateOnly final : public Behavior {
public:
    UpdateOnly(int32_t type, std::string name, std::vector<std::string>& journal)
        : Behavior(type), mName(std::move(name)), mJournal(journal) {}

protected:
    // Written down because the late initialisation must come once, also for a behaviour that one
    // of the two passes skips.
    void OnLateInitialize() override { mJournal.push_back(mName + ".late-init"); }

private:
    void OnUpdate(double /*time*/, double /*deltaTime*/) override { mJournal.push_back(mName + ".update"); }

    std::string mName;
    std::vector<std::string>& mJournal;
};

// The counterpart for the late pass. It has no update hook, yet its late initialisation is still
// expected in an update pass.
class LateOnly final : public Behavior {
public:
    LateOnly(int32_t type, std::string name, std::vector<std::string>& journal)
        : Behavior(type), mName(std::move(name)), mJournal(journal) {}

protected:
    void OnLateInitialize() override { mJournal.push_back(mName + ".late-init"); }

private:
    void OnLateUpdate(double /*time*/, double /*deltaTime*/) override { mJournal.push_back(mName + ".late"); }

    std::string mName;
    std::vector<std::string>& mJournal;
};

/// A behaviour that empties its owner's bundle in its update, itself with the others, and goes on with its own work.
class Quitter final : public Behavior {
public:
    Quitter(std::string name, std::vector<std::string>& journal)
        : Behavior(5), mName(std::move(name)), mJournal(journal) {}

private:
    void OnUpdate(double /*time*/, double /*deltaTime*/) override {
        // The local reference keeps the owner alive through the call that empties its bundle.
        if (const Ref<GameObject> owner = gameObject()) {
            owner->RemoveAllBehaviors();
        }
        // Reads members after the bundle has let go of this behaviour, which works only if the
        // walk keeps it alive until its update returns.
        mJournal.push_back(mName + ".still-running");
    }

    std::string mName;
    std::vector<std::string>& mJournal;
};

/// A game object that, during its update pass, adds or removes a child.
class Spawner final : public GameObject {
public:
    // Set by the test before a pass. The hook swaps each for null before it uses it, so the change
    // happens once and later frames leave the children alone.
    Ref<GameObject> toAdd;
    Ref<GameObject> toRemove;
    // -1 means that the dispose hook has not run, so a 0 after disposal shows both that it ran and
    // that it found the list already empty.
    int32_t disposeHookBehaviors = -1;
    int32_t disposeHookChildren = -1;

protected:
    void OnUpdate(double /*time*/, double /*deltaTime*/) override {
        if (toAdd) {
            // Adding comes before removing, which fixes the order of the change signals when a
            // test asks for both.
            AddGameObject(std::exchange(toAdd, nullptr));
        }
        if (toRemove) {
            RemoveGameObject(std::exchange(toRemove, nullptr));
        }
    }
    void OnDispose() override {
        disposeHookBehaviors = static_cast<int32_t>(behaviors().size());
        disposeHookChildren = static_cast<int32_t>(gameObjects().size());
    }
};

/// A child that counts its passes.
class Counter final : public GameObject {
public:
    int32_t updates = 0;
    int32_t lates = 0;

protected:
    void OnUpdate(double /*time*/, double /*deltaTime*/) override { ++updates; }
    void OnLateUpdate(double /*time*/, double /*deltaTime*/) override { ++lates; }
};

/// A game object that counts its first-view set-ups.
class LazyLoader final : public GameObject {
public:
    int32_t firstViews = 0;

protected:
    void OnFirstTimeVisible() override { ++firstViews; }
};

// The time is the same in every call, so no test here may depend on it moving on. Tests that look
// at the state between the two passes call them one by one instead.
void Frame(GameObject& object) {
    object.Update(1000, 17);
    object.LateUpdate(1000, 17);
}

TEST(GameObjectTest, BehavioursRunFromTheLastAddedAndOneThatRemovesItselfIsCompactedAfterTheLatePass) {
    std::vector<std::string> journal;
    auto object = New<GameObject>();
    auto a = New<JournalBehavior>(1, "a", journal);
    auto b = New<JournalBehavior>(2, "b", journal);
    auto c = New<JournalBehavior>(3, "c", journal);
    // The middle one leaves, so the walk has to carry on past a slot emptied under it and still
    // reach "a".
    b->removeSelfOnUpdate = true;
    for (const auto& behavior : {a, b, c}) {
        object->AddBehavior(behavior);
    }
    // Drops the ".ready" entries that adding to a ready object wrote.
    journal.clear();
    object->Update(1000, 17);
    // Each behaviour is initialised right before its own first update, not all of them ahead of
    // the pass, and the one that leaves is disposed at once, before "a" has its turn.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.late-init", "c.update", "b.late-init", "b.update", "b.dispose",
                                                 "a.late-init", "a.update"}));
    EXPECT_EQ(object->behaviors().size(), 3u) << "the emptied slot stays until the late pass ends";
    journal.clear();
    object->LateUpdate(1000, 17);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.late", "a.late"}));
    EXPECT_EQ(object->behaviors().size(), 2u);
    EXPECT_EQ(object->GetBehaviorByType(2), nullptr);
}

TEST(GameObjectTest, BehavioursPassedOverInAPassWithoutAHookOfTheirOwnKeepTheirPlacesAndTheirLateInitialisation) {
    std::vector<std::string> journal;
    auto object = New<GameObject>();
    auto remover = New<JournalBehavior>(1, "remover", journal);
    auto late = New<LateOnly>(2, "late", journal);
    auto update = New<UpdateOnly>(3, "update", journal);
    for (const Ref<Behavior>& behavior : std::initializer_list<Ref<Behavior>>{remover, late, update}) {
        object->AddBehavior(behavior);
    }
    // The 2 is a reason bit, not the behaviour's type, though the two numbers are equal here.
    late->Deactivate(2);
    Frame(*object);
    Frame(*object);
    late->Activate(2);
    // The other two had their late initialisation in the frames before, so any repeat of it would
    // show up below.
    journal.clear();
    Frame(*object);
    EXPECT_EQ(journal, (std::vector<std::string>{"update.update", "late.late-init", "remover.update", "late.late",
                                                 "remover.late"}))
        << "held off until now, it is initialised in the first update pass it runs in, with a hook there or none";

    // The slots behind the one emptied during the walk move down: what was found of each behaviour moves with it.
    remover->removeSelfOnUpdate = true;
    // The remover sits in the first slot: once it is emptied, the other two move from places 1 and
    // 2 to 0 and 1.
    Frame(*object);
    journal.clear();
    Frame(*object);
    Frame(*object);
    // No ".late-init" comes back after the move, and each behaviour still runs in its own pass.
    EXPECT_EQ(journal, (std::vector<std::string>{"update.update", "late.late", "update.update", "late.late"}));
    object->RemoveBehavior(late);
    // Added last, it stands behind "update" and therefore runs first, with an initialisation of
    // its own although it takes the place of a behaviour already initialised.
    object->AddBehavior(New<LateOnly>(4, "newcomer", journal));
    journal.clear();
    Frame(*object);
    EXPECT_EQ(journal, (std::vector<std::string>{"newcomer.late-init", "update.update", "newcomer.late"}));

    // Held by its bundle alone, a behaviour that takes every behaviour out lives on until the walk ends.
    object->AddBehavior(New<Quitter>("quitter", journal));
    journal.clear();
    Frame(*object);
    EXPECT_EQ(journal, (std::vector<std::string>{"quitter.still-running"}));
    EXPECT_TRUE(object->behaviors().empty());
}

TEST(GameObjectTest, ReadinessReachesBehavioursAtOnceOrAtTheNextDispatch) {
    std::vector<std::string> journal;
    auto object = New<GameObject>();
    object->AddBehavior(New<JournalBehavior>(1, "early", journal));
    EXPECT_EQ(journal, (std::vector<std::string>{"early.ready"}));
    // From here on, newcomers wait for the dispatch instead of hearing of readiness as they are
    // added.
    object->pIsReady = false;
    object->AddBehavior(New<JournalBehavior>(2, "waiting", journal));
    auto dropped = New<JournalBehavior>(3, "dropped", journal);
    object->AddBehavior(dropped);
    // Leaves while still waiting: it is disposed, and the later dispatch must not call it.
    object->RemoveBehavior(dropped);
    int32_t direct = 0;
    object->readyToUse()->add([&](Ref<GameObject>) { ++direct; });
    object->DispatchReady();
    // "early" was told when it was added and is not told again by the dispatch.
    EXPECT_EQ(journal, (std::vector<std::string>{"early.ready", "dropped.dispose", "waiting.ready"}));
    EXPECT_EQ(direct, 1);
    object->DispatchReady();
    EXPECT_EQ(direct, 1) << "callbacks run once and are forgotten";
}

// Outside a scene an object is tested against the camera that renders: one ahead of it is set up once, one behind
// it never (one whose sphere of 64 reaches past the camera is seen), unless asked to set up now, which leaves it to
// be set up again when it is first seen.
TEST(GameObjectTest, AnObjectIsSetUpOnceWhenFirstSeenOrWhenAskedToLoadNow) {
    auto camera = New<CustomCamera3D>();
    camera->updateProjection(400, 300);
    // This is shared by the whole process, so it is cleared at the end of the test, lest other
    // tests measure against this camera.
    GlobalData::GetInstance()->pCameraInRender = camera;
    const struct {
        double z;
        int32_t firstViews;
    } cases[] = {{300, 1}, {-300, 0}, {-40, 1}};
    // With a radius of 64, the sphere at z -300 ends at -236 and stays behind the camera, while
    // the one at -40 reaches to 24 and counts as seen.
    for (const auto& row : cases) {
        auto object = New<LazyLoader>();
        object->setPosition(0, 0, row.z);
        // More than one frame, so that a second set-up of an object still in view would be
        // counted.
        for (int32_t frame = 0; frame < 3; ++frame) {
            Frame(*object);
        }
        EXPECT_EQ(object->firstViews, row.firstViews) << "at z " << row.z;
        object->Dispose();
    }

    auto preview = New<LazyLoader>();
    // Where the cases above show that an object is never seen, so the set-up can only come from
    // the call.
    preview->setPosition(0, 0, -300);
    preview->InitializeNow();
    EXPECT_EQ(preview->firstViews, 1);
    preview->setPosition(0, 0, 300);
    // The first frame sees the object and sets it up again; the second must add nothing.
    Frame(*preview);
    Frame(*preview);
    EXPECT_EQ(preview->firstViews, 2) << "loading now does not count as being seen";
    preview->Dispose();
    GlobalData::GetInstance()->pCameraInRender = nullptr;
}

// A callback added to the signal itself waits for the next dispatch; one given to `WhenReady` runs at once.
TEST(GameObjectTest, OnAReadyObjectOnlyWhenReadyCallsBackAtOnce) {
    auto object = New<GameObject>();
    int32_t direct = 0;
    int32_t asked = 0;
    object->readyToUse()->add([&](Ref<GameObject>) { ++direct; });
    object->WhenReady([&](Ref<GameObject>) { ++asked; });
    EXPECT_EQ(direct, 0);
    EXPECT_EQ(asked, 1);
    // The callback given to `WhenReady` has had its call and is not kept, so this dispatch reaches
    // only the one on the signal.
    object->DispatchReady();
    EXPECT_EQ(direct, 1);
    EXPECT_EQ(asked, 1);
    object->Dispose();
}

TEST(GameObjectTest, ASecondBehaviourOfATypeIsIgnoredOrRenewsARenewableOne) {
    std::vector<std::string> journal;
    auto object = New<GameObject>();
    std::vector<std::pair<Ref<Behavior>, bool>> announced;
    object->behaviorChanged()->add(
        [&](Ref<Behavior> behavior, bool added) { announced.emplace_back(behavior, added); });
    auto first = New<JournalBehavior>(1, "first", journal);
    auto second = New<JournalBehavior>(1, "second", journal);
    object->AddBehavior(first);
    object->AddBehavior(second);
    EXPECT_EQ(object->GetBehaviorByType(1), first);
    EXPECT_EQ(journal, (std::vector<std::string>{"first.ready"})) << "the newcomer is not initialised";
    ASSERT_EQ(announced.size(), 2u);
    // The signal names the newcomer even though the object keeps the first behaviour, so a
    // listener cannot take an announcement as proof that the behaviour was taken in.
    EXPECT_EQ(announced[1].first, second);

    auto timer = New<Timer>(3);
    object->AddBehavior(timer);
    object->AddBehavior(New<Timer>(9));
    // The first timer stays in place and only its time changes from 3 to 9, so references to it
    // held elsewhere remain good.
    EXPECT_EQ(object->GetBehaviorByType(70), timer);
    EXPECT_EQ(timer->seconds, 9);
}

// Taken out by its type without disposal, a behaviour hears its removal and stays usable; by its class, with it.
TEST(GameObjectTest, ABehaviourTakenOutWithoutDisposalHearsItsRemovalAndLivesOn) {
    std::vector<std::string> journal;
    auto object = New<GameObject>();
    auto kept = New<RemovalJournalBehavior>(4, "kept", journal);
    object->AddBehavior(kept);
    object->RemoveBehaviorByType(4, false);
    EXPECT_EQ(kept->journal, (std::vector<std::string>{"removed"}));
    EXPECT_FALSE(kept->isDisposed());
    EXPECT_EQ(object->GetBehaviorByType(4), nullptr);

    // Adding the same behaviour again shows that it was still usable, and sets up the removal by
    // class.
    object->AddBehavior(kept);
    object->RemoveBehaviorByClass<RemovalJournalBehavior>();
    // The removal hook runs on both ways out, whether or not disposal goes with it.
    EXPECT_EQ(kept->journal, (std::vector<std::string>{"removed", "removed"}));
    EXPECT_TRUE(kept->isDisposed());
    object->Dispose();
}

TEST(GameObjectTest, ReasonBitsHoldABehaviourUntilEveryOneLetsGo) {
    std::vector<std::string> journal;
    auto behavior = New<JournalBehavior>(1, "held", journal);
    // Two separate reasons hold the behaviour now. Lifting 4 leaves 32 in force, so it stays off
    // until that one is lifted too.
    behavior->Deactivate(4);
    behavior->Deactivate(32);
    behavior->Activate(4);
    EXPECT_FALSE(behavior->pActive);
    behavior->Activate();
    EXPECT_FALSE(behavior->pActive) << "no reason never frees a held behaviour";
    behavior->Activate(32);
    EXPECT_TRUE(behavior->pActive);
    // The two calls that freed nothing did not run the activation hook; only the change to active
    // did.
    EXPECT_EQ(behavior->activations, 1);

    // Switched off without a reason, it has no bit set, so any later activation frees it, also one
    // that names a reason.
    behavior->Deactivate();
    behavior->Activate(4);
    EXPECT_TRUE(behavior->pActive) << "a bit never set leaves a plainly switched behaviour free to run";

    auto object = New<GameObject>();
    object->AddBehavior(behavior);
    // Held for a reason of its own, the behaviour must stay off when its owner is switched off and
    // on: the owner's switch does not lift that reason.
    behavior->Deactivate(2);
    object->setActive(false);
    object->setActive(true);
    EXPECT_FALSE(behavior->pActive);
}

TEST(GameObjectTest, SearchesVisitTheObjectThenItsLastChildsSubtreeFirst) {
    std::vector<std::string> journal;
    auto root = New<GameObject>();
    auto first = New<GameObject>();
    auto last = New<GameObject>();
    auto grandchild = New<GameObject>();
    root->AddGameObject(first);
    root->AddGameObject(last);
    // The tree is root with children first and last, and grandchild below last. Type 5 sits in
    // both branches, so the one found first tells which branch is searched first.
    last->AddGameObject(grandchild);
    auto inFirst = New<OtherBehavior>(5, "first", journal);
    auto inGrandchild = New<OtherBehavior>(5, "grandchild", journal);
    auto inRoot = New<JournalBehavior>(6, "root", journal);
    first->AddBehavior(inFirst);
    grandchild->AddBehavior(inGrandchild);
    root->AddBehavior(inRoot);

    // Without the flag only the object's own behaviours are searched, and root holds none of this
    // class.
    EXPECT_EQ(root->GetBehavior<OtherBehavior>(), nullptr);
    EXPECT_EQ(root->GetBehavior<OtherBehavior>(true), inGrandchild);
    EXPECT_EQ(root->GetBehavior<JournalBehavior>(true), inRoot);
    EXPECT_EQ(root->GetBehaviorByType(5, true), inGrandchild);

    // Starts with an entry that the class query would not find, so its absence afterwards shows
    // that the list was cleared.
    GameObject::BehaviorList mine{inRoot};
    root->GetBehaviorList<OtherBehavior>(true, &mine);
    EXPECT_EQ(mine, (GameObject::BehaviorList{inGrandchild, inFirst})) << "a class query clears the list";
    root->GetBehaviorListByUniqueId(6, true, &mine);
    EXPECT_EQ(mine, (GameObject::BehaviorList{inGrandchild, inFirst, inRoot})) << "an id query appends";
    // Only direct children count: the grandchild would make it 3.
    EXPECT_EQ(root->CountChildren<GameObject>(), 2);
}

TEST(GameObjectTest, ChildrenAddedOrRemovedDuringAPassFollowTheSlotRules) {
    auto parent = New<Spawner>();
    auto stays = New<Counter>();
    auto leaves = New<Counter>();
    parent->AddGameObject(stays);
    parent->AddGameObject(leaves);
    std::vector<std::pair<Ref<GameObject>, bool>> changes;
    // Notes whether the child has a parent at the moment of the signal: an added child is already
    // linked, a removed one already unlinked. The two children added above came before this
    // listener and are not recorded.
    parent->gameObjectsChanged()->add(
        [&](Ref<GameObject> child) { changes.emplace_back(child, child->pParentGameObject.lock() != nullptr); });

    auto newcomer = New<Counter>();
    parent->toAdd = newcomer;
    parent->toRemove = leaves;
    parent->Update(1000, 17);
    // The three are the child that stays, the emptied slot and the newcomer, so code that walks
    // this list during a frame must expect empty entries.
    EXPECT_EQ(parent->gameObjects().size(), 3u) << "the removed child leaves an empty slot during the frame";
    EXPECT_EQ(newcomer->updates, 0);
    parent->LateUpdate(1000, 17);
    EXPECT_EQ(newcomer->lates, 1) << "a child added in the update pass is late-updated in the same frame";
    EXPECT_EQ(parent->gameObjects().size(), 2u);
    Frame(*parent);
    EXPECT_EQ(newcomer->updates, 1);
    // Its single update belongs to the first pass, before the parent's hook took it out; the frame
    // after the removal did not reach it.
    EXPECT_EQ(leaves->updates, 1);
    EXPECT_TRUE(leaves->disposed());
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0], std::make_pair(Ref<GameObject>(newcomer), true));
    EXPECT_EQ(changes[1], std::make_pair(Ref<GameObject>(leaves), false));
}

TEST(GameObjectTest, DisposalEmptiesBehavioursAndChildrenBeforeTheHookAndRunsOnce) {
    std::vector<std::string> journal;
    auto object = New<Spawner>();
    auto child = New<Counter>();
    object->AddGameObject(child);
    object->AddBehavior(New<JournalBehavior>(1, "own", journal));
    // Both behaviours have type 1 and do not clash, because duplicates are judged within one
    // object's bundle.
    child->AddBehavior(New<JournalBehavior>(1, "child's", journal));
    std::vector<bool> shown;
    object->gameObjectVisibilityChanged()->add([&](bool visible) { shown.push_back(visible); });
    object->hide();
    object->show();
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));

    object->Dispose();
    // The object's own behaviours go before those of its children.
    EXPECT_EQ(journal, (std::vector<std::string>{"own.ready", "child's.ready", "own.dispose", "child's.dispose"}));
    EXPECT_EQ(object->disposeHookBehaviors, 0);
    EXPECT_EQ(object->disposeHookChildren, 0);
    EXPECT_TRUE(child->disposed());
    EXPECT_FALSE(object->hasGameObjectVisibilityChangedSignal());
    object->Dispose();
    // A disposed object passes nothing on: the child's count stays at 0.
    Frame(*object);
    EXPECT_EQ(child->updates, 0);
}

}  // namespace
}  // namespace tl
