// Keyboard shortcuts in the class library's encoding: a virtual key code in
// the low byte and the modifier flags scShift, scCtrl and scAlt above it.
//
//   TShortCut s = ShortCut('U', TShiftState{ssCtrl});   // 0x4055, "Ctrl+U"
//   ShortCutToText(s) == "Ctrl+U";  TextToShortCut("Esc") == VK_ESCAPE
#pragma once

#include "Sets.h"
#include "SysTypes.h"
#include "TypInfo.h"

#include <cstdint>
#include <string_view>

class QKeyEvent;

DECLARE_INTEGER_TYPE(TShortCut, std::uint16_t)

DECLARE_ENUM(TShiftStateItem, ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble)
DECLARE_SET(TShiftState, TShiftStateItem)

constexpr std::uint16_t scShift = 0x2000;
constexpr std::uint16_t scCtrl = 0x4000;
constexpr std::uint16_t scAlt = 0x8000;
constexpr std::uint16_t scNone = 0;

// Virtual key codes. Letters and digits are their upper-case ASCII codes.
constexpr std::uint16_t VK_BACK = 0x08;
constexpr std::uint16_t VK_TAB = 0x09;
constexpr std::uint16_t VK_RETURN = 0x0D;
constexpr std::uint16_t VK_SHIFT = 0x10;
constexpr std::uint16_t VK_CONTROL = 0x11;
constexpr std::uint16_t VK_MENU = 0x12;
constexpr std::uint16_t VK_ESCAPE = 0x1B;
constexpr std::uint16_t VK_SPACE = 0x20;
constexpr std::uint16_t VK_PRIOR = 0x21;
constexpr std::uint16_t VK_NEXT = 0x22;
constexpr std::uint16_t VK_END = 0x23;
constexpr std::uint16_t VK_HOME = 0x24;
constexpr std::uint16_t VK_LEFT = 0x25;
constexpr std::uint16_t VK_UP = 0x26;
constexpr std::uint16_t VK_RIGHT = 0x27;
constexpr std::uint16_t VK_DOWN = 0x28;
constexpr std::uint16_t VK_INSERT = 0x2D;
constexpr std::uint16_t VK_DELETE = 0x2E;
constexpr std::uint16_t VK_APPS = 0x5D;
constexpr std::uint16_t VK_F1 = 0x70;  // VK_F1 + n - 1 for Fn, up to F12
constexpr std::uint16_t VK_F12 = 0x7B;

constexpr TShortCut ShortCut(std::uint16_t key, TShiftState shift)
{
    std::uint16_t s = key & 0xFF;
    if (shift.Contains(ssShift)) s |= scShift;
    if (shift.Contains(ssCtrl)) s |= scCtrl;
    if (shift.Contains(ssAlt)) s |= scAlt;
    return TShortCut(s);
}
// The key and shift state of a shortcut.
constexpr std::uint16_t ShortCutKey(TShortCut s) { return std::uint16_t(s) & 0xFF; }
TShiftState ShortCutShift(TShortCut s);

// "Ctrl+U", "Shift+Ctrl+F5", "Esc", "Enter"; "" for no shortcut.
AnsiString ShortCutToText(TShortCut s);
// The reverse; modifiers and key names ignore letter case. 0 for text that
// names no shortcut.
TShortCut TextToShortCut(std::string_view text);

// From Qt: the virtual key of a Qt key code (0 when there is none), the
// shift state of Qt keyboard modifiers, and the shortcut a key press makes.
std::uint16_t VirtualKeyFromQt(int qtKey);
// The Qt key code of a virtual key (0 when there is none).
int QtKeyFromVirtualKey(std::uint16_t vk);
TShiftState ShiftStateFromQt(unsigned qtModifiers, unsigned qtButtons = 0);
TShortCut ShortCutFromKeyEvent(const QKeyEvent& event);
