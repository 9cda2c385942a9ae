// The shell's "open this" entry point. The link or document is opened with
// the desktop's handler for it (Qt's QDesktopServices), never by a shell;
// the request goes through the prompt sink (Prompts.h), so a scripted session
// or a test records it instead.
#pragma once

#include "VclTypes.h"

// operation: none or "open" for the default action; file: a path or a URL
// ("mailto:...", "https://..."). Returns a value above 32 on success, as the
// system call does; window, parameters and directory are passed on as given
// (and may be none).
HINSTANCE ShellExecuteA(HWND window, const char* operation, const char* file, const char* parameters,
                        const char* directory, int showCmd);
