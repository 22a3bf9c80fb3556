#pragma once
// A bounded hand-over of frames from the main thread to an encoder thread. A fixed number of frame
// buffers circulate: the producer takes a free one, fills it and queues it; the consumer takes
// queued ones in order and gives them back. When every buffer is in use the producer either skips
// the frame (TryAcquire gives nothing) or waits for one (Acquire), so memory stays bounded.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/media/VideoFrame.h"

namespace engine {

class FrameQueue {
public:
    explicit FrameQueue(size_t capacity);

    // A free buffer, or null when all are in use.
    std::unique_ptr<VideoFrame> TryAcquire();
    // A free buffer, waiting until the consumer gives one back.
    std::unique_ptr<VideoFrame> Acquire();
    // Hands a filled buffer to the consumer.
    void Push(std::unique_ptr<VideoFrame> frame);
    // Gives an unused buffer back without queueing it.
    void Release(std::unique_ptr<VideoFrame> frame);
    // The next queued frame, waiting for one; null once Close was called and the queue is empty.
    std::unique_ptr<VideoFrame> Pop();
    // No more frames will come: Pop returns what is queued, then null.
    void Close();

    size_t capacity() const { return capacity_; }

private:
    const size_t capacity_;
    std::mutex mutex_;
    std::condition_variable queued_;
    std::condition_variable freed_;
    std::vector<std::unique_ptr<VideoFrame>> free_;
    std::deque<std::unique_ptr<VideoFrame>> ready_;
    bool closed_ = false;
};

}  // namespace engine
