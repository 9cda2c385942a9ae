// The Qt application the class library's windows run on.
//
// It is Qt's QApplication but for one rule: losing the active window does
// not close the open menus. Qt closes every popup then; but on X11 a menu
// holds the pointer and the keyboard, so the user cannot go to another
// window without the menu's seeing it (a click outside closes it), and the
// loss comes from the window manager instead: one that moves the focus with
// the pointer (twm) takes it from the application when a menu appears under
// the pointer, as a quick right-click (press and release at once, a
// touchpad tap) opens it. On Wayland the compositor closes a menu itself
// when the user goes elsewhere.
#pragma once

#include <memory>

class QApplication;

// The application for argc and argv (Qt keeps both: they must outlive it).
std::unique_ptr<QApplication> MakeQtApplication(int& argc, char** argv);
