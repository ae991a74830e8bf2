/*
 * Mirrors game objects into the physics world and carries the results back. A new entry or a
 * transform write puts the object on dirty_; Sync then builds missing bodies and pushes poses.
 * FixedStep runs Sync, the world step, PullPoses and Dispatch in that order, so contact hooks see
 * the positions the step produced. Ray casts call Sync first, so they see recent moves too.
 * Objects and colliders pass through the world as owner numbers, which are their addresses, cast
 * back when an event or a hit returns.
 */
#include "engine/physics/physics_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace dash {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;
// Stands in for an infinite distance, since the world turns down rays whose length is not finite.
constexpr float kMaxRayLength = 1e5f;

// Decides whether a collider may still take part in an event or a ray hit; null counts as not
// live.
bool Live(const Collider2D* c) {
  return c && !c->isRemoved() && c->isActiveAndEnabled() && !c->gameObject().IsBeingDestroyed();
}

// Contact hooks reach the started, switched-on components of a live object.
template <class F>
void ForEachReceiver(GameObject& o, F&& fn) {
  // Walks by index and rereads the size each turn, because a hook may add components while the
  // loop runs.
  for (size_t i = 0; i < o.components().size(); ++i) {
    // Checked before each call, since the hook just run may have destroyed or deactivated the
    // object.
    if (o.IsBeingDestroyed() || !o.activeInHierarchy()) return;
    Behaviour& b = *o.components()[i];
    if (!b.isRemoved() && b.enabled() && b.hasStarted()) fn(b);
  }
}
}  // namespace

GameObject& RaycastHit2D::gameObject() const { return collider->gameObject(); }

PhysicsSystem::PhysicsSystem(Runtime& runtime) : runtime_(runtime) {}

// The transforms hold pointers to entries inside bodies_, which would dangle once the map is gone.
PhysicsSystem::~PhysicsSystem() {
  for (auto& [object, e] : bodies_) object->transform().SetListener(nullptr);
}

void PhysicsSystem::SetLayersCollide(int a, int b, bool collide) {
  // A negative layer becomes a huge unsigned number (-1 turns into 4294967295), which the world
  // rejects as not below 32.
  world_.SetLayersCollide(static_cast<uint32_t>(a), static_cast<uint32_t>(b), collide);
}

// Finds or creates the object's entry. Pointers to entries are handed to the transform and to
// dirty_; they stay good when the map grows, because unordered_map does not move its elements. A
// new entry starts with dirty set, which matches its being queued here.
PhysicsSystem::ObjectBody& PhysicsSystem::Entry(GameObject& object) {
  auto [it, added] = bodies_.try_emplace(&object);
  ObjectBody& e = it->second;
  if (added) {
    e.system = this;
    e.object = &object;
    object.transform().SetListener(&e);
    dirty_.push_back(&e);
  }
  return e;
}

// Merely queues the entry; the pose is read at the next Sync, so ten writes between two steps cost
// one push.
void PhysicsSystem::ObjectBody::OnTransformChanged(Transform&) {
  if (dirty || system->pulling_ == object) return;  // already queued, or our own write-back
  dirty = true;
  system->dirty_.push_back(this);
}

// Builds the world body on first use, or again after AddBody has discarded the old one. An object
// without a rigidbody becomes a static body.
void PhysicsSystem::EnsureBody(ObjectBody& e) {
  if (e.body.IsValid()) return;
  Transform& t = e.object->transform();
  Vec3 p = t.position();
  BodyDef def;
  def.x = p.x;
  def.y = p.y;
  def.owner = reinterpret_cast<uint64_t>(e.object);
  if (Rigidbody2D* rb = e.rigidbody) {
    def.type = rb->kinematic_ ? BodyType::Kinematic : BodyType::Dynamic;
    def.mass = rb->mass;
    def.gravityScale = rb->gravityScale;
    def.linearDamping = rb->drag;
    def.fixedRotation = rb->freezeRotation;
  } else {
    def.type = BodyType::Static;
  }
  e.body = world_.CreateBody(def);
  if (e.rigidbody && !e.object->activeInHierarchy()) world_.SetBodyEnabled(e.body, false);
  // Ids from an earlier body mean nothing in the new one; clearing them makes ApplyShape add boxes
  // instead of reshaping.
  for (Collider2D* c : e.colliders) c->id_ = {};
  // The shapes below are built unmirrored; PushPose, which follows in Sync, compares against this
  // and reshapes them if the object faces left.
  e.mirrored = false;
  e.scale = t.lossyScale();
  for (Collider2D* c : e.colliders) ApplyShape(e, *c);
}

// Gives the collider's box to the world, scaled by the object: the first time it adds the box,
// later it reshapes the existing one. Colliders that are not boxes are passed over.
void PhysicsSystem::ApplyShape(ObjectBody& e, Collider2D& c) {
  auto* box = dynamic_cast<BoxCollider2D*>(&c);
  if (!box || !e.body.IsValid()) return;
  float mirror = e.mirrored ? -1.0f : 1.0f;
  // Sizes are halved and made positive: a size of 2 with scale -3 gives a half width of 3.
  float hw = std::abs(box->size.x * e.scale.x) / 2, hh = std::abs(box->size.y * e.scale.y) / 2;
  float ox = box->offset.x * e.scale.x * mirror, oy = box->offset.y * e.scale.y;
  if (c.id_.IsValid()) {
    world_.SetBoxShape(c.id_, hw, hh, ox, oy);
    return;
  }
  BoxDef def;
  def.halfWidth = hw;
  def.halfHeight = hh;
  def.offsetX = ox;
  def.offsetY = oy;
  def.isTrigger = c.isTrigger;
  def.layer = static_cast<uint32_t>(e.object->layer());
  def.owner = reinterpret_cast<uint64_t>(&c);
  def.enabled = c.enabled() && e.object->activeInHierarchy();
  c.id_ = world_.AddBox(e.body, def);
}

void PhysicsSystem::PushPose(ObjectBody& e) {
  Transform& t = e.object->transform();
  Vec3 p = t.position();
  Vec3 euler = t.eulerAngles();
  // Facing left is a half-turn about y: in the plane, a mirror in x.
  bool mirrored = std::abs(euler.y - 180.0f) < 90.0f;
  // Seen mirrored, a turn runs the other way: y = 180 and z = 30 degrees give a body angle of
  // about -0.524 radians. PullPoses flips the sign back.
  float angle = (mirrored ? -euler.z : euler.z) * kDegToRad;
  Vec3 scale = t.lossyScale();
  // Boxes have their scale and mirroring baked in, so they are rebuilt when either changes, not on
  // each move.
  if (mirrored != e.mirrored || !(scale == e.scale)) {
    e.mirrored = mirrored;
    e.scale = scale;
    for (Collider2D* c : e.colliders) ApplyShape(e, *c);
  }
  world_.SetTransform(e.body, p.x, p.y, angle);
}

void PhysicsSystem::Sync() {
  if (dirty_.empty()) return;
  std::vector<ObjectBody*> pending;
  // Taking the list first means that entries queued during the loop land in a fresh dirty_ and
  // wait for the next Sync.
  pending.swap(dirty_);
  for (ObjectBody* e : pending) {
    // Cleared before the push, so a later transform write can queue the entry again.
    e->dirty = false;
    EnsureBody(*e);
    PushPose(*e);
  }
}

// Writes the poses of awake dynamic bodies back to their transforms. Kinematic and static bodies
// are skipped, because there the transform is the source.
void PhysicsSystem::PullPoses() {
  for (auto& [object, e] : bodies_) {
    Rigidbody2D* rb = e.rigidbody;
    if (!rb || rb->kinematic_ || !e.body.IsValid()) continue;
    if (!world_.IsBodyAwake(e.body).value_or(false)) continue;
    auto pose = world_.GetTransform(e.body);
    if (!pose) continue;
    Transform& t = object->transform();
    Vec3 p = t.position();
    // Tells OnTransformChanged that the writes below come from here; otherwise each step would
    // queue the body for a needless push.
    pulling_ = object;
    // The world knows nothing of depth, so z is kept as it was, and an unchanged position is not
    // written.
    if (p.x != pose->x || p.y != pose->y) t.SetPosition({pose->x, pose->y, p.z});
    if (!rb->freezeRotation) {
      Vec3 euler = t.eulerAngles();
      float z = pose->angle / kDegToRad * (e.mirrored ? -1.0f : 1.0f);
      if (euler.z != z) t.SetEulerAngles({euler.x, euler.y, z});
    }
    pulling_ = nullptr;
  }
}

void PhysicsSystem::FixedStep(float dt) {
  Sync();
  world_.Step(dt);
  PullPoses();
  Dispatch();
}

void PhysicsSystem::Dispatch() {
  // Works on its own copy, since hooks run game code that may reach the world while the loop is
  // going.
  std::vector<ContactEvent> events = world_.BeginEvents();
  for (const ContactEvent& ev : events) {
    auto* a = reinterpret_cast<Collider2D*>(ev.ownerA);
    auto* b = reinterpret_cast<Collider2D*>(ev.ownerB);
    // An earlier hook in this loop may have removed or disabled either collider, so both are
    // checked again for each event.
    if (!a->id_.IsValid() || !b->id_.IsValid() || !Live(a) || !Live(b)) continue;
    Ref<Collider2D> ra(a), rb(b);
    if (ev.isTrigger) {
      ForEachReceiver(a->gameObject(), [&](Behaviour& c) { if (rb) c.OnTriggerEnter2D(*rb); });
      ForEachReceiver(b->gameObject(), [&](Behaviour& c) { if (ra) c.OnTriggerEnter2D(*ra); });
    } else {
      // Each side gets the other collider first, then its own, then the other's object and
      // rigidbody.
      Collision2D forA{b, a, &b->gameObject(), b->attachedRigidbody()};
      Collision2D forB{a, b, &a->gameObject(), a->attachedRigidbody()};
      ForEachReceiver(a->gameObject(), [&](Behaviour& c) { c.OnCollisionEnter2D(forA); });
      ForEachReceiver(b->gameObject(), [&](Behaviour& c) { c.OnCollisionEnter2D(forB); });
    }
  }
}

std::vector<RaycastHit2D> PhysicsSystem::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                    uint32_t layerMask) {
  Sync();
  // With no finite distance the fraction refers to the capped length: a hit 10 metres away then
  // has fraction 0.0001.
  float length = std::isfinite(distance) ? std::min(distance, kMaxRayLength) : kMaxRayLength;
  world_.RayCastAll(origin.x, origin.y, direction.x, direction.y, length, layerMask, rayScratch_);
  std::vector<RaycastHit2D> hits;
  hits.reserve(rayScratch_.size());
  for (const RayHit& h : rayScratch_) {
    auto* c = reinterpret_cast<Collider2D*>(h.owner);
    if (!Live(c)) continue;
    hits.push_back({c, {h.point.x, h.point.y}, {h.normal.x, h.normal.y}, h.distance, h.fraction});
  }
  return hits;
}

std::optional<RaycastHit2D> PhysicsSystem::RaycastObject(Vec2 origin, Vec2 direction,
                                                         float distance, uint32_t layerMask,
                                                         const GameObject& target) {
  // The cast serves the key lookup alone; the target is not changed.
  auto it = bodies_.find(const_cast<GameObject*>(&target));
  if (it == bodies_.end()) return std::nullopt;
  Sync();
  float length = std::isfinite(distance) ? std::min(distance, kMaxRayLength) : kMaxRayLength;
  std::optional<RaycastHit2D> nearest;
  for (Collider2D* c : it->second.colliders) {
    if (!c->id_.IsValid() || !Live(c)) continue;
    std::optional<RayHit> h = world_.RayCastCollider(c->id_, origin.x, origin.y, direction.x,
                                                     direction.y, length, layerMask);
    // Keeps the smallest distance; at equal distance the collider tested first stays.
    if (!h || (nearest && nearest->distance <= h->distance)) continue;
    nearest = RaycastHit2D{c, {h->point.x, h->point.y}, {h->normal.x, h->normal.y}, h->distance,
                           h->fraction};
  }
  return nearest;
}

void PhysicsSystem::OnLayerChanged(GameObject& object) {
  auto it = bodies_.find(&object);
  if (it == bodies_.end()) return;
  for (Collider2D* c : it->second.colliders) {
    // Colliders not yet in the world need nothing here, as ApplyShape reads the layer when it adds
    // them.
    if (c->id_.IsValid()) world_.SetColliderLayer(c->id_, static_cast<uint32_t>(object.layer()));
  }
}

void PhysicsSystem::AddCollider(Collider2D& c) {
  ObjectBody& e = Entry(c.gameObject());
  e.colliders.push_back(&c);
  // Without a body the collider just waits in the list, and EnsureBody adds its box at the next
  // Sync.
  if (e.body.IsValid()) ApplyShape(e, c);
}

void PhysicsSystem::RemoveCollider(Collider2D& c) {
  auto it = bodies_.find(&c.gameObject());
  if (it == bodies_.end()) return;
  if (c.id_.IsValid()) world_.RemoveCollider(c.id_);
  c.id_ = {};
  std::erase(it->second.colliders, &c);
  // Comes last, as it may erase the entry that the iterator above points to.
  DropIfEmpty(c.gameObject());
}

void PhysicsSystem::SetColliderEnabled(Collider2D& c, bool on) {
  if (c.id_.IsValid()) world_.SetColliderEnabled(c.id_, on);
}

void PhysicsSystem::ShapeChanged(Collider2D& c) {
  auto it = bodies_.find(&c.gameObject());
  if (it != bodies_.end()) ApplyShape(it->second, c);
}

void PhysicsSystem::AddBody(Rigidbody2D& rb) {
  ObjectBody& e = Entry(rb.gameObject());
  e.rigidbody = &rb;
  if (e.body.IsValid()) {  // was static: rebuild as a moving body
    // Destroying the body takes its colliders out of the world as well, so their ids are cleared
    // below and EnsureBody adds them again.
    world_.DestroyBody(e.body);
    e.body = {};
    for (Collider2D* c : e.colliders) c->id_ = {};
    if (!e.dirty) {
      e.dirty = true;
      dirty_.push_back(&e);
    }
  }
}

void PhysicsSystem::RemoveBody(Rigidbody2D& rb) {
  auto it = bodies_.find(&rb.gameObject());
  if (it == bodies_.end() || it->second.rigidbody != &rb) return;
  // Cleared before DropIfEmpty, which keeps any entry that still has a rigidbody.
  it->second.rigidbody = nullptr;
  // The remaining colliders stay in place as static ones.
  if (it->second.body.IsValid()) world_.SetBodyType(it->second.body, BodyType::Static);
  DropIfEmpty(rb.gameObject());
}

void PhysicsSystem::BodySettingsChanged(Rigidbody2D& rb) {
  auto it = bodies_.find(&rb.gameObject());
  if (it == bodies_.end() || !it->second.body.IsValid()) return;
  BodyId id = it->second.body;
  world_.SetBodyType(id, rb.kinematic_ ? BodyType::Kinematic : BodyType::Dynamic);
  world_.SetLinearDamping(id, rb.drag);
  world_.SetGravityScale(id, rb.gravityScale);
}

void PhysicsSystem::SetBodyEnabled(Rigidbody2D& rb, bool on) {
  auto it = bodies_.find(&rb.gameObject());
  if (it != bodies_.end() && it->second.body.IsValid()) world_.SetBodyEnabled(it->second.body, on);
}

// An impulse changes the velocity at once by force / mass, so 6 on a mass of 2 adds 3; a plain
// force is left for the next step to apply.
void PhysicsSystem::AddForce(Rigidbody2D& rb, Vec2 force, bool impulse) {
  ObjectBody& e = Entry(rb.gameObject());
  // Creates the body if it is still pending, so a call made right after the component was added is
  // not lost.
  Sync();
  if (!e.body.IsValid()) return;
  if (impulse) {
    Vec2 v = Velocity(rb);
    float m = rb.mass > 0 ? rb.mass : 1;
    world_.SetLinearVelocity(e.body, v.x + force.x / m, v.y + force.y / m);
  } else {
    world_.AddForce(e.body, force.x, force.y);
  }
}

Vec2 PhysicsSystem::Velocity(const Rigidbody2D& rb) const {
  auto it = bodies_.find(&rb.gameObject());
  if (it == bodies_.end() || !it->second.body.IsValid()) return {};
  auto v = world_.GetLinearVelocity(it->second.body);
  return v ? Vec2{v->x, v->y} : Vec2{};
}

void PhysicsSystem::SetVelocity(Rigidbody2D& rb, Vec2 v) {
  ObjectBody& e = Entry(rb.gameObject());
  Sync();
  if (e.body.IsValid()) world_.SetLinearVelocity(e.body, v.x, v.y);
}

// Removes the entry once it has neither rigidbody nor colliders. The listener and the dirty_ entry
// both point at it, so they go before the map erase.
void PhysicsSystem::DropIfEmpty(GameObject& object) {
  auto it = bodies_.find(&object);
  if (it == bodies_.end()) return;
  ObjectBody& e = it->second;
  if (e.rigidbody || !e.colliders.empty()) return;
  if (e.body.IsValid()) world_.DestroyBody(e.body);
  object.transform().SetListener(nullptr);
  std::erase(dirty_, &e);
  bodies_.erase(it);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                uint32_t layerMask) {
  Runtime* r = Runtime::Current();
  // With no current runtime there is nothing to hit, so the answer is empty.
  if (!r) return {};
  return r->System<PhysicsSystem>().RaycastAll(origin, direction, distance, layerMask);
}

std::optional<RaycastHit2D> Physics2D::RaycastObject(Vec2 origin, Vec2 direction, float distance,
                                                     const GameObject& target,
                                                     uint32_t layerMask) {
  Runtime* r = Runtime::Current();
  if (!r) return std::nullopt;
  return r->System<PhysicsSystem>().RaycastObject(origin, direction, distance, layerMask, target);
}

}  // namespace dash
