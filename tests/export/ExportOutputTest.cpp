/*
 * Checks what failureOf makes of an exception thrown while an output works. Each FailureCase holds
 * a function that throws or does nothing and the sentence expected, nullopt for no failure.
 * FailingOutput runs that function from take, which the test calls through failureOf.
 */
#include "export/ExportOutput.h"
#include "failure/Failure.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <new>
#include <optional>
#include <ostream>
#include <string>

namespace stukniecia {
namespace {

// An output whose every picture ends in `fail`.
class FailingOutput : public ExportOutput {
public:
    // The base gets this sentence before anything fails; the bad_alloc case expects it back word
    // for word.
    explicit FailingOutput(std::function<void()> fail)
        : ExportOutput("Nie zapisano filmu x.mp4: brak pamięci."), fail_(std::move(fail)) {}

    std::int64_t total() const override { return 1; }
    std::int64_t done() const override { return 0; }
    void take(const RunFrame&) override { fail_(); }
    void finish() override {}
    std::string whatIsKept() const override { return {}; }

private:
    std::function<void()> fail_;
};

struct FailureCase {
    const char* name;
    std::function<void()> fail;
    std::optional<std::string> told;
};

// Shows a case by its name in GoogleTest's messages.
void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class OutputFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(OutputFailure, IsWhatTheUserIsTold)
{
    FailingOutput output(GetParam().fail);
    // The call is passed as a lambda so that the exception is thrown inside failureOf; thrown
    // while evaluating an argument, it would escape into the test.
    EXPECT_EQ(failureOf(output, [&] { output.take(RunFrame{}); }), GetParam().told);
}

// Out of memory there is no allocating the words: the sentence written
// ahead names what failed.
INSTANTIATE_TEST_SUITE_P(
    Kinds, OutputFailure,
    ::testing::Values(
        FailureCase{"None", [] {}, std::nullopt},
        FailureCase{"TheOutputsSentence", [] { throw Failure("Nie zapisano filmu x.mp4: brak miejsca na dysku."); },
                    "Nie zapisano filmu x.mp4: brak miejsca na dysku."},
        FailureCase{"OutOfMemoryNamesWhatFailed", [] { throw std::bad_alloc(); },
                    "Nie zapisano filmu x.mp4: brak pamięci."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace stukniecia
