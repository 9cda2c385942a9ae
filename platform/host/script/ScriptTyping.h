// type TEXT: the key presses a person's keyboard sends for each character
// of TEXT (UTF-8), as a keyboard layout reports them to Qt:
//
//   a printable character   its key (Qt's code for a character is the code
//                           point of its upper case) and the character as
//                           the event's text; Shift for an upper-case letter
//   tab, CR (LF too)        Tab, Enter; backspace, escape and DEL are
//   BS, ESC, DEL            Backspace, Esc and Delete
//   other C0 controls       Ctrl with the key that makes them: ^A is Ctrl+A,
//                           NUL Ctrl+@, ^\ ^] ^^ ^_ Ctrl with \ ] ^ _
//
// Each carries its character as text, as a keyboard's events do.
#pragma once

#include "SysTypes.h"

#include <QString>
#include <Qt>

#include <string_view>
#include <vector>

struct TTypedKey {
    int Key = 0;  // a Qt::Key
    Qt::KeyboardModifiers Modifiers;
    QString Text;
};

// The keys of text, one per character. Raises EScriptError for text that
// is not UTF-8.
std::vector<TTypedKey> TypedKeys(std::string_view text);
