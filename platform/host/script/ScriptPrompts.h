// The prompt sink of a scripted session: message boxes are not shown but
// written as lines, and answered with their default button; links are
// written, not opened. Their texts are made printable (OutsideText.h): a
// message of several lines is written as one.
//
//   message: TEXT              ShowMessage, the guard's exception boxes
//   message: mtError: TEXT     MessageDlg, with the dialog type's name
//   open: URL                  ShellExecuteA
#pragma once

#include "Prompts.h"
#include "ScriptOutput.h"

class TScriptPromptSink : public TPromptSink {
public:
    // Installs itself while it lives.
    explicit TScriptPromptSink(TScriptOutput& output);
    ~TScriptPromptSink() override;
    TScriptPromptSink(const TScriptPromptSink&) = delete;
    TScriptPromptSink& operator=(const TScriptPromptSink&) = delete;

    int Answer(const TPromptRequest& request) override;

private:
    TScriptOutput& FOutput;
    TPromptSink* FPrevious;
};

// The button a message box of these buttons answers Enter with: OK, else
// Yes, else Retry, else the first one there is.
TMsgDlgBtn DefaultButton(TMsgDlgButtons buttons);
