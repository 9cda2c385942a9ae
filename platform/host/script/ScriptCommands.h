// The commands of a scripted session. Each runs when the application is
// idle and raises EScriptError (or another Exception) when it fails.
//
//   menu PATH               an item of the active form's main menu; PATH is
//                           captions joined with "/", a caption's own "/"
//                           written "\/" and its own "\" written "\\"
//                           (menu View/Toggle Form\/Unit; ScriptMenuPath.h)
//   popup CONTROL PATH      an item of the control's context menu
//   click COMPONENT         a button, tool button or menu item
//   dblclick COMPONENT      a double click on a control (on an item view's
//                           current item)
//   hover COMPONENT         the mouse over a control, or a menu item highlighted
//   focus CONTROL           the focus to a control
//   activate FORM           a visible window made the active one, as a click
//                           on it would (a modeless window's, the main
//                           window's again)
//   key KEYS                key presses to the focused control: "Ctrl+I Esc"
//   type TEXT               the characters of TEXT (any UTF-8) typed into the
//                           focused control, each as the key a keyboard sends
//                           for it: the byte 0x1B is Esc, 0x01 Ctrl+A
//                           (ScriptTyping.h); the text is not unescaped
//   select TREE PATH        a tree node by texts joined with " > ", or #N
//   select LIST CAPTION     a list row by caption, or #N
//   select TABS CAPTION     a click on a tab control's tab, by caption or #N
//   dump COMPONENT          see ScriptDumps.h
//   dump-components FORM, dump-menu FORM, dump-actions FORM, dump-wizards
//   screenshot FILE [FORM]  a PNG of the form (the active one by default)
//   idle                    waits until the application is idle
//   quit                    ends the session
//
// The actions (menu, popup, click, dblclick, hover, focus, activate, key,
// type, select) reach what a person could: one aimed at a window that a modal
// window blocks fails with "NAME is blocked by the modal window FORM"
// (ScriptModality.h). Dumps and screenshots look anywhere.
#pragma once

#include "ScriptContext.h"
#include "ScriptParser.h"

void RunScriptCommand(const TScriptCommand& command, TScriptContext& context);

// Lets the application finish what is waiting (posted events, deferred
// work) and runs its idle work: the actions' updates.
void WaitForIdle();

// The parts, one file each.
void RunMenuCommand(const TScriptCommand& command, TScriptContext& context);   // menu, popup
void RunInputCommand(const TScriptCommand& command, TScriptContext& context);  // click .. type
void RunSelectCommand(const TScriptCommand& command, TScriptContext& context); // select
