/*
 * Splits text at newlines, passing each piece, even an empty one, to FEcho when set and to FLines.
 */
#include "ScriptOutput.h"

void TScriptOutput::Line(std::string_view text)
{
    for (;;) {
        const std::size_t end = text.find('\n');
        AnsiString line(text.substr(0, end));
        if (FEcho) FEcho(line);
        FLines.push_back(std::move(line));
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + 1);
    }
}
