#include "OutputThread.h"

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

void OutputThread::run() noexcept
{
    std::optional<std::string> failure;
    try {
        while (const auto frame = queue_.pop())
            output_.take(*frame);
    } catch (const std::exception& e) {
        try {
            failure = e.what();
        } catch (const std::bad_alloc&) {
            failure.emplace(); // told as a failure without words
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
