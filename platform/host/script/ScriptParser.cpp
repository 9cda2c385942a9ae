/*
 * Cuts a script into lines and each line into a command, using a fixed table that gives every verb
 * its argument form. A line loses its comment and outer blanks first, then its verb picks the
 * table row by which the remaining text is split. The cutting works on views of the caller's text,
 * and a command keeps copies of its words. A line that breaks its verb's form throws inside the
 * parser, is caught per line and becomes a command holding the fault, so the lines after it are
 * still parsed.
 */
#include "ScriptParser.h"

#include "ClassBuilder.h"
#include "OutsideText.h"

#include <array>
#include <cctype>

IMPLEMENT_CLASS(EScriptError, ScriptParser) {}

namespace {

// Each row gives the verb, its required words, its optional words and whether a rest argument
// follows: screenshot takes one or two words, select one word and then the rest of its line.
constexpr std::array<TScriptSyntax, 18> Syntaxes{{
    {"menu", 0, 0, true},
    {"popup", 1, 0, true},
    {"click", 1, 0, false},
    {"dblclick", 1, 0, false},
    {"hover", 1, 0, false},
    {"focus", 1, 0, false},
    {"activate", 1, 0, false},
    {"key", 0, 0, true},
    {"type", 0, 0, true},
    {"select", 1, 0, true},
    {"dump", 1, 0, false},
    {"dump-components", 1, 0, false},
    {"dump-menu", 1, 0, false},
    {"dump-actions", 1, 0, false},
    {"dump-wizards", 0, 0, false},
    {"screenshot", 1, 1, false},
    {"idle", 0, 0, false},
    {"quit", 0, 0, false},
}};

// A carriage return counts as blank, so lines ending in CR LF parse like those ending in LF.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view TrimView(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// The line without its comment: from a word that starts with '#' and is not
// an index ("#12").
std::string_view StripComment(std::string_view line)
{
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '#' || (i > 0 && !IsBlank(line[i - 1]))) continue;
        // In "select T #3 # note" the first '#' has a digit after it and stays, and the second
        // cuts the line. The cast is needed because isdigit is undefined for negative values,
        // which bytes of UTF-8 text can be.
        const bool index = i + 1 < line.size() && std::isdigit(static_cast<unsigned char>(line[i + 1]));
        if (!index) return line.substr(0, i);
    }
    return line;
}

// Takes the first word off rest, which then starts at the blank after it; an empty result means
// that no words are left.
std::string_view NextWord(std::string_view& rest)
{
    rest = TrimView(rest);
    std::size_t end = 0;
    while (end < rest.size() && !IsBlank(rest[end])) ++end;
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
}

[[noreturn]] void Fail(std::string_view reason) { throw EScriptError(AnsiString(reason)); }

TScriptCommand ParseLine(int line, std::string_view text)
{
    std::string_view rest = text;
    TScriptCommand command;
    command.Line = line;
    command.Verb = NextWord(rest);
    const TScriptSyntax* syntax = FindScriptSyntax(command.Verb);
    if (!syntax) Fail("unknown command '" + command.Verb + "'");
    for (int i = 0; i < syntax->Words; ++i) {
        const std::string_view word = NextWord(rest);
        if (word.empty()) Fail(command.Verb + ": missing argument");
        command.Args.emplace_back(word);
    }
    for (int i = 0; i < syntax->OptionalWords; ++i) {
        const std::string_view word = NextWord(rest);
        if (!word.empty()) command.Args.emplace_back(word);
    }
    rest = TrimView(rest);
    // The rest argument keeps its inner blanks but not its outer ones. A verb without one refuses
    // leftover text, so "quit now" fails.
    if (syntax->Rest) {
        if (rest.empty()) Fail(command.Verb + ": missing argument");
        command.Args.emplace_back(rest);
    } else if (!rest.empty()) {
        Fail(command.Verb + ": unexpected '" + AnsiString(rest) + "'");
    }
    return command;
}

} // namespace

const TScriptSyntax* FindScriptSyntax(std::string_view verb)
{
    for (const auto& syntax : Syntaxes)
        if (syntax.Verb == verb) return &syntax;
    return nullptr;
}

std::vector<TScriptCommand> ParseScript(std::string_view text)
{
    std::vector<TScriptCommand> commands;
    int line = 0;
    while (!text.empty()) {
        // Counted before blank and comment lines are skipped, so that error texts give the line's
        // place in the script.
        ++line;
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        // The last line may lack a line feed; npos + 1 would wrap to 0, remove nothing and loop
        // forever.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const std::string_view body = TrimView(StripComment(raw));
        if (body.empty()) continue;
        try {
            commands.push_back(ParseLine(line, body));
        } catch (const EScriptError& e) {
            commands.push_back({line, {}, {}, e.Message()});
        }
    }
    return commands;
}

AnsiString ScriptErrorLine(int line, std::string_view reason)
{
    return "error: " + IntToStr(line) + ": " + PrintableText(reason);
}
