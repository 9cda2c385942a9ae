/*
 * Packs the text and options of a message box into a prompt request and passes it to the prompt
 * sink, whose answer MessageDlg returns as modal result.
 */
#include "Dialogs.h"

void ShowMessage(const AnsiString& text)
{
    TPromptRequest request;
    request.Kind = TPromptKind::Message;
    request.Text = text;
    PromptSink().Answer(request);
}

TModalResult MessageDlg(const AnsiString& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext)
{
    TPromptRequest request;
    request.Kind = TPromptKind::MessageDlg;
    request.Text = text;
    request.DlgType = type;
    request.Buttons = buttons;
    request.HelpContext = helpContext;
    return TModalResult(PromptSink().Answer(request));
}
