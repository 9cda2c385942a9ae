// How the IDE's windows reach one another without knowing one another's
// classes: by name, brought to the front, and the main window's menu keys.
// The main window (AppBuilder.cpp) answers MainWindowShortCut; the other
// windows include this header rather than the main window's, so that the
// main window may know them and none of them knows it.
#pragma once

#include "Forms.h"
#include "ShortCuts.h"

#include <string_view>

// The IDE's window named name, or none.
template <class T> T* IDEForm(std::string_view name)
{
    return dynamic_cast<T*>(Application->FindComponent(name));
}

// The IDE's other windows pass the keys that are no command of their own
// to the main window's menu, so that F9 or Ctrl+S work wherever the focus is.
bool MainWindowShortCut(TShortCut key);

// Shows a window of the IDE, in front of the others.
inline void BringForward(TCustomForm* form)
{
    form->Show();
    form->BringToFront();
}
