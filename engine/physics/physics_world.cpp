/*
 * Wraps a Box2D world behind ids and validated calls. Bodies and colliders live in slot tables; a
 * fixture carries its collider's slot, which leads from a Box2D result back to the record. Setters
 * check their input before changing anything and report failure through lastError_, while getters
 * return nullopt for an unknown id. Step runs Box2D, then gathers solid begins from the recorder
 * and trigger begins from its own overlap pass, and sorts them into one list. Ray casts go through
 * the collector, and their hits are sorted by distance. A collider has a fixture just while it is
 * enabled, and much of the code depends on that.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/contact_filter.h"
#include "engine/physics/contact_recorder.h"
#include "engine/physics/fixture_query.h"
#include "engine/physics/ray_hit_collector.h"

namespace dash {
namespace {

// Box2D asserts on an empty ray; anything shorter than this is treated as no ray at all.
constexpr float kMinRayDistance = 1e-6f;
// Half size of the box around a ray's origin used to find the colliders that contain it.
constexpr float kOriginProbe = 1e-4f;

// NaN fails as well as both infinities.
bool Finite(float v) { return std::isfinite(v); }

// There is no default case, so a compiler can warn when a new type is added. A value outside the
// enum would come out as dynamic, which is why callers run ValidBodyType first.
b2BodyType ToBox2D(BodyType type) {
  switch (type) {
    case BodyType::Static:
      return b2_staticBody;
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

BodyType FromBox2D(b2BodyType type) {
  switch (type) {
    case b2_staticBody:
      return BodyType::Static;
    case b2_kinematicBody:
      return BodyType::Kinematic;
    case b2_dynamicBody:
      break;
  }
  return BodyType::Dynamic;
}

// A cast can put any number into the enum, so the value itself is checked.
bool ValidBodyType(BodyType type) {
  return type == BodyType::Static || type == BodyType::Kinematic || type == BodyType::Dynamic;
}

// Zero extents are refused along with negative ones, since Box2D needs polygons with area. Offsets
// may have either sign.
bool ValidBoxShape(float halfWidth, float halfHeight, float offsetX, float offsetY) {
  return Finite(halfWidth) && Finite(halfHeight) && halfWidth > 0.0f && halfHeight > 0.0f &&
         Finite(offsetX) && Finite(offsetY);
}

// The user data holds the slot as a plain number, put there by CreateFixture; it is not an
// address.
std::uint32_t SlotOfFixture(b2Fixture* fixture) {  // GetUserData has no const overload
  return static_cast<std::uint32_t>(fixture->GetUserData().pointer);
}

// Box2D looks for new pairs at the start of a step only when it was told a proxy moved;
// Refilter and SetType merely touch the proxies, which would delay a begin by one step.
// Setting the same pose raises that flag (and refits the proxies to the current shapes).
void RequestNewContacts(b2Body* body) { body->SetTransform(body->GetPosition(), body->GetAngle()); }

// With the smaller id stored first, a pair has one spelling, so sorting brings duplicates next to
// each other for the unique call in Step.
bool EventBefore(const ContactEvent& a, const ContactEvent& b) {
  return std::pair(a.colliderA, a.colliderB) < std::pair(b.colliderA, b.colliderB);
}

bool SamePair(const ContactEvent& a, const ContactEvent& b) {
  return a.colliderA == b.colliderA && a.colliderB == b.colliderB;
}

// Equal distances are settled by collider id, so the order of hits does not depend on how the
// broad-phase tree happens to be arranged.
bool HitBefore(const RayHit& a, const RayHit& b) {
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.collider < b.collider;
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : filter_(std::make_unique<ContactFilter>(colliders_, layers_)),
      recorder_(std::make_unique<ContactRecorder>()),
      query_(std::make_unique<FixtureQuery>()),
      rayCollector_(std::make_unique<RayHitCollector>()),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
  // b2World keeps plain pointers to the filter and the listener and owns neither, so both must
  // stay alive for as long as the world is used.
  world_->SetContactFilter(filter_.get());
  world_->SetContactListener(recorder_.get());
}

// Destroying the unique_ptr members needs their complete types, which the includes above provide.
PhysicsWorld::~PhysicsWorld() = default;

// Returns false so that a caller can write return Fail(...) in one go. The methods here do not
// clear the message on success, so it tells of the last failure, not the last call.
bool PhysicsWorld::Fail(std::string message) {
  lastError_ = std::move(message);
  return false;
}

// Look-up for calls that change something: an unknown id leaves a message naming the caller. The
// const getters ask the table directly and leave lastError_ alone.
BodyRecord* PhysicsWorld::FindBody(BodyId body, const char* caller) {
  BodyRecord* record = bodies_.Find(body.value);
  if (record == nullptr) Fail(std::string(caller) + ": unknown body id");
  return record;
}

ColliderRecord* PhysicsWorld::FindCollider(ColliderId collider, const char* caller) {
  ColliderRecord* record = colliders_.Find(collider.value);
  if (record == nullptr) Fail(std::string(caller) + ": unknown collider id");
  return record;
}

bool PhysicsWorld::SetGravity(float x, float y) {
  if (!Finite(x) || !Finite(y)) return Fail("SetGravity: gravity must be finite");
  world_->SetGravity(b2Vec2(x, y));
  return true;
}

PhysicsVec2 PhysicsWorld::Gravity() const {
  b2Vec2 g = world_->GetGravity();
  return {g.x, g.y};
}

// --- Bodies ---

BodyId PhysicsWorld::CreateBody(const BodyDef& def) {
  // Every check comes before the world is touched, so a refused definition leaves no body behind,
  // and the caller gets an invalid id.
  if (!ValidBodyType(def.type)) {
    Fail("CreateBody: unknown body type");
    return {};
  }
  if (!Finite(def.x) || !Finite(def.y) || !Finite(def.angle)) {
    Fail("CreateBody: position and angle must be finite");
    return {};
  }
  if (!Finite(def.gravityScale)) {
    Fail("CreateBody: gravityScale must be finite");
    return {};
  }
  if (!Finite(def.linearDamping) || def.linearDamping < 0.0f) {
    Fail("CreateBody: linearDamping must be finite and >= 0");
    return {};
  }
  if (!Finite(def.mass) || def.mass <= 0.0f) {
    Fail("CreateBody: mass must be finite and > 0");
    return {};
  }
  b2BodyDef bodyDef;
  bodyDef.type = ToBox2D(def.type);
  bodyDef.position.Set(def.x, def.y);
  bodyDef.angle = def.angle;
  bodyDef.gravityScale = def.gravityScale;
  bodyDef.linearDamping = def.linearDamping;
  bodyDef.fixedRotation = def.fixedRotation;
  BodyRecord record;
  record.body = world_->CreateBody(&bodyDef);
  record.mass = def.mass;
  record.owner = def.owner;
  // Gives a dynamic body its mass before it has any box; AddBox calls this again as shapes arrive.
  UpdateMass(record);
  return BodyId{bodies_.Insert(std::move(record))};
}

bool PhysicsWorld::DestroyBody(BodyId body) {
  BodyRecord* record = FindBody(body, "DestroyBody");
  if (record == nullptr) return false;
  // Clears what is keyed by these colliders: remembered overlaps, tree entries and records. The
  // fixtures themselves go with the Box2D body below.
  for (ColliderId collider : record->colliders) {
    triggerOverlaps_.Forget(collider.value);
    layerTrees_.Remove(SlotTable<ColliderRecord>::SlotOf(collider.value));
    colliders_.Erase(collider.value);
  }
  // Box2D reports EndContact from inside DestroyBody; the recorder ignores ends, and the
  // fixtures' user data (plain slots) needs nothing from the erased records.
  world_->DestroyBody(record->body);
  // Erased last, because record points into this table and its body is still needed above.
  bodies_.Erase(body.value);
  return true;
}

bool PhysicsWorld::SetBodyType(BodyId body, BodyType type) {
  BodyRecord* record = FindBody(body, "SetBodyType");
  if (record == nullptr) return false;
  if (!ValidBodyType(type)) return Fail("SetBodyType: unknown body type");
  b2Body* b = record->body;
  b->SetType(ToBox2D(type));  // also wakes the body and resets its mass
  // No force or damping acts on a kinematic body, so speed left over from its dynamic time would
  // carry it along indefinitely.
  if (type == BodyType::Kinematic) {
    b->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
    b->SetAngularVelocity(0.0f);
  }
  // Box2D's own reset works from fixture density, which is 0 here, so the given mass has to be put
  // back.
  UpdateMass(*record);
  RequestNewContacts(b);
  return true;
}

std::optional<BodyType> PhysicsWorld::GetBodyType(BodyId body) const {
  const BodyRecord* record = bodies_.Find(body.value);
  if (record == nullptr) return std::nullopt;
  return FromBox2D(record->body->GetType());
}

bool PhysicsWorld::SetTransform(BodyId body, float x, float y, float angle) {
  BodyRecord* record = FindBody(body, "SetTransform");
  if (record == nullptr) return false;
  if (!Finite(x) || !Finite(y) || !Finite(angle)) {
    return Fail("SetTransform: position and angle must be finite");
  }
  // Box2D moves the broad-phase proxies at once, so queries and rays see the new place.
  record->body->SetTransform(b2Vec2(x, y), angle);
  // Box2D does not wake a body that is moved this way, and contacts between sleeping bodies are
  // not updated.
  record->body->SetAwake(true);
  return true;
}

std::optional<BodyPose> PhysicsWorld::GetTransform(BodyId body) const {
  const BodyRecord* record = bodies_.Find(body.value);
  if (record == nullptr) return std::nullopt;
  const b2Vec2& p = record->body->GetPosition();
  return BodyPose{p.x, p.y, record->body->GetAngle()};
}

// Box2D ignores this on a static body, yet the call still returns true. A velocity other than zero
// wakes the body.
bool PhysicsWorld::SetLinearVelocity(BodyId body, float vx, float vy) {
  BodyRecord* record = FindBody(body, "SetLinearVelocity");
  if (record == nullptr) return false;
  if (!Finite(vx) || !Finite(vy)) return Fail("SetLinearVelocity: velocity must be finite");
  record->body->SetLinearVelocity(b2Vec2(vx, vy));
  return true;
}

std::optional<PhysicsVec2> PhysicsWorld::GetLinearVelocity(BodyId body) const {
  const BodyRecord* record = bodies_.Find(body.value);
  if (record == nullptr) return std::nullopt;
  const b2Vec2& v = record->body->GetLinearVelocity();
  return PhysicsVec2{v.x, v.y};
}

// The force acts at the centre of mass, so it adds no spin, and it wakes a sleeping body. Box2D
// ignores it on bodies that are not dynamic, though the call still returns true.
bool PhysicsWorld::AddForce(BodyId body, float fx, float fy) {
  BodyRecord* record = FindBody(body, "AddForce");
  if (record == nullptr) return false;
  if (!Finite(fx) || !Finite(fy)) return Fail("AddForce: force must be finite");
  // Box2D clears accumulated forces after every step, which is what makes this one-step.
  record->body->ApplyForceToCenter(b2Vec2(fx, fy), true);
  return true;
}

bool PhysicsWorld::SetLinearDamping(BodyId body, float damping) {
  BodyRecord* record = FindBody(body, "SetLinearDamping");
  if (record == nullptr) return false;
  // Box2D divides the velocity by 1 + dt * damping, so a negative value would speed the body up.
  if (!Finite(damping) || damping < 0.0f) {
    return Fail("SetLinearDamping: damping must be finite and >= 0");
  }
  record->body->SetLinearDamping(damping);
  return true;
}

bool PhysicsWorld::SetGravityScale(BodyId body, float scale) {
  BodyRecord* record = FindBody(body, "SetGravityScale");
  if (record == nullptr) return false;
  if (!Finite(scale)) return Fail("SetGravityScale: scale must be finite");
  record->body->SetGravityScale(scale);
  record->body->SetAwake(true);  // a sleeping body would otherwise ignore its new gravity
  return true;
}

// Switches the whole body while its fixtures stay allocated, unlike SetColliderEnabled, which
// destroys the fixture. Box2D drops the contacts of a disabled body, so solid touches begin anew
// afterwards.
bool PhysicsWorld::SetBodyEnabled(BodyId body, bool enabled) {
  BodyRecord* record = FindBody(body, "SetBodyEnabled");
  if (record == nullptr) return false;
  // Asking for the present state changes nothing, and in particular does not wake the body.
  if (record->body->IsEnabled() == enabled) return true;
  record->body->SetEnabled(enabled);
  if (enabled) {
    // Box2D does not update contacts between a sleeping body and a static one.
    record->body->SetAwake(true);
  } else {
    // Without this, an overlap that is there again when the body returns could count as a
    // continuing one and give no begin.
    for (ColliderId collider : record->colliders) triggerOverlaps_.Forget(collider.value);
  }
  return true;
}

std::optional<bool> PhysicsWorld::IsBodyEnabled(BodyId body) const {
  const BodyRecord* record = bodies_.Find(body.value);
  if (record == nullptr) return std::nullopt;
  return record->body->IsEnabled();
}

std::optional<bool> PhysicsWorld::IsBodyAwake(BodyId body) const {
  const BodyRecord* record = bodies_.Find(body.value);
  if (record == nullptr) return std::nullopt;
  return record->body->IsAwake();
}

std::optional<std::uint64_t> PhysicsWorld::BodyOwner(BodyId body) const {
  const BodyRecord* record = bodies_.Find(body.value);
  if (record == nullptr) return std::nullopt;
  return record->owner;
}

// --- Colliders ---

ColliderId PhysicsWorld::AddBox(BodyId body, const BoxDef& box) {
  BodyRecord* bodyRecord = FindBody(body, "AddBox");
  if (bodyRecord == nullptr) return {};
  if (!ValidBoxShape(box.halfWidth, box.halfHeight, box.offsetX, box.offsetY)) {
    Fail("AddBox: half extents must be finite and > 0, offsets finite");
    return {};
  }
  if (box.layer >= kPhysicsLayerCount) {
    Fail("AddBox: layer must be below 32");
    return {};
  }
  if (!Finite(box.friction) || box.friction < 0.0f || !Finite(box.restitution) ||
      box.restitution < 0.0f) {
    Fail("AddBox: friction and restitution must be finite and >= 0");
    return {};
  }
  // The record goes in first because the fixture needs its slot. The look-up that follows gets the
  // stored record, which CreateFixture must write the fixture pointer into.
  ColliderId id{colliders_.Insert(ColliderRecord{body, nullptr, box})};
  ColliderRecord& record = *colliders_.Find(id.value);
  bodyRecord->colliders.push_back(id);
  // A disabled box keeps its record and settings but gets no fixture until SetColliderEnabled
  // turns it on.
  if (box.enabled) CreateFixture(id, record);
  // Runs after the fixture exists, since UpdateMass counts just the boxes that have one.
  UpdateMass(*bodyRecord);
  return id;
}

bool PhysicsWorld::RemoveCollider(ColliderId collider) {
  ColliderRecord* record = FindCollider(collider, "RemoveCollider");
  if (record == nullptr) return false;
  BodyRecord& body = *bodies_.Find(record->body.value);
  if (record->fixture != nullptr) DestroyFixture(collider, *record);
  triggerOverlaps_.Forget(collider.value);
  // The id must leave the body's list before UpdateMass runs, because that looks up each listed
  // collider and uses the record without a null check.
  std::erase(body.colliders, collider);
  colliders_.Erase(collider.value);
  UpdateMass(body);
  return true;
}

bool PhysicsWorld::SetColliderEnabled(ColliderId collider, bool enabled) {
  ColliderRecord* record = FindCollider(collider, "SetColliderEnabled");
  if (record == nullptr) return false;
  // Returning early keeps CreateFixture from making a second fixture for an enabled collider, and
  // DestroyFixture from meeting a null one.
  if (record->box.enabled == enabled) return true;
  record->box.enabled = enabled;
  // A disabled collider has no fixture at all, so Box2D forgets its contacts at once and
  // re-enabling it starts afresh.
  if (enabled) {
    CreateFixture(collider, *record);
  } else {
    DestroyFixture(collider, *record);
  }
  const BodyRecord& body = *bodies_.Find(record->body.value);
  body.body->SetAwake(true);  // it may have lost its support, or be overlapping something
  // The set of solid boxes has changed, so the same mass is spread anew over those left.
  UpdateMass(body);
  return true;
}

bool PhysicsWorld::SetColliderLayer(ColliderId collider, std::uint32_t layer) {
  ColliderRecord* record = FindCollider(collider, "SetColliderLayer");
  if (record == nullptr) return false;
  if (layer >= kPhysicsLayerCount) return Fail("SetColliderLayer: layer must be below 32");
  // Stored even while the collider is disabled. The trigger pass reads the layer from the record
  // and moves the box to the new layer's tree on the next step.
  record->box.layer = layer;
  if (record->fixture != nullptr) {
    // Marks the existing contacts to be filtered again at the next step; the call after it is what
    // lets pairs that were ignored so far be found.
    record->fixture->Refilter();
    RequestNewContacts(record->fixture->GetBody());
    record->fixture->GetBody()->SetAwake(true);  // sleeping pairs are not re-examined
  }
  return true;
}

bool PhysicsWorld::SetBoxShape(ColliderId collider, float halfWidth, float halfHeight,
                               float offsetX, float offsetY) {
  ColliderRecord* record = FindCollider(collider, "SetBoxShape");
  if (record == nullptr) return false;
  if (!ValidBoxShape(halfWidth, halfHeight, offsetX, offsetY)) {
    return Fail("SetBoxShape: half extents must be finite and > 0, offsets finite");
  }
  // The record is updated with or without a fixture: a disabled collider takes its shape from here
  // when enabled, and ColliderBounds and UpdateMass read these values too.
  record->box.halfWidth = halfWidth;
  record->box.halfHeight = halfHeight;
  record->box.offsetX = offsetX;
  record->box.offsetY = offsetY;
  const BodyRecord& body = *bodies_.Find(record->body.value);
  if (record->fixture != nullptr) {
    // Reshaping in place keeps the fixture and its contacts; recreating it would report a
    // fresh begin on every scale change.
    auto* shape = static_cast<b2PolygonShape*>(record->fixture->GetShape());
    shape->SetAsBox(halfWidth, halfHeight, b2Vec2(offsetX, offsetY), 0.0f);
    RequestNewContacts(body.body);
    body.body->SetAwake(true);
  }
  // The mass stays the same, but its centre and inertia follow the new size and offset.
  UpdateMass(body);
  return true;
}

// Works from the record and the body's transform instead of the fixture, so a disabled collider
// has bounds as well.
std::optional<WorldAabb> PhysicsWorld::ColliderBounds(ColliderId collider) const {
  const ColliderRecord* record = colliders_.Find(collider.value);
  if (record == nullptr) return std::nullopt;
  const b2Transform& xf = bodies_.Find(record->body.value)->body->GetTransform();
  const BoxDef& box = record->box;
  b2Vec2 center = b2Mul(xf, b2Vec2(box.offsetX, box.offsetY));
  // A turned box reaches c * halfWidth + s * halfHeight sideways. With halves 2 and 1, a quarter
  // turn gives extents 1 and 2, and 45 degrees gives about 2.12 both ways. Absolute values make
  // the direction of the turn irrelevant.
  float c = std::abs(xf.q.c);
  float s = std::abs(xf.q.s);
  return WorldAabb{
      {center.x, center.y},
      {c * box.halfWidth + s * box.halfHeight, s * box.halfWidth + c * box.halfHeight}};
}

std::optional<BodyId> PhysicsWorld::ColliderBody(ColliderId collider) const {
  const ColliderRecord* record = colliders_.Find(collider.value);
  if (record == nullptr) return std::nullopt;
  return record->body;
}

std::optional<std::uint64_t> PhysicsWorld::ColliderOwner(ColliderId collider) const {
  const ColliderRecord* record = colliders_.Find(collider.value);
  if (record == nullptr) return std::nullopt;
  return record->box.owner;
}

// Builds the fixture from the stored box. The shape may live on the stack because Box2D clones it.
// The layer tree is not touched here; CollectTriggerBegins places the box on the next step.
void PhysicsWorld::CreateFixture(ColliderId id, ColliderRecord& record) {
  const BoxDef& box = record.box;
  b2PolygonShape shape;
  shape.SetAsBox(box.halfWidth, box.halfHeight, b2Vec2(box.offsetX, box.offsetY), 0.0f);
  b2FixtureDef def;
  def.shape = &shape;
  def.density = 0.0f;  // mass is set explicitly, see UpdateMass
  def.friction = box.friction;
  def.restitution = box.restitution;
  // A sensor gets no push from the solver; its overlaps are found by CollectTriggerBegins.
  def.isSensor = box.isTrigger;
  def.userData.pointer = SlotTable<ColliderRecord>::SlotOf(id.value);
  record.fixture = bodies_.Find(record.body.value)->body->CreateFixture(&def);
}

// Needs a fixture to be present. The callers update the mass afterwards, as the body may have lost
// a solid box.
void PhysicsWorld::DestroyFixture(ColliderId id, ColliderRecord& record) {
  record.fixture->GetBody()->DestroyFixture(record.fixture);
  record.fixture = nullptr;
  triggerOverlaps_.Forget(id.value);
  // The refresh in CollectTriggerBegins visits existing records, so the entry of a collider about
  // to be erased has to be taken out here, or a query would return its dead slot.
  layerTrees_.Remove(SlotTable<ColliderRecord>::SlotOf(id.value));
}

// Box2D would derive mass from fixture area; we want the body's mass as given, spread over
// its enabled solid boxes (uniform density) so that rotation still feels right.
void PhysicsWorld::UpdateMass(const BodyRecord& body) {
  // Box2D gives mass to dynamic bodies alone; SetType leads back here when a body becomes one.
  if (body.body->GetType() != b2_dynamicBody) return;
  float area = 0.0f;
  b2Vec2 weightedCenter(0.0f, 0.0f);
  float inertiaPerDensity = 0.0f;  // about the body origin
  for (ColliderId collider : body.colliders) {
    const ColliderRecord& record = *colliders_.Find(collider.value);
    const BoxDef& box = record.box;
    // Triggers carry no weight, and neither do disabled boxes.
    if (box.isTrigger || record.fixture == nullptr) continue;
    float boxArea = 4.0f * box.halfWidth * box.halfHeight;
    b2Vec2 offset(box.offsetX, box.offsetY);
    area += boxArea;
    weightedCenter += boxArea * offset;
    // A box's inertia about its own centre, (w * w + h * h) / 3 in half extents, plus the squared
    // distance to the body origin. Halves of 0.5 at offset (1, 0) have area 1 and give 0.1667 + 1
    // = 1.1667.
    inertiaPerDensity +=
        boxArea * ((box.halfWidth * box.halfWidth + box.halfHeight * box.halfHeight) / 3.0f +
                   b2Dot(offset, offset));
  }
  b2MassData mass;
  mass.mass = body.mass;
  mass.center.SetZero();
  mass.I = 0.0f;  // no solid shape: nothing to turn
  if (area > 0.0f) {
    // The average of the box centres, weighted by area.
    mass.center = (1.0f / area) * weightedCenter;
    // Mass over area is the density. Two boxes with halves of 0.5 at offsets (1, 0) and (-1, 0)
    // and mass 4 have area 2 and density 2, so the inertia is 2.3333 * 2 = 4.667.
    mass.I = inertiaPerDensity * (body.mass / area);
  }
  // Box2D expects the inertia about the body origin, as summed above, and shifts it to the centre
  // of mass itself. It ignores the inertia when rotation is fixed.
  body.body->SetMassData(&mass);
}

// --- Layers ---

bool PhysicsWorld::SetLayersCollide(std::uint32_t a, std::uint32_t b, bool collide) {
  if (a >= kPhysicsLayerCount || b >= kPhysicsLayerCount) {
    return Fail("SetLayersCollide: layers must be below 32");
  }
  // An unchanged rule skips the walk over the colliders and leaves sleeping bodies asleep.
  if (layers_.Collide(a, b) == collide) return true;
  layers_.Set(a, b, collide);
  // Contacts that already exist were allowed under the old rule, so the fixtures on either layer
  // are filtered again, and their bodies are moved in place and woken so that newly allowed pairs
  // turn up.
  colliders_.ForEach([a, b](std::uint64_t, ColliderRecord& record) {
    if (record.fixture == nullptr || (record.box.layer != a && record.box.layer != b)) return;
    record.fixture->Refilter();
    RequestNewContacts(record.fixture->GetBody());
    record.fixture->GetBody()->SetAwake(true);
  });
  return true;
}

// Layers out of range simply do not collide; being a query, it leaves no error message.
bool PhysicsWorld::LayersCollide(std::uint32_t a, std::uint32_t b) const {
  if (a >= kPhysicsLayerCount || b >= kPhysicsLayerCount) return false;
  return layers_.Collide(a, b);
}

// --- Simulation ---

bool PhysicsWorld::Step(float dt) {
  // A dt of 0 is allowed: nothing moves, but contacts and overlaps are still examined and may
  // produce begins. A refused dt leaves the events of the previous step in place.
  if (!Finite(dt) || dt < 0.0f) return Fail("Step: dt must be finite and >= 0");
  beginEvents_.clear();
  // The recorder gathers during world_->Step, so it has to be emptied before that call.
  recorder_->Clear();
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  CollectSolidBegins();
  CollectTriggerBegins();
  // Puts solid and trigger begins into one order by collider ids, which also sets repeated pairs
  // side by side for unique.
  std::sort(beginEvents_.begin(), beginEvents_.end(), EventBefore);
  // Continuous collision may re-touch a pair within one step; report it once.
  beginEvents_.erase(std::unique(beginEvents_.begin(), beginEvents_.end(), SamePair),
                      beginEvents_.end());
  return true;
}

// Turns recorded slots into ids. It must run straight after the Box2D step, while each slot still
// holds the collider that touched; the records are used without a null check for that reason.
void PhysicsWorld::CollectSolidBegins() {
  for (const auto& [slotA, slotB] : recorder_->Began()) {
    ColliderId a{colliders_.IdAtSlot(slotA)};
    ColliderId b{colliders_.IdAtSlot(slotB)};
    // Keeps the promise that colliderA has the smaller id.
    if (b < a) std::swap(a, b);
    beginEvents_.push_back(
        {a, b, colliders_.Find(a.value)->box.owner, colliders_.Find(b.value)->box.owner, false});
  }
}

// Box2D makes no contact unless a dynamic body takes part, so triggers are matched here, on
// the broad-phase, for every pair of body types, awake or asleep.
void PhysicsWorld::CollectTriggerBegins() {
  triggerOverlaps_.BeginPass();
  // Every enabled fixture's box goes into its layer's tree first; then each trigger looks only
  // through the layers it interacts with.
  std::uint32_t layersInUse = 0;
  colliders_.ForEach([this, &layersInUse](std::uint64_t id, ColliderRecord& record) {
    const std::uint32_t slot = SlotTable<ColliderRecord>::SlotOf(id);
    // Colliders without a fixture or on a disabled body leave the trees, so the queries below can
    // use each found fixture without a null check.
    if (record.fixture == nullptr || !record.fixture->GetBody()->IsEnabled()) {
      layerTrees_.Remove(slot);
      return;
    }
    b2AABB box;
    record.fixture->GetShape()->ComputeAABB(&box, record.fixture->GetBody()->GetTransform(), 0);
    layerTrees_.Place(slot, record.box.layer, box);
    // One bit per layer that holds a box: boxes on layers 0 and 3 give 1 + 8 = 9.
    layersInUse |= 1u << record.box.layer;
  });
  // A second walk, because a trigger has to be compared with boxes that are all up to date for
  // this step.
  colliders_.ForEach([this, layersInUse](std::uint64_t id, ColliderRecord& record) {
    if (!record.box.isTrigger || record.fixture == nullptr) return;
    const b2Body* body = record.fixture->GetBody();
    if (!body->IsEnabled()) return;
    const b2Shape* shape = record.fixture->GetShape();
    const b2Transform& xf = body->GetTransform();
    b2AABB area;
    shape->ComputeAABB(&area, xf, 0);
    for (std::uint32_t layer = 0; layer < kPhysicsLayerCount; ++layer) {
      // Skips empty layers and those the trigger ignores before any tree is searched.
      if (((layersInUse >> layer) & 1u) == 0 || !layers_.Collide(record.box.layer, layer)) continue;
      layerTrees_.Query(layer, area, [&](std::uint32_t otherSlot) {
        const b2Fixture* other = colliders_.AtSlot(otherSlot).fixture;
        // Colliders of one body do not trigger each other. This also drops the trigger itself,
        // which its own query finds when its layer interacts with itself.
        if (other->GetBody() == body) return;
        // The trees hold boxes with a margin, and a turned shape fills its box only in part, so
        // the shapes themselves decide.
        if (!b2TestOverlap(shape, 0, other->GetShape(), 0, xf, other->GetBody()->GetTransform())) {
          return;
        }
        // Ids are remembered rather than slots, as a slot can pass to another collider between
        // steps while an id cannot.
        triggerOverlaps_.Add(id, colliders_.IdAtSlot(otherSlot));
      });
    }
  });
  // EndPass appends to this list, so the pairs of the last step must go first.
  startedPairs_.clear();
  triggerOverlaps_.EndPass(startedPairs_);
  for (const auto& [a, b] : startedPairs_) {
    // Each pair was added during this pass, so both records still exist, and the tracker already
    // puts the smaller id first.
    beginEvents_.push_back({ColliderId{a}, ColliderId{b}, colliders_.Find(a)->box.owner,
                             colliders_.Find(b)->box.owner, true});
  }
}

// --- Ray casts ---

std::vector<RayHit> PhysicsWorld::RayCastAll(float originX, float originY, float directionX,
                                             float directionY, float distance,
                                             std::uint32_t layerMask) const {
  std::vector<RayHit> hits;
  RayCastAll(originX, originY, directionX, directionY, distance, layerMask, hits);
  return hits;
}

void PhysicsWorld::RayCastAll(float originX, float originY, float directionX, float directionY,
                              float distance, std::uint32_t layerMask,
                              std::vector<RayHit>& hits) const {
  // Emptied before the checks, so bad input gives no hits rather than those of an earlier cast.
  hits.clear();
  if (!Finite(originX) || !Finite(originY) || !Finite(directionX) || !Finite(directionY) ||
      !Finite(distance) || distance <= kMinRayDistance) {
    return;
  }
  // The direction may have any length: (3, 4) has length 5 and becomes (0.6, 0.8), so a distance
  // of 10 from the origin ends at (6, 8).
  float length = std::sqrt(directionX * directionX + directionY * directionY);
  // Very large components overflow to infinity when squared, and very small ones vanish to 0; both
  // count as no direction.
  if (!(length > 0.0f) || !Finite(length)) return;
  const b2Vec2 direction(directionX / length, directionY / length);
  const b2Vec2 from(originX, originY);
  const b2Vec2 to = from + distance * direction;

  auto accepts = [&](const ColliderRecord& record) { return (layerMask >> record.box.layer) & 1u; };

  // Converts a Box2D result into a RayHit. The distance follows from the fraction: 0.25 of a 10
  // metre ray is 2.5 metres.
  auto add = [&](b2Fixture* fixture, b2Vec2 point, b2Vec2 normal, float fraction) {
    const std::uint32_t slot = SlotOfFixture(fixture);
    hits.push_back({ColliderId{colliders_.IdAtSlot(slot)},
                    colliders_.AtSlot(slot).box.owner,
                    {point.x, point.y},
                    {normal.x, normal.y},
                    fraction * distance,
                    fraction});
  };
  // A ray that starts inside a collider crosses no surface on the way in, so the normal is set to
  // point back along the ray.
  const b2Vec2 against(-direction.x, -direction.y);
  // Near x = 1e8 neighbouring floats are 8 apart, so a ray of 1 metre along x ends exactly where
  // it began and takes the other branch.
  if ((to - from).LengthSquared() > 0.0f) {
    // One walk of the tree finds both the crossed fixtures and those holding the origin; the
    // collector skips other layers before testing shapes.
    for (const RayHitCollector::Hit& hit :
         rayCollector_->Run(*world_, colliders_, layerMask, from, to)) {
      add(hit.fixture, hit.point, hit.inside ? against : hit.normal, hit.fraction);
    }
  } else {
    // At huge coordinates a tiny step may round away; Box2D must never see an empty segment,
    // so only the fixtures holding the origin can be found.
    const b2Vec2 probe(kOriginProbe, kOriginProbe);
    for (b2Fixture* fixture : query_->Run(*world_, b2AABB{from - probe, from + probe})) {
      // The query compares broad-phase boxes, which are larger than the shapes, so the point is
      // tested against the fixture itself.
      if (accepts(colliders_.AtSlot(SlotOfFixture(fixture))) && fixture->TestPoint(from)) {
        add(fixture, from, against, 0.0f);
      }
    }
  }
  std::sort(hits.begin(), hits.end(), HitBefore);
}

std::optional<RayHit> PhysicsWorld::RayCastCollider(ColliderId collider, float originX,
                                                    float originY, float directionX,
                                                    float directionY, float distance,
                                                    std::uint32_t layerMask) const {
  const ColliderRecord* record = colliders_.Find(collider.value);
  // A disabled collider, a disabled body or a masked layer means no hit, in line with RayCastAll,
  // which finds no such fixture either.
  if (record == nullptr || record->fixture == nullptr || !record->fixture->GetBody()->IsEnabled() ||
      ((layerMask >> record->box.layer) & 1u) == 0) {
    return std::nullopt;
  }
  if (!Finite(originX) || !Finite(originY) || !Finite(directionX) || !Finite(directionY) ||
      !Finite(distance) || distance <= kMinRayDistance) {
    return std::nullopt;
  }
  float length = std::sqrt(directionX * directionX + directionY * directionY);
  if (!(length > 0.0f) || !Finite(length)) return std::nullopt;
  const b2Vec2 direction(directionX / length, directionY / length);
  b2RayCastInput input;
  input.p1 = b2Vec2(originX, originY);
  input.p2 = input.p1 + distance * direction;
  // A fraction of 1 ends the ray at p2.
  input.maxFraction = 1.0f;
  RayHitCollector::Hit hit;
  if ((input.p2 - input.p1).LengthSquared() > 0.0f) {
    // Tests this one fixture without searching the tree, so the cost does not grow with the world.
    if (!RayHitCollector::Test(record->fixture, 0, input, hit)) return std::nullopt;
  } else if (record->fixture->TestPoint(input.p1)) {
    // The segment has shrunk to a point: if the box holds it, the hit is at fraction 0, and the
    // inside flag selects the reversed normal below.
    hit = {record->fixture, input.p1, {}, 0.0f, true};
  } else {
    return std::nullopt;
  }
  const b2Vec2 normal = hit.inside ? b2Vec2(-direction.x, -direction.y) : hit.normal;
  return RayHit{collider, record->box.owner, {hit.point.x, hit.point.y}, {normal.x, normal.y},
                hit.fraction * distance, hit.fraction};
}

// Collects every hit and takes the front one, so ties are settled as in RayCastAll. It is const
// but writes a shared buffer, so two calls on one world must not run at the same time.
std::optional<RayHit> PhysicsWorld::RayCastFirst(float originX, float originY, float directionX,
                                                 float directionY, float distance,
                                                 std::uint32_t layerMask) const {
  RayCastAll(originX, originY, directionX, directionY, distance, layerMask, firstHitScratch_);
  if (firstHitScratch_.empty()) return std::nullopt;
  return firstHitScratch_.front();
}

}  // namespace dash
