// The physics world's side of colliders: finding each one's body, noticing moves and reshapes,
// and turning shape pieces into fixtures.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

using namespace b2convert;

namespace {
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

// How far the collider's transform has changed: counted from its body's, so that the body's own
// moves do not count, or absolutely for a static collider.
uint64_t MoveCount(const Collider2D& c, const Rigidbody2D* host) {
    uint64_t version = c.transform().version();
    return host ? version - host->transform().version() : version;
}
}  // namespace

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
    // A collider that moved may have been re-parented onto another body, or off its own.
    if (c.seenGeneration_ != generation_ || MoveCount(c, c.hostRigidbody_) != c.seenVersion_) {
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
    Rigidbody2D* host = c.hostRigidbody_;
    uint64_t moves = MoveCount(c, host);
    if (host) {
        if (rebuild || moves != c.seenVersion_ || host->movedByCode_) {
            c.seenVersion_ = moves;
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
    } else if (rebuild || moves != c.seenVersion_) {
        c.seenVersion_ = moves;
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
        // Made weightless, then given its density: Box2D weighs the whole body again for every
        // fixture made with one, which a long line would pay for squared. The mass is settled
        // once, after all the colliders (Rigidbody2D::ApplyMass).
        def.density = 0.0f;
        b2Fixture* fixture = c.host_->CreateFixture(&def);
        fixture->SetDensity(c.density_ * part.weight);
        c.fixtures_.push_back(fixture);
    }
}


}  // namespace engine
