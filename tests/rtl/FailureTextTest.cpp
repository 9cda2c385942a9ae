// What a report says of a caught failure, for every kind that is thrown.
#include "FailureText.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

namespace {

std::exception_ptr Caught(const std::function<void()>& thrower)
{
    try {
        thrower();
    } catch (...) {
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
        ASSERT_TRUE(failure) << c.Case;
        EXPECT_EQ(FailureText(failure), c.Text) << c.Case;
    }
}

} // namespace
