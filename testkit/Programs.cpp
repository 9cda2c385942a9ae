/*
 * Runs a child process to its end, collecting exit code and output, and cuts text into lines or
 * colon-separated names.
 */
#include "Programs.h"

#include <QProcess>

TRun RunProgram(const QString& program, const QStringList& args, const std::string& input,
                const QProcessEnvironment& environment, int seconds)
{
    QProcess process;
    QProcessEnvironment all = QProcessEnvironment::systemEnvironment();
    // On a clash the caller's value replaces the inherited one.
    all.insert(environment);
    process.setProcessEnvironment(all);
    process.start(program, args);
    if (!process.waitForStarted()) return {-1, {}, "cannot start " + program.toStdString()};
    process.write(input.data(), qint64(input.size()));
    // Sends end of file, without which a child reading all its input would wait until the timeout.
    process.closeWriteChannel();
    const bool finished = process.waitForFinished(seconds * 1000);
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    // After a kill the exit is -1, but what was printed before it is still returned.
    return {finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // With no further break, end is npos and the count takes the rest: "a\n\nb" gives "a", ""
        // and "b".
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

QStringList SplitNames(const char* names)
{
    QStringList list = QString::fromUtf8(names).split(':');
    list.removeAll(QString());
    return list;
}
