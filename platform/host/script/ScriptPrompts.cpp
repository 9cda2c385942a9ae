/*
 * Stands in for message boxes while a script runs: each prompt becomes one output line and gets an
 * immediate answer, so no box waits for a person.
 */
#include "ScriptPrompts.h"

#include "OutsideText.h"

TScriptPromptSink::TScriptPromptSink(TScriptOutput& output) : FOutput(output), FPrevious(SetPromptSink(this)) {}

// Puts back the sink found at construction, so nested sinks must end in reverse order of their
// creation.
TScriptPromptSink::~TScriptPromptSink() { SetPromptSink(FPrevious); }

TMsgDlgBtn DefaultButton(TMsgDlgButtons buttons)
{
    for (const TMsgDlgBtn preferred : {mbOK, mbYes, mbRetry})
        if (buttons.Contains(preferred)) return preferred;
    // Without a preferred button, the lowest one in enum order wins; an empty set falls through to
    // mbOK.
    for (int b = int(mbYes); b <= int(mbHelp); ++b)
        if (buttons.Contains(TMsgDlgBtn(b))) return TMsgDlgBtn(b);
    return mbOK;
}

int TScriptPromptSink::Answer(const TPromptRequest& request)
{
    switch (request.Kind) {
    case TPromptKind::Message:
    case TPromptKind::Exception:
        FOutput.Line("message: " + PrintableText(request.Text));
        return int(mrOk);
    case TPromptKind::MessageDlg:
        FOutput.Line("message: " + GetEnumName(TypeInfo<TMsgDlgType>(), int(request.DlgType)) + ": " +
                     PrintableText(request.Text));
        return int(ModalResultOf(DefaultButton(request.Buttons)));
    case TPromptKind::Shell:
        FOutput.Line("open: " + PrintableText(request.Text));
        return 42;
    }
    return int(mrOk);
}
