// The sink behind every message box and shell request of the platform:
// ShowMessage, MessageDlg, ShellExecuteA and the guard's exception boxes all
// end in one replaceable TPromptSink. The desktop sink shows real message
// boxes and opens links through the desktop, telling the user in an error
// box what it could not open; a scripted session or a test installs its own
// and records them instead of blocking.
//
//   TPromptRecorder rec;                 // installed until it goes
//   rec.Answers.push_back(mrYes);        // what MessageDlg will answer
//   ... run code that asks ...
//   EXPECT_EQ(rec.Requests.at(0).Text, "Really?");
#pragma once

#include "Controls.h"
#include "Sets.h"
#include "SysTypes.h"
#include "TypInfo.h"

#include <deque>
#include <vector>

DECLARE_ENUM(TMsgDlgType, mtWarning, mtError, mtInformation, mtConfirmation, mtCustom)
DECLARE_ENUM(TMsgDlgBtn, mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll,
             mbHelp)
DECLARE_SET(TMsgDlgButtons, TMsgDlgBtn)

inline const TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline const TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
inline const TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};

enum class TPromptKind {
    Message,     // ShowMessage
    MessageDlg,  // MessageDlg
    Exception,   // the guard showing an exception that escaped a handler
    Shell,       // ShellExecuteA
};

struct TPromptRequest {
    TPromptKind Kind = TPromptKind::Message;
    AnsiString Text;                   // the message, or the shell's file (the link)
    TMsgDlgType DlgType = mtCustom;    // MessageDlg and Exception
    TMsgDlgButtons Buttons;            // MessageDlg
    int HelpContext = 0;               // MessageDlg
    AnsiString Operation;              // Shell: "" for the default action
    AnsiString Parameters;             // Shell
    AnsiString Directory;              // Shell
    int ShowCmd = 0;                   // Shell
};

class TPromptSink {
public:
    virtual ~TPromptSink();
    // Answers one request: the modal result for MessageDlg (mrOk for a plain
    // message), for Shell a value above 32 on success as ShellExecuteA's.
    virtual int Answer(const TPromptRequest& request) = 0;
};

// The sink in use.
TPromptSink& PromptSink();
// Installs sink (none: the desktop sink again) and returns the one it replaces.
TPromptSink* SetPromptSink(TPromptSink* sink);

// Records every request; MessageDlg gets the queued answers in turn, or
// the first of its buttons' results when the queue is empty; shell requests
// succeed. Installs itself while it lives.
class TPromptRecorder : public TPromptSink {
public:
    TPromptRecorder();
    ~TPromptRecorder() override;
    TPromptRecorder(const TPromptRecorder&) = delete;
    TPromptRecorder& operator=(const TPromptRecorder&) = delete;

    int Answer(const TPromptRequest& request) override;

    std::vector<TPromptRequest> Requests;
    std::deque<TModalResult> Answers;

private:
    TPromptSink* FPrevious;
};

// The modal result that answering with button gives.
TModalResult ModalResultOf(TMsgDlgBtn button);
