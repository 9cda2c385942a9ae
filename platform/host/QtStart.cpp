#include "QtStart.h"

#include "OutsideText.h"
#include "QtApplication.h"

#include <QApplication>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

const char* const HeadlessHint =
    "to run without a display, give a script (ide5 --script FILE draws offscreen) or a platform (-platform offscreen)";

namespace {

// Qt's notes while it starts, formatted as Qt would print them.
QStringList& HeldNotes()
{
    static QStringList notes;
    return notes;
}

void HoldNote(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        HeldNotes().append(qFormatLogMessage(type, context, message));
        return;
    }
    // Qt's reasons: its notes say why each platform it tried failed (it
    // cannot connect to the display), the fatal message only that all did.
    QStringList reasons;
    for (const QString& note : HeldNotes()) reasons.append(note.section('\n', 0, 0));
    if (reasons.isEmpty()) reasons.append(message.section('\n', 0, 0));
    const std::string text = reasons.join("; ").toStdString();
    std::fprintf(stderr, "ide5: Qt cannot start (%s); %s\n", PrintableText(text).c_str(), HeadlessHint);
    std::fflush(stderr);
    std::_Exit(2);
}

} // namespace

TQtStart::TQtStart(const std::vector<std::string>& qtArguments)
{
    FArguments.push_back("ide5");
    FArguments.insert(FArguments.end(), qtArguments.begin(), qtArguments.end());
    for (std::string& argument : FArguments) FArgv.push_back(argument.data());
    FArgc = int(FArgv.size());
    FArgv.push_back(nullptr);
    const QtMessageHandler previous = qInstallMessageHandler(HoldNote);
    FApplication = MakeQtApplication(FArgc, FArgv.data());
    qInstallMessageHandler(previous);
    for (const QString& note : HeldNotes()) std::fprintf(stderr, "%s\n", note.toLocal8Bit().constData());
    HeldNotes().clear();
}

TQtStart::~TQtStart() = default;
