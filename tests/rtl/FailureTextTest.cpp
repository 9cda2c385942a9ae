// The text shown for a caught failure, by what was thrown.
#include "FailureText.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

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
        return CurrentFailureText();
    }
    return "(nothing thrown)";
}

TEST(FailureText, ByWhatWasThrown)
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
        EXPECT_EQ(FailureText(kept), c.Expected) << c.Name << ", kept for later";
    }
}

TEST(FailureText, NoFailureHasNoText) { EXPECT_EQ(FailureText(nullptr), ""); }

}  // namespace
