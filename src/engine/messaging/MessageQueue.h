#pragma once
// Messages from outside the game to persistent objects by name: posted from anywhere, delivered on
// the main thread at the start of the next frame, in posting order.

#include <mutex>
#include <string>
#include <vector>

namespace engine {

class World;

class MessageQueue {
public:
    struct Message {
        std::string object;
        std::string method;
        std::string argument;
    };

    // Delivers from a frame-start hook of `world`, which must outlive the queue.
    explicit MessageQueue(World& world);
    ~MessageQueue();
    MessageQueue(const MessageQueue&) = delete;
    MessageQueue& operator=(const MessageQueue&) = delete;

    // Safe from any thread: on a phone the other side posts from its own threads.
    void Post(std::string object, std::string method, std::string argument = "");
    std::size_t Pending() const;

private:
    void Deliver();
    void DeliverOne(const Message& message);

    World& world_;
    int hook_;
    mutable std::mutex mutex_;
    std::vector<Message> queue_;
};

}  // namespace engine
