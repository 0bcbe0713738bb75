/*
 * Runs the life of a scene's objects and behaviours, from waking through the per-frame callbacks
 * to destruction. A behaviour is registered, woken once its object is active, queued until
 * StartPending starts it, and from then on sits in the dispatch lists of the callbacks it
 * overrides while it stays active and enabled. Those lists and the start queue are kept in
 * creation order, even when callbacks create, disable or destroy others in mid-walk. Destruction
 * has two steps: Destroy runs the callbacks and marks things dead at once, and FlushDestroyed
 * frees the memory later, so raw pointers held during a frame's callbacks stay readable until
 * then.
 */
#include "engine/scene/Scene.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <string>

namespace engine {

Scene::Scene() = default;

Scene::~Scene() {
    Teardown();
}

void Scene::Teardown() {
    // Unloading is destruction like any other: behaviours hear OnDisable and OnDestroy (where
    // they unsubscribe from what outlives the scene) and every handle reads as none.
    const std::vector<SceneListener*> listeners = m_listeners;
    // Listeners hear this while the objects still live. The loop runs over a copy, so a listener
    // may remove itself here.
    for (SceneListener* l : listeners) l->OnSceneTeardown();
    for (GameObject* root : RootObjects()) Destroy(root);
    m_listeners.clear();
    // Must come before the objects are freed, since it asks each listed behaviour whether it is
    // alive.
    CompactLists();
    m_objects.clear();
    m_deadCount = 0;
}

// The scene owns the object. The returned pointer survives growth of the list, which moves only
// the owning pointers, and holds until the object is destroyed and flushed.
GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    m_objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject* object = m_objects.back().get();
    if (parent) object->GetTransform().SetParent(parent, false);
    return object;
}

void Scene::RegisterComponent(Component& component, uint32_t callbacks) {
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    if (!behaviour) return;
    behaviour->m_callbacks = callbacks;
    // Set before RefreshBehaviour, which may queue the behaviour for its Start by this number.
    behaviour->m_creation = m_nextCreation++;
    m_allBehaviours.push_back(behaviour);
    RefreshBehaviour(*behaviour);
}

// Brings a behaviour in line with its enabled flag and its object's state, waking it first if
// needed. A disabled behaviour on an active object still gets Awake, but no OnEnable. Repeated
// calls are harmless: once awake and unchanged, nothing more runs.
void Scene::RefreshBehaviour(Behaviour& b) {
    GameObject& object = b.GetGameObject();
    if (!b.IsAlive()) return;
    if (!b.m_awoken) {
        if (!object.ActiveInHierarchy()) return;
        if (m_deferDepth > 0) {
            m_deferredWake.push_back(&b);
            return;
        }
        // Set before the call, so that a refresh from inside Awake does not wake it twice.
        b.m_awoken = true;
        b.Awake();
        // Awake may have destroyed its own object; OnEnable must not follow.
        if (!b.IsAlive()) return;
    }
    SetBehaviourActive(b, b.m_enabled && object.ActiveInHierarchy());
}

// The one place where a behaviour turns active or inactive. The flags and lists change before the
// callback runs, so a callback that asks for the same state again returns at the first line.
void Scene::SetBehaviourActive(Behaviour& b, bool active) {
    if (b.m_activeAndEnabled == active) return;
    b.m_activeAndEnabled = active;
    // Before its Start this joins no list; StartPending makes it runnable then.
    SetRunnable(b, active && b.m_started);
    if (!b.m_started) {
        if (active)
            QueueStart(b);
        else
            UnqueueStart(b);
    }
    if (active) {
        b.OnEnable();
    } else {
        b.OnDisable();
        for (SceneListener* l : m_listeners) l->OnBehaviourDisabled(b);
    }
}

void Scene::BeginDeferredWake() {
    ++m_deferDepth;
}

void Scene::EndDeferredWake() {
    // Only the outermost End wakes anything, and an End without a Begin is ignored.
    if (m_deferDepth == 0 || --m_deferDepth > 0) return;
    std::vector<Behaviour*> waking;
    // Swapped out first, because an Awake may open a deferral of its own and add to the member
    // list.
    waking.swap(m_deferredWake);
    for (Behaviour* b : waking) RefreshBehaviour(*b);
}

// Moves the objects of a scene that has woken nothing into this one, then wakes their behaviours
// here, or queues them if this scene is deferring.
void Scene::TakeObjects(Scene& from) {
    // Never woken there, so none of them is able to start yet.
    assert(from.m_listeners.empty() && from.m_delayedDestroys.empty() && from.m_startReady.empty());
    for (auto& object : from.m_objects) {
        object->m_scene = this;
        m_objects.push_back(std::move(object));
    }
    m_deadCount += from.m_deadCount;
    m_listsDirty = m_listsDirty || from.m_listsDirty;
    from.m_objects.clear();
    from.m_deadCount = 0;
    std::vector<Behaviour*> behaviours;
    behaviours.swap(from.m_allBehaviours);
    from.m_deferredWake.clear();
    for (Behaviour* b : behaviours) {
        assert(!b->m_awoken);
        // Numbered afresh, as each scene counts for itself and the old numbers could clash with
        // those given here.
        b->m_creation = m_nextCreation++;
        m_allBehaviours.push_back(b);
        RefreshBehaviour(*b);
    }
}

void Scene::Destroy(GameObject* object) {
    if (!object || !object->IsAlive()) return;
    DestroyRecursive(*object);
    object->GetTransform().DetachFromParent();
    m_listsDirty = true;
}

void Scene::Destroy(GameObject* object, float seconds) {
    if (!object || !object->IsAlive()) return;
    if (seconds <= 0.0f) return Destroy(object);
    // Held by handle, so an object that dies earlier by another way just drops out of the list.
    m_delayedDestroys.push_back({HandleOf(*object), seconds});
}

// Takes the object down before its children. Its components are marked dead only after OnDisable
// and OnDestroy, so handles to them still work in those callbacks, while handles to the object
// already read as none.
void Scene::DestroyRecursive(GameObject& object) {
    if (!object.IsAlive()) return;
    // Marked first, so that a callback destroying this same object again returns at once.
    object.MarkDead();
    const bool wasActive = object.ActiveInHierarchy();
    std::vector<Behaviour*> behaviours;
    for (const auto& c : object.m_components)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.push_back(b);
    for (Behaviour* b : behaviours) SetBehaviourActive(*b, false);
    if (wasActive)
        for (SceneListener* l : m_listeners) l->OnObjectDeactivated(object);
    for (SceneListener* l : m_listeners) l->OnObjectDestroyed(object);
    for (Behaviour* b : behaviours)
        if (b->m_awoken) b->OnDestroy();
    for (const auto& c : object.m_components) c->MarkDead();
    const std::vector<Transform*> children = object.GetTransform().Children();
    for (Transform* child : children) DestroyRecursive(child->GetGameObject());

    // The object leaves the list at the frame's flush, in one pass for all of the frame's dead.
    ++m_deadCount;
}

// The mark goes on the root, the only place DestroyLoadedObjects looks, so keeping a child keeps
// its whole tree.
void Scene::DontDestroyOnLoad(GameObject* object) {
    if (object) object->GetTransform().Root()->GetGameObject().m_keepOnLoad = true;
}

void Scene::DestroyLoadedObjects() {
    for (GameObject* root : RootObjects())
        if (!root->m_keepOnLoad) Destroy(root);
}

void Scene::SetRunnable(Behaviour& behaviour, bool runnable) {
    // This check keeps a behaviour from entering a list twice.
    if (behaviour.m_runnable == runnable) return;
    behaviour.m_runnable = runnable;
    for (DispatchList* list : {&m_fixedUpdate, &m_update, &m_lateUpdate}) {
        if (!(behaviour.m_callbacks & list->callback)) continue;
        if (runnable)
            Join(*list, behaviour);
        else
            Leave(*list, behaviour);
    }
}

// Inserts by creation number: with 2, 5 and 9 listed, 7 goes between 5 and 9, so a behaviour
// enabled again returns to its old place. The list must hold no holes here, since the search reads
// the entries.
void Scene::Join(DispatchList& list, Behaviour& behaviour) {
    if (list.walking) {
        list.joining.push_back(&behaviour);
        return;
    }
    // Usually the newest behaviour: search from the back.
    auto at = list.entries.end();
    while (at != list.entries.begin() && (*(at - 1))->m_creation > behaviour.m_creation) --at;
    list.entries.insert(at, &behaviour);
}

void Scene::Leave(DispatchList& list, Behaviour& behaviour) {
    // It may have joined during this same walk and be waiting still.
    std::erase(list.joining, &behaviour);
    auto it = std::find(list.entries.begin(), list.entries.end(), &behaviour);
    if (it == list.entries.end()) return;
    if (list.walking) {
        *it = nullptr;
        list.holes = true;
    } else {
        list.entries.erase(it);
    }
}

void Scene::Settle(DispatchList& list) {
    // Holes go before the joins, which read through the entries.
    if (list.holes) std::erase(list.entries, nullptr);
    list.holes = false;
    std::vector<Behaviour*> joining;
    joining.swap(list.joining);
    for (Behaviour* b : joining) Join(list, *b);
}

// The per-frame walk. Behaviours that join during it wait for the next walk; those that leave
// leave a hole, so the walk's indices stay put.
template <class Call>
void Scene::DispatchAll(DispatchList& list, Call call) {
    struct Walk {
        DispatchList& list;
        explicit Walk(DispatchList& l) : list(l) { list.walking = true; }
        // Runs when a call throws, too. The flag is cleared first, or Join would only put the
        // arrivals back in the waiting list.
        ~Walk() {
            list.walking = false;
            Settle(list);
        }
    } walk(list);
    // The count can be fixed up front: during the walk the entries neither grow nor shrink.
    for (size_t i = 0, n = list.entries.size(); i < n; ++i)
        if (Behaviour* b = list.entries[i]) call(*b);
}

void Scene::FixedUpdateAll() {
    DispatchAll(m_fixedUpdate, [](Behaviour& b) { b.FixedUpdate(); });
}

// The index where b stands in the start list, or where it would be inserted.
size_t Scene::StartSlot(const Behaviour& b) const {
    const auto at =
        std::lower_bound(m_startReady.begin(), m_startReady.end(), b.m_creation,
                         [](const Behaviour* e, uint64_t creation) { return e->m_creation < creation; });
    return static_cast<size_t>(at - m_startReady.begin());
}

// Say 3, 7 and 9 are listed and 7 is starting, with the cursor at 1. If 5 arrives it takes index 1
// and the cursor moves to 2, still on 7, so 5 waits for the next pass. If 8 arrives instead it
// takes index 2, the cursor stays, and 8 starts next.
void Scene::QueueStart(Behaviour& b) {
    if (b.m_startQueued) return;
    b.m_startQueued = true;
    const size_t index = StartSlot(b);
    m_startReady.insert(m_startReady.begin() + static_cast<std::ptrdiff_t>(index), &b);
    // Older than the one starting now: the pass has gone by its place, so it waits for the next.
    if (m_startWalking && index <= m_startCursor) ++m_startCursor;
}

void Scene::UnqueueStart(Behaviour& b) {
    if (!b.m_startQueued) return;
    b.m_startQueued = false;
    const size_t index = StartSlot(b);
    assert(index < m_startReady.size() && m_startReady[index] == &b);
    m_startReady.erase(m_startReady.begin() + static_cast<std::ptrdiff_t>(index));
    // An entry before the cursor has gone, so the cursor steps back to stay on the same behaviour.
    if (m_startWalking && index < m_startCursor) --m_startCursor;
}

void Scene::StartPending() {
    if (m_startWalking || m_startReady.empty()) return;
    // The started entries stay in place until the pass ends (the list's order is what later
    // arrivals are placed by), and leave even when a Start throws.
    struct Walk {
        Scene& scene;
        explicit Walk(Scene& s) : scene(s) { scene.m_startWalking = true; }
        ~Walk() {
            scene.m_startWalking = false;
            std::erase_if(scene.m_startReady, [](const Behaviour* b) { return b->m_started; });
        }
    } walk(*this);
    // Those a Start makes able to start, newer than it, get theirs in the same pass.
    for (m_startCursor = 0; m_startCursor < m_startReady.size(); ++m_startCursor) {
        Behaviour& b = *m_startReady[m_startCursor];
        b.m_startQueued = false;
        // Marked started and runnable before Start, so a Start that disables its own behaviour
        // takes it out of the lists again, and one that throws is not repeated.
        b.m_started = true;
        SetRunnable(b, true);
        if (b.m_callbacks & Behaviour::CALLBACK_START) b.Start();
    }
}

void Scene::UpdateAll() {
    DispatchAll(m_update, [](Behaviour& b) { b.Update(); });
}

void Scene::LateUpdateAll() {
    DispatchAll(m_lateUpdate, [](Behaviour& b) { b.LateUpdate(); });
}

// Counts down, then destroys in a separate step, because the destroy callbacks may add delayed
// destroys to the list being walked. With 0.5 seconds left and steps of 0.2, the object goes on
// the third call.
void Scene::AdvanceDelayedDestroys(float scaledDelta) {
    std::vector<GameObject*> due;
    for (auto& d : m_delayedDestroys) {
        d.remaining -= scaledDelta;
        if (d.remaining <= 0.0f && d.target) due.push_back(d.target.Get());
    }
    std::erase_if(m_delayedDestroys,
                  [](const DelayedDestroy& d) { return d.remaining <= 0.0f || !d.target; });
    for (GameObject* object : due) Destroy(object);
}

// The dispatch lists need no pass here: destruction turns a behaviour inactive, which takes it out
// of them.
void Scene::CompactLists() {
    auto dead = [](const Behaviour* b) { return !b->IsAlive(); };
    std::erase_if(m_allBehaviours, dead);
    std::erase_if(m_deferredWake, dead);
}

// Frees the frame's dead. Call it with no behaviour callback still running, as it ends the life of
// raw pointers to them.
void Scene::FlushDestroyed() {
    if (!m_listsDirty) return;
    CompactLists();
    m_listsDirty = false;
    // A partition keeps the dead intact at the end to be freed, and a stable one keeps the living
    // in order, on which the first match of the Find methods depends.
    auto firstDead = std::stable_partition(m_objects.begin(), m_objects.end(),
                                           [](const auto& object) { return object->IsAlive(); });
    // Freeing may run destructors that destroy nothing further: callbacks already ran.
    std::vector<std::unique_ptr<GameObject>> dead(std::make_move_iterator(firstDead),
                                                  std::make_move_iterator(m_objects.end()));
    m_objects.erase(firstDead, m_objects.end());
    m_deadCount = 0;
    dead.clear();
}

namespace {
// Pause and quit are where behaviours save: one that fails must not cost the others theirs.
template <class Call>
void Broadcast(const std::vector<Behaviour*>& all, const char* what, Call call) {
    for (Behaviour* b : all) {
        // Checked at each turn, since an earlier callback may have destroyed or disabled this one.
        // A behaviour not yet started is called too.
        if (!b->IsAlive() || !b->IsActiveAndEnabled()) continue;
        try {
            call(*b);
        } catch (const std::exception& e) {
            Log::Error(std::string(what) + " callback of " + std::string(b->TypeName()) +
                       " failed: " + e.what());
        }
    }
}
}  // namespace

void Scene::BroadcastPause(bool paused) {
    // Passes a copy, so objects created by a callback can grow the scene's list without disturbing
    // the loop.
    Broadcast(std::vector<Behaviour*>(m_allBehaviours), "pause",
              [paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Scene::BroadcastQuit() {
    Broadcast(std::vector<Behaviour*>(m_allBehaviours), "quit", [](Behaviour& b) { b.OnApplicationQuit(); });
}

// The first match in list order; inactive objects are passed over, unlike in Find.
GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& object : m_objects)
        if (object->IsAlive() && object->ActiveInHierarchy() && object->CompareTag(tag)) return object.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& object : m_objects)
        if (object->IsAlive() && object->ActiveInHierarchy() && object->CompareTag(tag))
            out.push_back(object.get());
    return out;
}

// For "Base/Door/Lock" it looks for a root named "Base" and hands "Door/Lock" to its transform. If
// that finds nothing, the next root of the same name is tried.
GameObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& object : m_objects) {
        if (!object->IsAlive() || object->GetTransform().GetParent() || object->GetName() != rootName)
            continue;
        if (slash == std::string_view::npos) return object.get();
        if (Transform* t = object->GetTransform().Find(path.substr(slash + 1))) return &t->GetGameObject();
    }
    return nullptr;
}

// A snapshot, so callers can destroy roots while looping over it.
std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : m_objects)
        if (object->IsAlive() && !object->GetTransform().GetParent()) roots.push_back(object.get());
    return roots;
}

// Adding a listener twice has no effect. The scene does not own it, so it must be removed before
// it dies unless Teardown has already cleared the list.
void Scene::AddListener(SceneListener* listener) {
    if (std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void Scene::RemoveListener(SceneListener* listener) {
    std::erase(m_listeners, listener);
}

}  // namespace engine
