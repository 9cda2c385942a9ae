/*
 * Packs the arguments into a Shell request and passes the current sink's integer answer back as a
 * handle.
 */
#include "ShellAPI.h"

#include "Prompts.h"

#include <cstdint>

HINSTANCE ShellExecuteA(HWND, const char* operation, const char* file, const char* parameters, const char* directory,
                        int showCmd)
{
    // Null arguments become empty strings, which the request uses for values not given.
    auto text = [](const char* s) { return s ? AnsiString(s) : AnsiString(); };
    TPromptRequest request;
    request.Kind = TPromptKind::Shell;
    request.Text = text(file);
    request.Operation = text(operation);
    request.Parameters = text(parameters);
    request.Directory = text(directory);
    request.ShowCmd = showCmd;
    // Widened to pointer size before the cast to a handle.
    return reinterpret_cast<HINSTANCE>(static_cast<std::intptr_t>(PromptSink().Answer(request)));
}
