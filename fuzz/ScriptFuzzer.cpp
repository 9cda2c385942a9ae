// Scripts of any bytes, read as a scripted session reads them: the parser
// must give one command per line that is not blank or a comment, each well
// formed or carrying its fault; the error line of any fault must be one
// printable line; every argument typed must give a keyboard's keys or be
// refused as not UTF-8; every menu path must split into its captions.
// Anything else (a crash, another exception, a broken promise) is a finding.
#include "OutsideText.h"
#include "ScriptMenuPath.h"
#include "ScriptParser.h"
#include "ScriptTyping.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void Finding(const char* what, std::string_view detail = {})
{
    std::fprintf(stderr, "script_fuzzer: %s %s\n", what, PrintableText(detail, 200).c_str());
    std::abort();
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

void CheckPrintable(std::string_view line)
{
    for (const char c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) Finding("an error line holds a control character:", line);
    if (line.size() > 2 * OutsideTextLimit) Finding("an error line is not cut:", line);
}

void CheckCommand(const TScriptCommand& command, int lines)
{
    if (command.Line < 1 || command.Line > lines) Finding("a command's line is out of range:", command.Verb);
    if (!command.Fault.empty()) {
        CheckPrintable(ScriptErrorLine(command.Line, command.Fault));
        return;
    }
    const TScriptSyntax* syntax = FindScriptSyntax(command.Verb);
    if (!syntax) Finding("an unknown verb was taken:", command.Verb);
    const int args = int(command.Args.size());
    if (args < syntax->Words + (syntax->Rest ? 1 : 0) || args > syntax->Words + syntax->OptionalWords + (syntax->Rest ? 1 : 0))
        Finding("a command has a wrong number of arguments:", command.Verb);
    for (const AnsiString& arg : command.Args) {
        if (arg.empty() || IsBlank(arg.front()) || IsBlank(arg.back())) Finding("an argument is empty or untrimmed:", arg);
        if (arg.find('\n') != AnsiString::npos) Finding("an argument runs over a line:", arg);
    }
}

void CheckTyping(std::string_view text)
{
    try {
        for (const TTypedKey& key : TypedKeys(text))
            if (key.Key == 0 || key.Text.isEmpty()) Finding("a character gave no key:", AnsiString(text));
    } catch (const EScriptError&) {
        // not UTF-8
    }
}

void CheckMenuPath(std::string_view path)
{
    std::size_t separators = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '\\' && i + 1 < path.size() && (path[i + 1] == '/' || path[i + 1] == '\\')) ++i;
        else if (path[i] == '/') ++separators;
    }
    if (SplitMenuPath(path).size() != separators + 1) Finding("a menu path split wrongly:", AnsiString(path));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    int lines = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || i + 1 == text.size()) ++lines;
    try {
        for (const TScriptCommand& command : ParseScript(text)) {
            CheckCommand(command, lines);
            for (const AnsiString& arg : command.Args) {
                CheckTyping(arg);
                CheckMenuPath(arg);
            }
        }
    } catch (const Exception& e) {
        Finding("the parser raised", e.Message());
    }
    return 0;
}
