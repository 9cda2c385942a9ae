#include "DisplayText.h"

QString DisplayText(std::string_view text)
{
    const std::size_t lineEnd = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, lineEnd);
    bool cut = lineEnd != std::string_view::npos;

    // No UTF-8 sequence is longer than four bytes and each gives at most two
    // UTF-16 units, so this many bytes always decode to more than the limit:
    // a sequence broken by the byte cut lands beyond it and goes too.
    constexpr std::size_t MaxBytes = std::size_t(MaxDisplayLength) * 4;
    const std::string_view head = line.substr(0, MaxBytes);
    cut = cut || head.size() < line.size();

    QString shown = QString::fromUtf8(head.data(), qsizetype(head.size()));
    if (shown.size() > MaxDisplayLength) {
        qsizetype end = MaxDisplayLength;
        if (shown.at(end - 1).isHighSurrogate()) --end;  // keep a pair whole
        shown.truncate(end);
        cut = true;
    }
    shown.replace(QChar(u'\0'), QChar(DisplayNul));
    if (cut) shown.append(QChar(DisplayEllipsis));
    return shown;
}
