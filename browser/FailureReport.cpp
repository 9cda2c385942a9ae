/*
 * Latches one failure's text; Show resets the latch before its modal box, so a Note meanwhile is
 * kept.
 */
#include "FailureReport.h"

#include "Dialogs.h"
#include "FailureText.h"

#include <utility>

void TFailureReport::Note() noexcept
{
    if (FFailed) return;
    FFailed = true;
    FText = CurrentFailureMessage();
}

void TFailureReport::Show()
{
    if (!FFailed) return;
    FFailed = false;
    const AnsiString text = std::exchange(FText, {});
    ShowMessage(text);
}
