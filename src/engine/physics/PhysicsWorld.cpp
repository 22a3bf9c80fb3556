#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kMaxRayLength = 1.0e5f;

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
Vec2 ToVec(const b2Vec2& v) { return {v.x, v.y}; }

Vec2 Rotate(Vec2 v, float degrees) {
    float c = std::cos(degrees * kDegToRad);
    float s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

bool Has(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

bool InMask(const Collider2D& c, unsigned mask) {
    int layer = c.gameObject().layer;
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
}

// A polygon Box2D can take as it is: at least three corners far enough apart and some area.
bool UsablePolygon(const b2Vec2* p, int count) {
    if (count < 3 || count > b2_maxPolygonVertices) return false;
    float area = 0.0f;
    for (int i = 0; i < count; ++i) {
        const b2Vec2& a = p[i];
        const b2Vec2& b = p[(i + 1) % count];
        area += a.x * b.y - a.y * b.x;
        if (b2DistanceSquared(a, b) < 0.25f * b2_linearSlop * b2_linearSlop) return false;
    }
    return std::fabs(area) * 0.5f > 4.0f * b2_linearSlop * b2_linearSlop;
}

void Mix(uint64_t& hash, float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 4; ++i) {
        hash ^= (bits >> (8 * i)) & 0xFFu;
        hash *= 1099511628211ull;
    }
}
}  // namespace

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world),
      contacts_(std::make_unique<ContactTracker>()),
      b2_(std::make_unique<b2World>(ToB2(Physics2D::gravity))) {
    b2_->SetContactListener(contacts_.get());
    b2_->SetContactFilter(contacts_.get());
    b2_->SetDestructionListener(contacts_.get());
    b2BodyDef def;
    ground_ = b2_->CreateBody(&def);
}

PhysicsWorld::~PhysicsWorld() {
    // Components outliving the world (never in normal teardown) must not touch it again.
    for (Rigidbody2D* b : bodies_) {
        b->physics_ = nullptr;
        b->body_ = nullptr;
    }
    for (Collider2D* c : colliders_) {
        c->physics_ = nullptr;
        c->host_ = c->staticHost_ = nullptr;
        c->hostRigidbody_ = nullptr;
        c->fixtures_.clear();
    }
    for (DistanceJoint2D* j : joints_) {
        j->physics_ = nullptr;
        j->joint_ = nullptr;
    }
    b2_->SetDestructionListener(nullptr);
    b2_->SetContactListener(nullptr);
}

// ---- registration ----

void PhysicsWorld::AddBody(Rigidbody2D& body) {
    Transform& t = body.transform();
    b2BodyDef def;
    def.type = ToB2(body.bodyType_);
    def.position = ToB2(t.position().xy());
    def.angle = t.rotation() * kDegToRad;
    def.linearVelocity = ToB2(body.velocity_);
    def.angularVelocity = body.angularVelocity_ * kDegToRad;
    def.gravityScale = body.gravityScale_;
    def.linearDamping = body.drag_;
    def.angularDamping = body.angularDrag_;
    def.fixedRotation = Has(body.constraints_, RigidbodyConstraints2D::FreezeRotation);
    def.bullet = body.collisionDetection_ == CollisionDetectionMode2D::Continuous;
    def.allowSleep = body.sleepMode_ != RigidbodySleepMode2D::NeverSleep;
    def.awake = body.awake_ && (body.everSimulated_ || body.sleepMode_ != RigidbodySleepMode2D::StartAsleep);
    def.enabled = body.simulated_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&body);

    body.physics_ = this;
    body.body_ = b2_->CreateBody(&def);
    body.syncedVersion_ = t.version();
    body.lockedPosition_ = ToVec(def.position);
    body.writtenPosition_ = body.lockedPosition_;
    body.writtenAngle_ = def.angle;
    body.massDirty_ = true;
    body.everSimulated_ = true;
    bodies_.push_back(&body);
    ++generation_;
}

void PhysicsWorld::RemoveBody(Rigidbody2D& body) {
    if (body.physics_ != this || !body.body_) return;
    body.KeepState();
    for (Collider2D* c : colliders_) {
        if (c->hostRigidbody_ == &body) {
            ReleaseFixtures(*c);
            c->hostRigidbody_ = nullptr;
            c->host_ = nullptr;
        }
    }
    for (DistanceJoint2D* j : joints_) {
        if (j->joint_ && (j->joint_->GetBodyA() == body.body_ || j->joint_->GetBodyB() == body.body_)) DestroyJoint(*j);
    }
    b2_->DestroyBody(body.body_);
    body.body_ = nullptr;
    body.physics_ = nullptr;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &body), bodies_.end());
    ++generation_;
}

void PhysicsWorld::AddCollider(Collider2D& collider) {
    collider.physics_ = this;
    collider.seenGeneration_ = 0;
    collider.shapeChanged_ = true;
    collider.layer_ = collider.gameObject().layer;
    colliders_.push_back(&collider);
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    if (collider.physics_ != this) return;
    ReleaseFixtures(collider);
    if (collider.hostRigidbody_) collider.hostRigidbody_->massDirty_ = true;
    if (collider.staticHost_) b2_->DestroyBody(collider.staticHost_);
    collider.staticHost_ = nullptr;
    collider.host_ = nullptr;
    collider.hostRigidbody_ = nullptr;
    collider.physics_ = nullptr;
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &collider), colliders_.end());
}

void PhysicsWorld::AddJoint(DistanceJoint2D& joint) {
    joint.physics_ = this;
    joint.dirty_ = true;
    joints_.push_back(&joint);
}

void PhysicsWorld::RemoveJoint(DistanceJoint2D& joint) {
    if (joint.physics_ != this) return;
    DestroyJoint(joint);
    joint.physics_ = nullptr;
    joints_.erase(std::remove(joints_.begin(), joints_.end(), &joint), joints_.end());
}

// ---- keeping the simulation up to date ----

void PhysicsWorld::Sync() {
    for (Rigidbody2D* b : bodies_) PushTransform(*b);
    bool refilter = filterGeneration_ != Physics2D::layerMatrixGeneration();
    filterGeneration_ = Physics2D::layerMatrixGeneration();
    for (Collider2D* c : colliders_) {
        SyncCollider(*c);
        int layer = c->gameObject().layer;
        if (refilter || layer != c->layer_) {
            c->layer_ = layer;
            for (b2Fixture* f : c->fixtures_) f->Refilter();
        }
    }
    for (Rigidbody2D* b : bodies_) {
        if (b->massDirty_) b->ApplyMass();
        b->movedByCode_ = false;
    }
    for (DistanceJoint2D* j : joints_) SyncJoint(*j);
}

void PhysicsWorld::PushTransform(Rigidbody2D& body) {
    Transform& t = body.transform();
    uint64_t version = t.version();
    if (version == body.syncedVersion_) return;
    Vec2 p = t.position().xy();
    float angle = t.rotation() * kDegToRad;
    body.body_->SetTransform(ToB2(p), angle);
    body.body_->SetAwake(true);
    body.syncedVersion_ = version;
    body.lockedPosition_ = p;
    body.writtenPosition_ = p;
    body.writtenAngle_ = angle;
    body.movedByCode_ = true;
}

Rigidbody2D* PhysicsWorld::FindHost(const Collider2D& collider) const {
    for (const GameObject* o = &collider.gameObject(); o; o = o->parent()) {
        for (const auto& comp : o->components()) {
            auto* rb = dynamic_cast<Rigidbody2D*>(comp.get());
            if (rb && rb->physics_ == this && rb->body_) return rb;
        }
    }
    return nullptr;
}

void PhysicsWorld::SyncCollider(Collider2D& c) {
    bool rebuild = c.shapeChanged_ || !c.host_;
    if (c.seenGeneration_ != generation_) {
        c.seenGeneration_ = generation_;
        Rigidbody2D* host = FindHost(c);
        if (host != c.hostRigidbody_) {
            ReleaseFixtures(c);
            if (c.hostRigidbody_) c.hostRigidbody_->massDirty_ = true;
            c.hostRigidbody_ = host;
            c.host_ = nullptr;
            rebuild = true;
        }
    }
    Transform& t = c.transform();
    uint64_t version = t.version();
    Rigidbody2D* host = c.hostRigidbody_;
    if (host) {
        // Only the transforms between the collider and its body count: the body's own moves do not.
        uint64_t relative = version - host->transform().version();
        if (rebuild || relative != c.seenVersion_ || host->movedByCode_) {
            c.seenVersion_ = relative;
            Vec2 pos;
            float rot = 0.0f;
            for (const GameObject* o = &c.gameObject(); o && o != &host->gameObject(); o = o->parent()) {
                const Transform& lt = o->transform();
                Vec3 s = lt.localScale();
                pos = lt.localPosition().xy() + Rotate({pos.x * s.x, pos.y * s.y}, lt.localRotation());
                rot += lt.localRotation();
            }
            Vec3 hs = host->transform().lossyScale();
            Vec3 cs = t.lossyScale();
            ColliderFrame frame{{pos.x * hs.x, pos.y * hs.y}, rot, {cs.x, cs.y}};
            if (!(frame == c.frame_)) {
                c.frame_ = frame;
                rebuild = true;
            }
        }
    } else if (rebuild || version != c.seenVersion_) {
        c.seenVersion_ = version;
        Vec3 cs = t.lossyScale();
        ColliderFrame frame{{}, 0.0f, {cs.x, cs.y}};
        if (!(frame == c.frame_)) {
            c.frame_ = frame;
            rebuild = true;
        }
        if (c.staticHost_) c.staticHost_->SetTransform(ToB2(t.position().xy()), t.rotation() * kDegToRad);
    }
    if (rebuild) BuildFixtures(c);
}

void PhysicsWorld::ReleaseFixtures(Collider2D& c) {
    std::vector<b2Fixture*> fixtures;
    fixtures.swap(c.fixtures_);
    for (b2Fixture* f : fixtures) f->GetBody()->DestroyFixture(f);
}

void PhysicsWorld::BuildFixtures(Collider2D& c) {
    ReleaseFixtures(c);
    c.shapeChanged_ = false;
    if (c.hostRigidbody_) {
        if (c.staticHost_) b2_->DestroyBody(c.staticHost_);
        c.staticHost_ = nullptr;
        c.host_ = c.hostRigidbody_->body_;
        c.hostRigidbody_->massDirty_ = true;
    } else {
        Transform& t = c.transform();
        if (!c.staticHost_) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = ToB2(t.position().xy());
            def.angle = t.rotation() * kDegToRad;
            c.staticHost_ = b2_->CreateBody(&def);
        }
        c.host_ = c.staticHost_;
    }

    std::vector<ShapePart> parts;
    c.Describe(c.frame_.scale, parts);
    b2FixtureDef def;
    def.friction = c.friction_;
    def.restitution = c.bounciness_;
    def.density = c.density_;
    def.isSensor = c.isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    auto place = [&c](Vec2 p) { return ToB2(c.frame_.position + Rotate(p, c.frame_.rotation)); };
    for (const ShapePart& part : parts) {
        b2CircleShape circle;
        b2PolygonShape polygon;
        b2EdgeShape edge;
        switch (part.kind) {
            case ShapePart::Kind::Circle:
                if (!(part.radius > 0.0f)) continue;
                circle.m_p = place(part.points[0]);
                circle.m_radius = part.radius;
                def.shape = &circle;
                break;
            case ShapePart::Kind::Polygon: {
                b2Vec2 points[b2_maxPolygonVertices];
                int count = std::min(part.count, static_cast<int>(b2_maxPolygonVertices));
                for (int i = 0; i < count; ++i) points[i] = place(part.points[i]);
                if (!UsablePolygon(points, count)) continue;
                polygon.Set(points, count);
                def.shape = &polygon;
                break;
            }
            case ShapePart::Kind::Edge: {
                b2Vec2 a = place(part.points[0]);
                b2Vec2 b = place(part.points[1]);
                if (b2DistanceSquared(a, b) < b2_linearSlop * b2_linearSlop) continue;
                edge.SetTwoSided(a, b);
                def.shape = &edge;
                break;
            }
        }
        def.density = c.density_ * part.weight;
        c.fixtures_.push_back(c.host_->CreateFixture(&def));
    }
}

void PhysicsWorld::DestroyJoint(DistanceJoint2D& j) {
    if (!j.joint_) return;
    b2Joint* joint = j.joint_;
    j.joint_ = nullptr;
    joint->GetUserData().pointer = 0;
    b2_->DestroyJoint(joint);
    j.dirty_ = true;
}

void PhysicsWorld::SyncJoint(DistanceJoint2D& j) {
    if (j.joint_ && !j.dirty_) return;
    DestroyJoint(j);
    auto* own = j.GetComponent<Rigidbody2D>();
    if (!own || own->physics_ != this || !own->body_) return;
    Rigidbody2D* other = j.connectedBody_.get();
    if (other && (other->physics_ != this || !other->body_)) return;

    Vec3 ownScale = own->transform().lossyScale();
    b2DistanceJointDef def;
    def.bodyA = own->body_;
    def.localAnchorA = ToB2({j.anchor_.x * ownScale.x, j.anchor_.y * ownScale.y});
    if (other) {
        Vec3 s = other->transform().lossyScale();
        def.bodyB = other->body_;
        def.localAnchorB = ToB2({j.connectedAnchor_.x * s.x, j.connectedAnchor_.y * s.y});
    } else {
        def.bodyB = ground_;
        def.localAnchorB = ToB2(j.connectedAnchor_);
    }
    if (j.autoConfigureDistance_ && !j.configured_) {
        b2Vec2 a = def.bodyA->GetWorldPoint(def.localAnchorA);
        b2Vec2 b = def.bodyB->GetWorldPoint(def.localAnchorB);
        j.distance_ = b2Distance(a, b);
        j.configured_ = true;
    }
    float length = std::max(j.distance_, b2_linearSlop);
    def.length = length;
    def.maxLength = length;
    def.minLength = j.maxDistanceOnly_ ? b2_linearSlop : length;
    def.stiffness = 0.0f;
    def.damping = 0.0f;
    def.collideConnected = j.enableCollision_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&j);
    j.joint_ = b2_->CreateJoint(&def);
    j.dirty_ = false;
}

// ---- the step ----

void PhysicsWorld::BeforeStep(float dt) {
    for (Rigidbody2D* b : bodies_) {
        b2Body* body = b->body_;
        if (!body->IsEnabled() || body->GetType() == b2_staticBody) continue;
        if (b->hasMoveTarget_) {
            body->SetLinearVelocity(ToB2((b->moveTarget_ - ToVec(body->GetPosition())) / dt));
        }
        if (b->hasRotationTarget_) {
            body->SetAngularVelocity((b->rotationTarget_ * kDegToRad - body->GetAngle()) / dt);
        }
        if (Has(b->constraints_, RigidbodyConstraints2D::FreezePosition)) {
            b2Vec2 v = body->GetLinearVelocity();
            if (Has(b->constraints_, RigidbodyConstraints2D::FreezePositionX)) v.x = 0.0f;
            if (Has(b->constraints_, RigidbodyConstraints2D::FreezePositionY)) v.y = 0.0f;
            body->SetLinearVelocity(v);
        }
    }
}

void PhysicsWorld::AfterStep() {
    for (Rigidbody2D* b : bodies_) {
        b2Body* body = b->body_;
        if (b->hasMoveTarget_ || b->hasRotationTarget_) {
            // A move lasts one step; the body keeps no speed from it.
            if (b->hasMoveTarget_) body->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
            if (b->hasRotationTarget_) body->SetAngularVelocity(0.0f);
            b->hasMoveTarget_ = b->hasRotationTarget_ = false;
        }
        if (Has(b->constraints_, RigidbodyConstraints2D::FreezePosition)) {
            b2Vec2 p = body->GetPosition();
            if (Has(b->constraints_, RigidbodyConstraints2D::FreezePositionX)) p.x = b->lockedPosition_.x;
            if (Has(b->constraints_, RigidbodyConstraints2D::FreezePositionY)) p.y = b->lockedPosition_.y;
            if (!(p == body->GetPosition())) body->SetTransform(p, body->GetAngle());
        }
        Vec2 p = ToVec(body->GetPosition());
        float angle = body->GetAngle();
        if (p == b->writtenPosition_ && angle == b->writtenAngle_) continue;
        b->writtenPosition_ = p;
        b->writtenAngle_ = angle;
        Transform& t = b->transform();
        t.SetPosition({p.x, p.y, t.position().z});
        t.SetRotation(angle * kRadToDeg);
        b->syncedVersion_ = t.version();
    }
}

void PhysicsWorld::Step(float dt) {
    if (!(dt > 0.0f)) return;
    Sync();
    BeforeStep(dt);
    b2_->SetGravity(ToB2(Physics2D::gravity));
    b2_->Step(dt, kVelocityIterations, kPositionIterations);
    AfterStep();
}

void PhysicsWorld::DeliverContacts() { contacts_->Deliver(); }

// ---- queries ----

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask) {
    RaycastHit2D hit;
    Vec2 dir = direction.Normalized();
    if (dir == Vec2{} || !(distance >= 0.0f) || !std::isfinite(origin.x) || !std::isfinite(origin.y)) return hit;
    Sync();
    distance = std::min(distance, kMaxRayLength);

    // A ray that starts inside a collider hits it where it starts.
    std::vector<Collider2D*> inside = OverlapPointAll(origin, layerMask);
    if (!inside.empty()) {
        hit.collider = inside.front();
        hit.rigidbody = hit.collider->hostRigidbody_;
        hit.point = origin;
        hit.normal = -dir;
        return hit;
    }
    if (distance <= 0.0f) return hit;

    struct Closest final : b2RayCastCallback {
        unsigned mask = 0;
        Collider2D* best = nullptr;
        float fraction = 2.0f;
        b2Vec2 point, normal;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
            auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
            if (!c || !InMask(*c, mask)) return -1.0f;
            if (frac < fraction || (frac == fraction && best && c->id_ < best->id_)) {
                best = c;
                fraction = frac;
                point = p;
                normal = n;
            }
            return frac;
        }
    } closest;
    closest.mask = layerMask;
    b2_->RayCast(&closest, ToB2(origin), ToB2(origin + dir * distance));
    if (!closest.best) return hit;
    hit.collider = closest.best;
    hit.rigidbody = closest.best->hostRigidbody_;
    hit.point = ToVec(closest.point);
    hit.normal = ToVec(closest.normal);
    hit.fraction = closest.fraction;
    hit.distance = closest.fraction * distance;
    return hit;
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vec2 point, unsigned layerMask) {
    Sync();
    struct Inside final : b2QueryCallback {
        b2Vec2 p;
        unsigned mask = 0;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* f) override {
            auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
            if (c && InMask(*c, mask) && f->TestPoint(p)) found.push_back(c);
            return true;
        }
    } inside;
    inside.p = ToB2(point);
    inside.mask = layerMask;
    b2AABB box;
    box.lowerBound = inside.p - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = inside.p + b2Vec2(b2_linearSlop, b2_linearSlop);
    b2_->QueryAABB(&inside, box);
    auto& found = inside.found;
    std::sort(found.begin(), found.end(), [](const Collider2D* a, const Collider2D* b) { return a->id_ < b->id_; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

uint64_t PhysicsWorld::StateHash() const {
    uint64_t hash = 14695981039346656037ull;
    for (const Rigidbody2D* b : bodies_) {
        const b2Body* body = b->body_;
        Mix(hash, body->GetPosition().x);
        Mix(hash, body->GetPosition().y);
        Mix(hash, body->GetAngle());
        Mix(hash, body->GetLinearVelocity().x);
        Mix(hash, body->GetLinearVelocity().y);
        Mix(hash, body->GetAngularVelocity());
    }
    return hash;
}

}  // namespace engine
