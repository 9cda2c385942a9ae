/*
 * Splits a menu path at its unescaped slashes.
 */
#include "ScriptMenuPath.h"

std::vector<AnsiString> SplitMenuPath(std::string_view path)
{
    // Starting with one empty caption keeps back() valid and makes an empty path yield one
    // caption.
    std::vector<AnsiString> captions(1);
    for (std::size_t i = 0; i < path.size(); ++i) {
        const char c = path[i];
        if (c == '\\' && i + 1 < path.size() && (path[i + 1] == '/' || path[i + 1] == '\\'))
            captions.back() += path[++i];
        else if (c == '/')
            captions.emplace_back();
        else
            captions.back() += c;
    }
    return captions;
}
