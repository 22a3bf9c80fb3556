/*
 * Carries messages from any thread to handlers on the main thread. Post appends to a list under
 * the mutex; the frame-start hook runs Deliver, which takes the whole list and gives each message
 * to the receivers on the named object. A message that finds no object or no handler is logged and
 * dropped, not kept for a later frame.
 */
#include "engine/messaging/MessageQueue.h"

#include <exception>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/messaging/MessageReceiver.h"

namespace engine {

namespace {

// The first match in the world's object order wins when names repeat. Objects being destroyed or
// inactive in the hierarchy are passed over; null when none is left.
GameObject* FindPersistent(const World& world, const std::string& name) {
    for (const auto& o : world.objects()) {
        if (o->name == name && o->persistent() && !o->isDestroying() && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

}  // namespace

MessageQueue::MessageQueue(World& world)
    : world_(world), hook_(world.AddFrameHook(FramePhase::FrameStart, [this] { Deliver(); })) {}

MessageQueue::~MessageQueue() { world_.RemoveFrameHook(hook_); }

void MessageQueue::Post(std::string object, std::string method, std::string argument) {
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(object), std::move(method), std::move(argument)});
}

std::size_t MessageQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void MessageQueue::Deliver() {
    // Messages posted while these are handled wait for the next frame.
    std::vector<Message> batch;
    {
        std::lock_guard lock(mutex_);
        // The swap keeps the lock short and handlers run without it, so a handler may call Post
        // without deadlocking on the mutex.
        batch.swap(queue_);
    }
    for (const Message& m : batch) DeliverOne(m);
}

void MessageQueue::DeliverOne(const Message& m) {
    GameObject* target = FindPersistent(world_, m.object);
    if (!target) {
        Log::Warning("Message {0}.{1}('{2}') dropped: no such object", m.object, m.method, m.argument);
        return;
    }
    bool taken = false;
    try {
        for (MessageReceiver* receiver : target->GetComponents<MessageReceiver>()) {
            // Receive stands before the "or" on purpose: with taken first, short-circuiting would
            // skip the remaining receivers once one had accepted.
            if (receiver->isActiveAndEnabled()) taken = receiver->Receive(m.method, m.argument) || taken;
        }
    } catch (const std::exception& e) {
        Log::Error("Message {0}.{1}('{2}') failed: {3}", m.object, m.method, m.argument, e.what());
        return;
    }
    if (!taken) Log::Warning("Message {0}.{1}('{2}') dropped: no such method", m.object, m.method, m.argument);
}

}  // namespace engine
