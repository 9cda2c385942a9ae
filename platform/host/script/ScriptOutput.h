// Where a scripted session writes: every line goes to the optional echo (the
// standard output of ide5) as it is written, and is kept for the caller.
#pragma once

#include "SysTypes.h"

#include <functional>
#include <string_view>
#include <vector>

class TScriptOutput {
public:
    TScriptOutput() = default;
    explicit TScriptOutput(std::function<void(const AnsiString&)> echo) : FEcho(std::move(echo)) {}

    // Writes text as one line; line feeds inside it start further lines.
    void Line(std::string_view text);
    const std::vector<AnsiString>& Lines() const { return FLines; }

private:
    std::function<void(const AnsiString&)> FEcho;
    std::vector<AnsiString> FLines;
};
