/*
 * The constructor makes all the buffers, which then move between free_ and ready_ under one mutex;
 * whoever holds the pointer owns the buffer meanwhile. A buffer's round is Acquire or TryAcquire,
 * Push, Pop, Release.
 */
#include "engine/media/FrameQueue.h"

namespace engine {

FrameQueue::FrameQueue(size_t capacity) : capacity_(capacity < 1 ? 1 : capacity) {
    for (size_t i = 0; i < capacity_; ++i) free_.push_back(std::make_unique<VideoFrame>());
}

std::unique_ptr<VideoFrame> FrameQueue::TryAcquire() {
    std::lock_guard lock(mutex_);
    if (free_.empty()) return nullptr;
    auto frame = std::move(free_.back());
    free_.pop_back();
    return frame;
}

std::unique_ptr<VideoFrame> FrameQueue::Acquire() {
    std::unique_lock lock(mutex_);
    // Only a Release ends this wait, so the consumer must keep giving buffers back.
    freed_.wait(lock, [this] { return !free_.empty(); });
    auto frame = std::move(free_.back());
    free_.pop_back();
    return frame;
}

void FrameQueue::Push(std::unique_ptr<VideoFrame> frame) {
    {
        std::lock_guard lock(mutex_);
        ready_.push_back(std::move(frame));
    }
    // Notifying after the unlock spares the woken thread a wait for the mutex.
    queued_.notify_one();
}

void FrameQueue::Release(std::unique_ptr<VideoFrame> frame) {
    {
        std::lock_guard lock(mutex_);
        free_.push_back(std::move(frame));
    }
    freed_.notify_one();
}

std::unique_ptr<VideoFrame> FrameQueue::Pop() {
    std::unique_lock lock(mutex_);
    queued_.wait(lock, [this] { return closed_ || !ready_.empty(); });
    // Queued frames come before the end: with two queued at Close, two calls return them and the
    // third gives null.
    if (ready_.empty()) return nullptr;
    auto frame = std::move(ready_.front());
    ready_.pop_front();
    return frame;
}

void FrameQueue::Close() {
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
    }
    // Wakes all waiting consumers, since each must see the end.
    queued_.notify_all();
}

}  // namespace engine
