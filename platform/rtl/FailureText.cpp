#include "FailureText.h"

#include "SysUtils.h"

AnsiString FailureText(const std::exception_ptr& failure) noexcept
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

AnsiString CurrentFailureText() noexcept { return FailureText(std::current_exception()); }
