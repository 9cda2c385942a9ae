#include "FailureText.h"

#include "SysUtils.h"

namespace {
constexpr const char* UnknownKindText = "an exception of an unknown type";
constexpr const char* NoTextText = "an exception without a message";
} // namespace

AnsiString FailureText(std::exception_ptr failure) noexcept
{
    try {
        try {
            std::rethrow_exception(failure);
        } catch (const Exception& e) {
            return e.Message().empty() ? AnsiString(NoTextText) : e.Message();
        } catch (const std::exception& e) {
            const char* what = e.what();
            return what && *what ? AnsiString(what) : AnsiString(NoTextText);
        } catch (...) {
            return UnknownKindText;
        }
    } catch (...) {
        // Copying the text failed: no memory is left for any text.
        return {};
    }
}

AnsiString FailureMessage(const std::exception_ptr& failure) noexcept
{
    if (!failure) return {};
    try {
        try {
            std::rethrow_exception(failure);
        } catch (const Exception& e) {
            return e.Message();
        } catch (...) {
            return UnexpectedFailureText;
        }
    } catch (...) {
        // Copying the message ran out of memory: the generic text needs none.
        return {};
    }
}

AnsiString CurrentFailureMessage() noexcept { return FailureMessage(std::current_exception()); }
