// The text of a scripted session: one command a line.
//
//   # a comment                   a word that starts with '#' (not "#<digits>")
//   menu Help/About               verb, then its arguments
//   select PropsView.TreeView1 #3
//
// Each verb takes a fixed form of arguments (ScriptSyntax): single words,
// and at most one trailing "rest of the line" argument that may hold blanks
// (a menu path, a tree path, a caption, keys). The parser checks the verb and
// the number of arguments; what they name is looked up when the command runs.
#pragma once

#include "SysUtils.h"

#include <string_view>
#include <vector>

DECLARE_EXCEPTION(EScriptError, Exception)

struct TScriptCommand {
    int Line = 0;                    // 1-based line of the script
    AnsiString Verb;
    std::vector<AnsiString> Args;    // as the verb's syntax splits them
    // Why the line is not a command (unknown verb, wrong arguments); the
    // runner fails when it reaches such a line, after running those before.
    AnsiString Fault;
};

// The argument forms of one verb.
struct TScriptSyntax {
    std::string_view Verb;
    int Words = 0;          // leading one-word arguments that must be there
    int OptionalWords = 0;  // one-word arguments that may follow them
    bool Rest = false;      // then one argument that runs to the end of the line
};

// The syntax of verb, or none for an unknown verb.
const TScriptSyntax* FindScriptSyntax(std::string_view verb);

// Parses a whole script: one command for each line that is not blank or a
// comment.
std::vector<TScriptCommand> ParseScript(std::string_view text);

// The error text of the runner: "error: LINE: REASON", the reason made
// printable (it names what the script named, and what failed).
AnsiString ScriptErrorLine(int line, std::string_view reason);
