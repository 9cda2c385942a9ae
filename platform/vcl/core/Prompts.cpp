/*
 * Prompt requests are answered by whichever TPromptSink CurrentSink points at. The desktop sink
 * turns a message request into a modal QMessageBox and a shell request into a QDesktopServices
 * call, while TPromptRecorder stores the request and replies at once from its queue or with a
 * default. Both turn buttons into results through ModalResultOf. Sinks are swapped by raw pointer,
 * without ownership, so a sink must stay alive as long as it is installed.
 */
#include "Prompts.h"

#include "Forms.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QUrl>

#include <array>

namespace {

QString BoxTitle(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return "Warning";
    case mtError: return "Error";
    case mtInformation: return "Information";
    case mtConfirmation: return "Confirm";
    default: break;
    }
    const AnsiString& title = Application->Title();
    return title.empty() ? QCoreApplication::applicationName() : QString::fromStdString(title);
}

QMessageBox::Icon BoxIcon(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return QMessageBox::Warning;
    case mtError: return QMessageBox::Critical;
    case mtInformation: return QMessageBox::Information;
    case mtConfirmation: return QMessageBox::Question;
    default: return QMessageBox::NoIcon;
    }
}

// mbAll and mbYesToAll share Qt's YesToAll, so order matters when the reply is mapped back: the
// first entry that the request contains wins, and a request with both buttons yields mrAll.
constexpr std::array<std::pair<TMsgDlgBtn, QMessageBox::StandardButton>, 11> BoxButtons{{
    {mbYes, QMessageBox::Yes},
    {mbNo, QMessageBox::No},
    {mbOK, QMessageBox::Ok},
    {mbCancel, QMessageBox::Cancel},
    {mbAbort, QMessageBox::Abort},
    {mbRetry, QMessageBox::Retry},
    {mbIgnore, QMessageBox::Ignore},
    {mbAll, QMessageBox::YesToAll},
    {mbNoToAll, QMessageBox::NoToAll},
    {mbYesToAll, QMessageBox::YesToAll},
    {mbHelp, QMessageBox::Help},
}};

constexpr int NoAssociation = 31, NotFound = 2, Success = 42;

int OpenWithDesktop(const TPromptRequest& request)
{
    if (!request.Operation.empty() && request.Operation != "open") return NoAssociation;
    QString target = QString::fromStdString(request.Text);
    QUrl url(target);
    // C:/a.txt parses with the scheme c, length 1, and a bare file name with none, so both count
    // as paths; mailto has length 6 and goes to the desktop as a URL.
    if (url.scheme().size() <= 1) {  // a path (a one-letter scheme is a drive)
        QFileInfo file(target);
        if (file.isRelative() && !request.Directory.empty())
            file = QFileInfo(QDir(QString::fromStdString(request.Directory)), target);
        if (!file.exists()) return NotFound;
        url = QUrl::fromLocalFile(file.absoluteFilePath());
    }
    return QDesktopServices::openUrl(url) ? Success : NoAssociation;
}

TPromptRequest FailureBox(const TPromptRequest& shell, int result)
{
    TPromptRequest box;
    box.Kind = TPromptKind::Message;
    box.DlgType = mtError;
    box.Text = result == NotFound ? "Cannot open " + shell.Text + ": there is no such file."
                                  : "Cannot open " + shell.Text + ": the desktop has no program for it.";
    return box;
}

// The sink that shows real boxes and asks the desktop to open links.
class TDesktopPromptSink final : public TPromptSink {
public:
    int Answer(const TPromptRequest& request) override
    {
        if (request.Kind == TPromptKind::Shell) {
            // What the desktop cannot open, the user hears of (Qt tells
            // only the standard error).
            const int result = OpenWithDesktop(request);
            // The failure box is a Message request, so this nested call cannot enter the Shell
            // branch again and the recursion stops after one level. Its reply is dropped; the
            // caller still gets the shell result.
            if (result <= 32) Answer(FailureBox(request, result));
            return result;
        }
        Application->Initialize();
        QMessageBox box(BoxIcon(request.DlgType), BoxTitle(request.DlgType), QString::fromStdString(request.Text));
        if (request.Kind == TPromptKind::MessageDlg) {
            QMessageBox::StandardButtons buttons;
            for (const auto& [b, q] : BoxButtons)
                if (request.Buttons.Contains(b)) buttons |= q;
            box.setStandardButtons(buttons ? buttons : QMessageBox::Ok);
        } else {
            box.setStandardButtons(QMessageBox::Ok);
        }
        const auto chosen = QMessageBox::StandardButton(box.exec());
        // The reply is mapped back only to a button the request asked for. A request without
        // buttons finds no match here and reaches the last line, which gives mrOk for the OK
        // button it was shown with.
        for (const auto& [b, q] : BoxButtons)
            if (q == chosen && request.Buttons.Contains(b)) return ModalResultOf(b);
        return chosen == QMessageBox::Ok ? mrOk : mrCancel;
    }
};

TDesktopPromptSink DesktopSink;
TPromptSink* CurrentSink = &DesktopSink;

} // namespace

TPromptSink::~TPromptSink() = default;

TPromptSink& PromptSink() { return *CurrentSink; }

TPromptSink* SetPromptSink(TPromptSink* sink)
{
    TPromptSink* previous = CurrentSink;
    // Null selects the desktop sink, so CurrentSink is never null and PromptSink can dereference
    // it.
    CurrentSink = sink ? sink : &DesktopSink;
    return previous;
}

TModalResult ModalResultOf(TMsgDlgBtn button)
{
    switch (button) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbOK: return mrOk;
    case mbCancel: return mrCancel;
    case mbAbort: return mrAbort;
    case mbRetry: return mrRetry;
    case mbIgnore: return mrIgnore;
    case mbAll: return mrAll;
    case mbNoToAll: return mrNoToAll;
    case mbYesToAll: return mrYesToAll;
    default: return mrNone;
    }
}

TPromptRecorder::TPromptRecorder() : FPrevious(SetPromptSink(this)) {}

// Puts back the sink found at construction without checking that this recorder is still the
// current one, so nested recorders must go in reverse order.
TPromptRecorder::~TPromptRecorder() { SetPromptSink(FPrevious); }

int TPromptRecorder::Answer(const TPromptRequest& request)
{
    Requests.push_back(request);
    switch (request.Kind) {
    case TPromptKind::Shell: return 42;
    case TPromptKind::MessageDlg:
        if (!Answers.empty()) {
            const TModalResult answer = Answers.front();
            Answers.pop_front();
            return answer;
        }
        // Walks the enum in its declared order, not the order the caller listed the buttons:
        // mbOKCancel gives mrOk because mbOK is declared before mbCancel.
        for (int b = mbYes; b <= mbHelp; ++b)
            if (request.Buttons.Contains(TMsgDlgBtn(b))) return ModalResultOf(TMsgDlgBtn(b));
        return mrOk;
    default: return mrOk;
    }
}
