/*
 * Keeps components in step with whether their object is active. A change first refreshes the
 * cached hierarchyActive_ of the whole subtree, then compares old and new state and walks the tree
 * to run the enable or disable hooks. Attach brings a newly added component to the same state.
 * Hooks may hide objects or add components during a walk, so flags are read again after hooks and
 * components_ is walked by index.
 */
#include "engine/core/game_object.h"

#include "engine/core/behaviour.h"
#include "engine/core/runtime.h"

namespace dash {

GameObject::GameObject(Runtime& runtime, std::string name)
    : runtime_(runtime), transform_(*this), name_(std::move(name)) {}

GameObject::~GameObject() {
  // Components die before the object, while their owner pointer is still valid.
  for (auto& c : components_) c.reset();
}

// Works from the top down, since each child reads its parent's fresh value. A child with
// activeSelf_ true under a hidden parent gets false.
void GameObject::RefreshHierarchyActive() {
  Transform* parent = transform_.parent();
  hierarchyActive_ = activeSelf_ && (!parent || parent->gameObject().hierarchyActive_);
  for (Transform* child : transform_.children()) child->gameObject().RefreshHierarchyActive();
}

void GameObject::set_layer(int layer) {
  if (layer == layer_) return;
  layer_ = layer;
  runtime_.NotifyLayerChanged(*this);
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  // Read before the refresh, because the hooks depend on comparing the old state with the new.
  bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  OnHierarchyActiveMaybeChanged(wasActive);
}

void GameObject::OnHierarchyActiveMaybeChanged(bool wasActive) {
  RefreshHierarchyActive();
  // The cached flags are already up to date here; only the hooks are held back.
  if (pendingActivation_ || destroying_) return;
  bool now = activeInHierarchy();
  if (!wasActive && now) ActivateTree();
  if (wasActive && !now) DeactivateTree();
}

bool GameObject::IsRemoved(const Behaviour& c) { return c.removed_; }

void GameObject::Attach(std::unique_ptr<Behaviour> component) {
  // The reference stays valid after the move and when components_ reallocates, because the
  // component itself lives on the heap.
  Behaviour& c = *component;
  // Set before Register and OnAttach, since a component reaches its object and runtime through
  // this pointer.
  c.owner_ = this;
  components_.push_back(std::move(component));
  runtime_.Register(c);
  c.OnAttach();
  // The component stays unawoken here, and ActivateTree runs its Awake once the object becomes
  // active.
  if (pendingActivation_ || destroying_ || !activeInHierarchy()) return;
  // Marked before Awake runs, so an Awake that hides and shows the object does not get called a
  // second time.
  c.awoken_ = true;
  runtime_.Awoken(c);
  c.Awake();
  // Awake may have disabled or removed the component or hidden the object, so all three are
  // checked again.
  if (c.enabled_ && !c.removed_ && activeInHierarchy()) c.OnEnable();
}

// Runs create (first time) and enable hooks for this object and its active children. A hook may
// hide the object again; then the rest of the tree gets nothing.
void GameObject::ActivateTree() {
  for (size_t i = 0; i < components_.size(); ++i) {
    Behaviour& c = *components_[i];
    if (c.removed_) continue;
    if (!c.awoken_) {
      c.awoken_ = true;
      runtime_.Awoken(c);
      c.Awake();
    }
    if (destroying_ || !activeInHierarchy()) return;
    if (c.enabled_ && !c.removed_) c.OnEnable();
    if (destroying_ || !activeInHierarchy()) return;
  }
  // Walks a copy because a hook may add or move children, which would upset a loop over the live
  // list.
  std::vector<Transform*> kids = transform_.children();
  for (Transform* t : kids) {
    GameObject& child = t->gameObject();
    if (child.activeSelf_ && !child.pendingActivation_ && !child.destroying_) child.ActivateTree();
    if (destroying_ || !activeInHierarchy()) return;
  }
}

void GameObject::DeactivateTree() {
  for (size_t i = 0; i < components_.size(); ++i) {
    Behaviour& c = *components_[i];
    // Routines stop for every component, even one that is disabled or was never awoken, and before
    // its OnDisable runs.
    runtime_.routines().StopAll(c);
    if (c.awoken_ && c.enabled_ && !c.removed_) c.OnDisable();
  }
  std::vector<Transform*> kids = transform_.children();
  for (Transform* t : kids) {
    GameObject& child = t->gameObject();
    // A child with its own activeSelf_ off was already inactive, so it gets no second OnDisable.
    if (child.activeSelf_ && !child.pendingActivation_) child.DeactivateTree();
  }
}

// Returns how many components handled the operation, with 0 meaning that none knew it. The size is
// read on each pass, so a component attached by a handler is reached too.
int GameObject::SendMessage(std::string_view operation, const MessageArg& arg) {
  int received = 0;
  for (size_t i = 0; i < components_.size(); ++i) {
    Behaviour& c = *components_[i];
    if (c.removed_) continue;
    if (const auto* handler = c.messages().Find(operation)) {
      (*handler)(c, arg);
      ++received;
    }
  }
  return received;
}

}  // namespace dash
