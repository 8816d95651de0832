#include "OutputThread.h"

#include <cassert>
#include <exception>
#include <new>

namespace stukniecia {

OutputThread::OutputThread(ExportOutput& output) : output_(output), thread_([this] { run(); }) {}

OutputThread::~OutputThread()
{
    queue_.abandon();
    if (thread_.joinable())
        thread_.join();
}

bool OutputThread::push(RunFrame frame)
{
    return queue_.push(std::move(frame));
}

void OutputThread::close()
{
    queue_.close();
}

void OutputThread::abandon()
{
    queue_.abandon();
}

bool OutputThread::waitFor(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex_);
    if (!ended_.wait_for(lock, timeout, [this] { return done_; }))
        return false;
    lock.unlock();
    if (thread_.joinable())
        thread_.join();
    return true;
}

std::optional<std::string> OutputThread::takeFailure()
{
    assert(!thread_.joinable() && "only once the thread has ended");
    return std::move(failure_);
}

// Out of memory, even the words of an error may not be had: the output's
// own sentence for that was written ahead and is moved, not copied.
void OutputThread::run() noexcept
{
    std::optional<std::string> failure;
    try {
        while (const auto frame = queue_.pop())
            output_.take(*frame);
    } catch (const std::bad_alloc&) {
        failure.emplace(output_.takeMemoryFailure());
    } catch (const std::exception& e) {
        try {
            failure.emplace(e.what());
        } catch (const std::bad_alloc&) {
            failure.emplace(output_.takeMemoryFailure());
        }
    }
    if (failure)
        queue_.abandon(); // the producer's next push is refused
    std::lock_guard lock(mutex_);
    failure_ = std::move(failure);
    done_ = true;
    ended_.notify_all();
}

} // namespace stukniecia
