#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Engine;

/// A node of the scene: name, tag, activation, parent and ordered children, a transform and components.
/// Create through `Engine::createObject`; the engine owns every object.
class GameObject : public Object {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject() override;

    Engine& engine() const { return engine_; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }
    /// Creation order within its engine.
    std::uint64_t serial() const { return serial_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_ && alive(); }
    void setActive(bool on);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    /// Re-parents this object. With `keepWorld` the world pose stays, else the local one does. Asked while
    /// `awake`, `onEnable` or `onDisable` run for an activation change, it waits until that change is done
    /// (see ParentQueue). Nothing happens for a destroyed object, a destroyed parent, or a parent inside this
    /// object's own subtree.
    void setParent(GameObject* parent, bool keepWorld = false);
    std::size_t childCount() const { return children_.size(); }
    GameObject& child(std::size_t i) const { return *children_.at(i); }
    const std::vector<GameObject*>& children() const { return children_; }
    /// Direct child by name, active or not; null when there is none.
    GameObject* findChild(std::string_view childName) const;

    template <class T, class... Args> T& addComponent(Args&&... args);
    template <class T> T* getComponent() const;
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Called by Transform on any change: teleports physics bodies of the subtree.
    void transformChanged();
    /// Whether a component that shapes the user interface was ever added (see `Engine::uiGeneration`).
    bool inUi() const { return inUi_; }

private:
    friend class Engine;
    friend class ParentQueue;
    friend class AwakeBatch;

    void attach(std::unique_ptr<Component> c);
    void reparent(GameObject* parent, bool keepWorld);
    /// Brings the subtree's activation in line with this object's and its parent's, as one walk.
    void switchSubtree();
    void refreshActive(bool parentActive);
    void activateComponents();
    void deactivateComponents();

    Engine& engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dontDestroyOnLoad_ = false;
    bool awakeQueued_ = false;
    bool inUi_ = false;
    std::uint64_t serial_ = 0; // creation order
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform transform_;
    int bodyCount_ = 0;     // physics bodies on this object (for teleports)
    int subtreeBodies_ = 0; // and on it and everything below it: a move of a subtree without any stops early
    /// Counts a physics body made (+1) or let go (-1) on this object.
    void countBodies(int change);
    friend class PhysicsWorld;
};

template <class T, class... Args> T& GameObject::addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
}

/// `dynamic_cast<T*>(c)`, with the answer learnt once per class: look-ups by type walk every component of
/// an object, and a cast per miss was most of what the canvas walks cost.
template <class T> T* componentAs(Component* c) {
    thread_local std::unordered_map<const std::type_info*, bool> known;
    const std::type_info* type = &typeid(*c);
    auto it = known.find(type);
    if (it == known.end()) it = known.emplace(type, dynamic_cast<T*>(c) != nullptr).first;
    if (!it->second) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(c);
    } else {
        return dynamic_cast<T*>(c); // an interface beside Component
    }
}

template <class T> T* GameObject::getComponent() const {
    for (const auto& c : components_) {
        if (!c->alive()) continue;
        if (auto* t = componentAs<T>(c.get())) return t;
    }
    return nullptr;
}

template <class T> T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!alive() || (!includeInactive && !activeInHierarchy())) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (GameObject* ch : children_) {
        if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!alive() || (!includeInactive && !activeInHierarchy())) return out;
    for (const auto& c : components_) {
        if (!c->alive()) continue;
        if (auto* t = componentAs<T>(c.get())) out.push_back(t);
    }
    for (GameObject* ch : children_) {
        auto sub = ch->getComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

template <class T> T* Component::getComponent() const {
    return owner_->getComponent<T>();
}

} // namespace engine
