#pragma once
// Owns every scene object and calls the behaviours' callbacks in creation order. Destruction is
// immediate for handles and callbacks, while memory goes at the end of the frame (FlushDestroyed),
// so raw pointers on the current call stack stay valid for the rest of the frame.

#include "engine/scene/GameObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Told of the lifetime events other engine systems care about (routines, physics contacts).
class SceneListener {
public:
    virtual ~SceneListener() = default;
    // The behaviour stopped being active and enabled (switched off, or destroyed).
    virtual void OnBehaviourDisabled(Behaviour&) {}
    // The object left the world: destroyed, or switched off in its hierarchy.
    virtual void OnObjectDeactivated(GameObject&) {}
    virtual void OnObjectDestroyed(GameObject&) {}
    // The whole scene is about to go (its engine is shutting down): drop state quietly, since
    // the objects' destroy callbacks follow and nothing should be reported between them.
    virtual void OnSceneTeardown() {}
};

class Scene {
public:
    Scene();
    // Tears down whatever Teardown has not already.
    ~Scene();
    // Destroys every object with its callbacks while the scene is still reachable from its engine.
    void Teardown();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // Destroys the object and its descendants now (handles read as none, OnDisable and OnDestroy
    // run); memory is released at the end of the frame.
    void Destroy(GameObject* object);
    // Destroys after `seconds` of scaled time.
    void Destroy(GameObject* object, float seconds);
    // Keeps a root object when another scene loads.
    void DontDestroyOnLoad(GameObject* object);
    // Destroys every root object not kept across loads.
    void DestroyLoadedObjects();

    // While deferred, behaviours added to active objects wait to wake until EndDeferredWake,
    // so a template's references are all bound before any Awake runs.
    void BeginDeferredWake();
    void EndDeferredWake();
    // Moves every object of `from`, a scene whose objects were built with their wake deferred and
    // never woke, into this one as if built here now: its behaviours join after this scene's own,
    // in their creation order, and wake (or wait for the deferred wake) like any built here.
    void TakeObjects(Scene& from);

    // Frame stages (the engine's frame loop calls these in its order).
    void FixedUpdateAll();
    void StartPending();
    void UpdateAll();
    void LateUpdateAll();
    void AdvanceDelayedDestroys(float scaledDelta);
    void FlushDestroyed();
    void BroadcastPause(bool paused);
    void BroadcastQuit();

    template <class T>
    T* FindObjectOfType() const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    // A root object by name, or a path from a root ("Village/Campfire").
    GameObject* Find(std::string_view path) const;
    std::vector<GameObject*> RootObjects() const;
    // Live objects (those destroyed this frame no longer count).
    size_t ObjectCount() const { return m_objects.size() - m_deadCount; }

    void AddListener(SceneListener* listener);
    void RemoveListener(SceneListener* listener);

private:
    friend class GameObject;
    friend class Behaviour;
    void RegisterComponent(Component& component, uint32_t callbacks);
    void SetBehaviourActive(Behaviour& behaviour, bool active);
    void RefreshBehaviour(Behaviour& behaviour);
    void DestroyRecursive(GameObject& object);
    void CompactLists();

    struct DelayedDestroy {
        Handle<GameObject> target;
        float remaining;
    };

    std::vector<std::unique_ptr<GameObject>> m_objects;
    size_t m_deadCount = 0;
    // A dispatch list holds exactly the runnable behaviours with that callback, in creation
    // order, so the per-frame walk tests nothing but the pointer it has already loaded. While a
    // walk runs, leaving marks a hole and joining waits for the walk's end.
    struct DispatchList {
        explicit DispatchList(uint32_t callbackBit) : callback(callbackBit) {}
        uint32_t callback;
        std::vector<Behaviour*> entries;
        std::vector<Behaviour*> joining;
        bool walking = false;
        bool holes = false;
    };
    template <class Call>
    void DispatchAll(DispatchList& list, Call call);
    void SetRunnable(Behaviour& behaviour, bool runnable);
    static void Join(DispatchList& list, Behaviour& behaviour);
    static void Leave(DispatchList& list, Behaviour& behaviour);
    static void Settle(DispatchList& list);
    size_t StartSlot(const Behaviour& behaviour) const;
    void QueueStart(Behaviour& behaviour);
    void UnqueueStart(Behaviour& behaviour);

    DispatchList m_fixedUpdate{Behaviour::CALLBACK_FIXED_UPDATE};
    DispatchList m_update{Behaviour::CALLBACK_UPDATE};
    DispatchList m_lateUpdate{Behaviour::CALLBACK_LATE_UPDATE};
    uint64_t m_nextCreation = 0;
    // Exactly the behaviours able to start (active and enabled) that have not, in creation order:
    // they join when they become able, so a pass with nothing to start costs nothing. During a
    // pass the started ones keep their places behind its cursor until it ends.
    std::vector<Behaviour*> m_startReady;
    size_t m_startCursor = 0;
    bool m_startWalking = false;
    std::vector<Behaviour*> m_allBehaviours;
    std::vector<Behaviour*> m_deferredWake;
    std::vector<DelayedDestroy> m_delayedDestroys;
    std::vector<SceneListener*> m_listeners;
    int m_deferDepth = 0;
    bool m_listsDirty = false;
};

template <class T>
T* Scene::FindObjectOfType() const {
    for (const auto& object : m_objects)
        if (object->IsAlive() && object->ActiveInHierarchy())
            if (T* t = object->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine
