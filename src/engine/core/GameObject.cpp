#include "engine/core/GameObject.hpp"

#include "engine/core/Engine.hpp"

#include <algorithm>

namespace engine {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool on) {
    if (activeSelf_ == on || !alive()) return;
    activeSelf_ = on;
    switchSubtree();
}

void GameObject::switchSubtree() {
    {
        ParentQueue::Walk walk(engine_.parentQueue_);
        refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
    }
    engine_.parentQueue_.drain();
}

void GameObject::refreshActive(bool parentActive) {
    bool now = activeSelf_ && parentActive;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (inUi_) engine_.uiChanged();
    if (now) {
        activateComponents();
    } else {
        deactivateComponents();
    }
    // By index, against this object's state as the hooks left it: they may add children or switch this
    // object again (re-parenting waits, see ParentQueue).
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive(activeInHierarchy_);
}

void GameObject::activateComponents() {
    if (engine_.awakeBatch_.open()) {
        engine_.awakeBatch_.queue(*this);
        return;
    }
    // Index loop: a hook may add components to this object.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!c.alive() || !activeInHierarchy()) continue;
        if (!c.awoken_) c.runAwake();
        if (c.enabled_ && c.alive() && activeInHierarchy()) c.runEnable();
    }
}

void GameObject::deactivateComponents() {
    // Index loop: a hook may add components to this object.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->alive()) components_[i]->runDisable();
    }
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
    if (engine_.parentQueue_.walking()) {
        engine_.parentQueue_.push(*this, parent, keepWorld);
        return;
    }
    reparent(parent, keepWorld);
}

void GameObject::reparent(GameObject* parent, bool keepWorld) {
    if (parent == parent_ || !alive() || (parent && !parent->alive())) return;
    // Under itself or its own subtree would make a loop.
    for (const GameObject* p = parent; p; p = p->parent_) {
        if (p == this) return;
    }
    engine_.uiChanged();
    Vec3 worldPos = transform_.position();
    float worldRot = transform_.rotation();
    for (GameObject* o = parent_; o; o = o->parent_) o->subtreeBodies_ -= subtreeBodies_;
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    for (GameObject* o = parent_; o; o = o->parent_) o->subtreeBodies_ += subtreeBodies_;
    if (keepWorld) {
        transform_.setPosition(worldPos);
        transform_.setRotation(worldRot);
    } else {
        transformChanged();
    }
    switchSubtree();
}

GameObject* GameObject::findChild(std::string_view childName) const {
    for (GameObject* ch : children_) {
        if (ch->alive() && ch->name_ == childName) return ch;
    }
    return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.owner_ = this;
    components_.push_back(std::move(c));
    if (ref.shapesUi()) {
        inUi_ = true;
        engine_.uiChanged();
    }
    engine_.registerComponent(ref);
    // On a destroyed object (from its own onDestroy) it is gone from the start, and freed with it.
    if (!alive()) ref.retire();
    if (!activeInHierarchy()) return;
    if (engine_.awakeBatch_.open()) {
        engine_.awakeBatch_.queue(*this);
        return;
    }
    ref.runAwake();
    if (ref.enabled_ && ref.alive() && activeInHierarchy()) ref.runEnable();
}

void GameObject::transformChanged() {
    // The transform marks its whole subtree stale itself; what is left is teleporting the bodies in it.
    transform_.invalidate();
    if (bodyCount_ > 0) engine_.simulation()->teleport(*this);
    for (GameObject* ch : children_) {
        if (ch->subtreeBodies_ > 0) ch->transformChanged();
    }
}

void GameObject::countBodies(int change) {
    bodyCount_ += change;
    for (GameObject* o = this; o; o = o->parent_) o->subtreeBodies_ += change;
}

} // namespace engine
