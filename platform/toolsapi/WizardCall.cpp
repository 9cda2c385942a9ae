/*
 * Words the first failure Try kept; FStep is null without one.
 */
#include "WizardCall.h"

#include "FailureText.h"
#include "OutsideText.h"

AnsiString TWizardCall::Account() const
{
    if (!FFailure) return {};
    return AnsiString("its ") + FStep + " failed: " + PrintableText(FailureText(FFailure));
}
