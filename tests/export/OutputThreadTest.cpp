/*
 * Checks how a failure thrown inside an output comes back to the code that feeds it. The tests
 * hand an output to an OutputThread, push pictures, close, wait for the end and then take the
 * failure. The output's own count of pictures taken tells how far it got.
 */
#include "ExportError.h"
#include "OutputThread.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

namespace stukniecia {
namespace {

// An output that takes `good` pictures, then fails with `failure`.
template <class Failure>
class FailingOutput : public ExportOutput {
public:
    FailingOutput(int good, Failure failure)
        : ExportOutput("Nie zapisano filmu x.mp4: brak pamięci."), good_(good), failure_(std::move(failure)) {}

    std::int64_t total() const override { return 10; }
    std::int64_t done() const override { return taken_; }
    void take(const RunFrame&) override
    {
        // Thrown before the count goes up: with good_ at 3 the fourth picture throws and done()
        // stays at 3.
        if (taken_ == good_)
            throw failure_;
        ++taken_;
    }
    void finish() override {}

private:
    int good_;
    Failure failure_;
    int taken_ = 0;
};

template <class Failure>
std::optional<std::string> failureAfterPushes(Failure failure)
{
    // Declared before the thread, so it is destroyed after it.
    FailingOutput<Failure> output(3, std::move(failure));
    OutputThread thread(output);
    int pushed = 0;
    // How many pushes get in before the refusal is not fixed, so only an upper bound is checked;
    // 100 also ends the loop if push never refuses.
    while (pushed < 100 && thread.push(RunFrame{}))
        ++pushed;
    EXPECT_LT(pushed, 100) << "a failed output refuses what comes after";
    thread.close();
    EXPECT_TRUE(thread.waitFor(std::chrono::seconds(10)));
    EXPECT_EQ(output.done(), 3);
    return thread.takeFailure();
}

TEST(OutputThreadFailure, IsTheOutputsSentence)
{
    EXPECT_EQ(failureAfterPushes(ExportError("Nie zapisano filmu x.mp4: brak miejsca na dysku.")),
              "Nie zapisano filmu x.mp4: brak miejsca na dysku.");
}

// Out of memory there is no allocating the words: the sentence written
// ahead names what failed.
TEST(OutputThreadFailure, OutOfMemoryNamesWhatFailed)
{
    EXPECT_EQ(failureAfterPushes(std::bad_alloc()), "Nie zapisano filmu x.mp4: brak pamięci.");
}

TEST(OutputThread, TakesEveryPictureQueuedBeforeTheClose)
{
    // A limit of 1000 is far past the 20 pictures pushed, so the failure is not reached.
    FailingOutput<std::runtime_error> output(1000, std::runtime_error("never"));
    OutputThread thread(output);
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(thread.push(RunFrame{}));
    thread.close();
    ASSERT_TRUE(thread.waitFor(std::chrono::seconds(10)));
    EXPECT_EQ(output.done(), 20);
    EXPECT_EQ(thread.takeFailure(), std::nullopt);
}

} // namespace
} // namespace stukniecia
