// Message boxes. Both are modal and go through the prompt sink (Prompts.h).
#pragma once

#include "Controls.h"
#include "Prompts.h"

// A box with text and an OK button.
void ShowMessage(const AnsiString& text);
// A box of the given type with the given buttons; returns the modal result
// of the button chosen (mrCancel when the box is closed otherwise).
TModalResult MessageDlg(const AnsiString& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);
