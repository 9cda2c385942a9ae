// What a report says of a caught failure, and what a message box shows for
// it, for every kind that is thrown.
#include "FailureText.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Throws one value of each kind and checks two descriptions of it: FailureText gives the wording
// for a report, CurrentFailureMessage and FailureMessage give the text for a message box. The
// first test turns each thrower into an exception_ptr through Caught. The second reads the text
// inside the handler through CaughtText, then throws again and reads it from a pointer kept after
// the handler has ended. The two wordings differ: "disk full" from a std::exception reaches the
// report, while the box gets UnexpectedFailureText for such a type, and an empty Exception message
// stays empty only in the box.
std::exception_ptr Caught(const std::function<void()>& thrower)
{
    try {
        thrower();
    } catch (...) {
        // current_exception gives a pointer only while a handler is active; the pointer then keeps
        // the exception alive after this function returns.
        return std::current_exception();
    }
    return {};
}

struct TOwnFailure {};

TEST(FailureText, SaysWhatEachKindOfFailureSays)
{
    const struct {
        const char* Case;
        std::function<void()> Thrower;
        const char* Text;
    } cases[] = {
        {"Exception", [] { throw Exception("The stream is closed"); }, "The stream is closed"},
        {"derived Exception", [] { throw EConvertError("'x' is not a number"); }, "'x' is not a number"},
        {"Exception without text", [] { throw Exception(""); }, "an exception without a message"},
        {"std::exception", [] { throw std::runtime_error("disk full"); }, "disk full"},
        {"std::bad_alloc", [] { throw std::bad_alloc(); }, "std::bad_alloc"},
        {"std::exception without text", [] { throw std::runtime_error(""); }, "an exception without a message"},
        {"a type of its own", [] { throw TOwnFailure{}; }, "an exception of an unknown type"},
        {"an int", [] { throw 42; }, "an exception of an unknown type"},
    };
    for (const auto& c : cases) {
        const std::exception_ptr failure = Caught(c.Thrower);
        // Caught returns a null pointer when nothing was thrown, so this stops the test before
        // FailureText is asked about no failure.
        ASSERT_TRUE(failure) << c.Case;
        EXPECT_EQ(FailureText(failure), c.Text) << c.Case;
    }
}

struct TThrowCase {
    const char* Name;
    std::function<void()> Throw;
    AnsiString Expected;
};

AnsiString CaughtText(const std::function<void()>& f)
{
    try {
        f();
    } catch (...) {
        return CurrentFailureMessage();
    }
    // Equal to none of the expected texts, so a thrower that returns normally fails its row, even
    // the row that expects an empty text.
    return "(nothing thrown)";
}

TEST(FailureMessage, ByWhatWasThrown)
{
    const std::vector<TThrowCase> cases = {
        {"Exception", [] { throw Exception("Cannot read Caption"); }, "Cannot read Caption"},
        {"Exception subclass", [] { throw EConvertError("'x' is not a number"); }, "'x' is not a number"},
        {"EAbort keeps its message", [] { throw EAbort("stopped"); }, "stopped"},
        {"Exception with an empty message", [] { throw Exception(""); }, ""},
        {"std::exception", [] { throw std::runtime_error("vector::_M_range_check"); }, UnexpectedFailureText},
        {"std::bad_alloc", [] { throw std::bad_alloc(); }, UnexpectedFailureText},
        {"int", [] { throw 42; }, UnexpectedFailureText},
        {"string literal", [] { throw "text"; }, UnexpectedFailureText},
        {"std::string", [] { throw std::string("text"); }, UnexpectedFailureText},
    };
    for (const TThrowCase& c : cases) {
        EXPECT_EQ(CaughtText(c.Throw), c.Expected) << c.Name;
        std::exception_ptr kept;
        try {
            c.Throw();
        } catch (...) {
            kept = std::current_exception();
        }
        EXPECT_EQ(FailureMessage(kept), c.Expected) << c.Name << ", kept for later";
    }
}

TEST(FailureMessage, NoFailureHasNoText) { EXPECT_EQ(FailureMessage(nullptr), ""); }

} // namespace
