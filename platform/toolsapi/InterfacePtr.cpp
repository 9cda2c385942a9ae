/*
 * Builds and shows the message for a failed Release; if either step throws, stderr gets the
 * finished text, or a fixed one when there is none.
 */
#include "InterfacePtr.h"

#include "Dialogs.h"
#include "FailureText.h"
#include "OutsideText.h"

#include <cstdio>

void InterfaceReleaseFailed(std::exception_ptr failure) noexcept
{
    AnsiString text;
    try {
        text = "Releasing a reference to an add-in object failed: " + PrintableText(FailureText(failure));
        ShowMessage(text);
    } catch (...) {
        std::fprintf(stderr, "%s\n", text.empty() ? "Releasing a reference to an add-in object failed" : text.c_str());
    }
}
