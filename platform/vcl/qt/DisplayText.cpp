#include "DisplayText.h"

QString DisplayText(std::string_view text)
{
    // No UTF-8 sequence is longer than four bytes and each gives at most two
    // UTF-16 units, so this many bytes always decode to more than the limit:
    // a sequence broken by the byte cut lands beyond it and goes too. Nothing
    // past them is looked at, not even for the end of the line.
    constexpr std::size_t MaxBytes = std::size_t(MaxDisplayLength) * 4;
    const std::string_view window = text.substr(0, MaxBytes);
    const std::size_t lineEnd = window.find_first_of("\r\n");
    const std::string_view head = window.substr(0, lineEnd);
    bool cut = head.size() < text.size();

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
