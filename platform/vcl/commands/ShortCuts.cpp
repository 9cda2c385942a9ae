/*
 * Converts shortcuts between the packed key-and-modifier value, its display text and Qt's key
 * events. The name tables drive both directions of the text conversion, so what ShortCutToText
 * writes, TextToShortCut can read back. A key press goes through VirtualKeyFromQt and
 * ShiftStateFromQt and is then packed by ShortCut. Zero, or an empty text, means that there is no
 * such key at each stage, and callers here test for it before adding modifiers. The functions keep
 * no state between calls.
 */
#include "ShortCuts.h"

#include "SysUtils.h"

#include <QKeyEvent>

#include <array>
#include <utility>

namespace {

struct TKeyName {
    std::uint16_t Key;
    const char* Name;
};

// The names the class library gives keys without a character of their own.
constexpr std::array KeyNames{
    TKeyName{VK_BACK, "BkSp"},  TKeyName{VK_TAB, "Tab"},     TKeyName{VK_ESCAPE, "Esc"},
    TKeyName{VK_RETURN, "Enter"}, TKeyName{VK_SPACE, "Space"}, TKeyName{VK_PRIOR, "PgUp"},
    TKeyName{VK_NEXT, "PgDn"},  TKeyName{VK_END, "End"},     TKeyName{VK_HOME, "Home"},
    TKeyName{VK_LEFT, "Left"},  TKeyName{VK_UP, "Up"},       TKeyName{VK_RIGHT, "Right"},
    TKeyName{VK_DOWN, "Down"},  TKeyName{VK_INSERT, "Ins"},  TKeyName{VK_DELETE, "Del"},
};

struct TModifierName {
    std::uint16_t Flag;
    const char* Name;
};
// The order here is the order of the prefixes in the text, so 0x6074 reads "Shift+Ctrl+F5" and not
// "Ctrl+Shift+F5".
constexpr std::array ModifierNames{
    TModifierName{scShift, "Shift+"}, TModifierName{scCtrl, "Ctrl+"}, TModifierName{scAlt, "Alt+"}};

AnsiString KeyText(std::uint16_t key)
{
    for (const auto& k : KeyNames)
        if (k.Key == key) return k.Name;
    // Only upper-case codes count as letters. The codes of lower-case letters overlap the function
    // keys: 0x70 is 'p' in ASCII but VK_F1 here.
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return AnsiString(1, char(key));
    if (key >= VK_F1 && key <= VK_F12) return "F" + IntToStr(key - VK_F1 + 1);
    return {};
}

std::uint16_t KeyFromText(std::string_view text)
{
    for (const auto& k : KeyNames)
        if (SameText(text, k.Name)) return k.Key;
    // One character is settled before the function keys are tried, so "F" alone is the letter key.
    if (text.size() == 1) {
        const char c = text[0];
        if (c >= 'a' && c <= 'z') return std::uint16_t(c - 'a' + 'A');
        if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return std::uint16_t(c);
        return 0;
    }
    if (text.size() >= 2 && (text[0] == 'F' || text[0] == 'f')) {
        // StrToInt raises for a text such as "Foo"; that only means the text names no key, so the
        // exception ends here and the result is 0.
        try {
            const int n = StrToInt(text.substr(1));
            if (n >= 1 && n <= 12) return std::uint16_t(VK_F1 + n - 1);
        } catch (const EConvertError&) {
        }
    }
    return 0;
}

// Qt keys and virtual keys that do not follow from the letters and digits.
constexpr std::array<std::pair<int, std::uint16_t>, 21> QtKeys{{
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},      {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},  {Qt::Key_Enter, VK_RETURN}, {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},    {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},    {Qt::Key_PageUp, VK_PRIOR}, {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},        {Qt::Key_Home, VK_HOME},    {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},          {Qt::Key_Right, VK_RIGHT},  {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},  {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Menu, VK_APPS},
}};

} // namespace

TShiftState ShortCutShift(TShortCut s)
{
    TShiftState shift;
    if (s & scShift) shift << ssShift;
    if (s & scCtrl) shift << ssCtrl;
    if (s & scAlt) shift << ssAlt;
    return shift;
}

AnsiString ShortCutToText(TShortCut s)
{
    const AnsiString key = KeyText(ShortCutKey(s));
    // Modifiers without a nameable key give no text at all, rather than a dangling "Ctrl+".
    if (key.empty()) return {};
    AnsiString text;
    for (const auto& m : ModifierNames)
        if (s & m.Flag) text += m.Name;
    return text + key;
}

TShortCut TextToShortCut(std::string_view text)
{
    std::uint16_t flags = 0;
    // Passes repeat until one finds no prefix, so the modifiers may come in any order.
    // "Ctrl+Shift+F5" loses "Ctrl+" in the first pass and "Shift+" in the second; the third finds
    // nothing, and flags 0x6000 with key 0x74 give 0x6074.
    for (;;) {
        bool found = false;
        for (const auto& m : ModifierNames) {
            const std::string_view name = m.Name;
            // The text must be longer than the prefix, so a key is always left over: "Ctrl+" alone
            // stays whole, names no key and yields 0.
            if (text.size() > name.size() && SameText(text.substr(0, name.size()), name)) {
                flags |= m.Flag;
                text.remove_prefix(name.size());
                found = true;
            }
        }
        if (!found) break;
    }
    const std::uint16_t key = KeyFromText(text);
    return key ? TShortCut(flags | key) : TShortCut(0);
}

std::uint16_t VirtualKeyFromQt(int qtKey)
{
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return std::uint16_t(qtKey);  // Qt's codes for these are their ASCII codes
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return std::uint16_t(VK_F1 + (qtKey - Qt::Key_F1));
    for (const auto& [q, vk] : QtKeys)
        if (q == qtKey) return vk;
    return 0;
}

int QtKeyFromVirtualKey(std::uint16_t vk)
{
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) return vk;
    if (vk >= VK_F1 && vk <= VK_F12) return Qt::Key_F1 + (vk - VK_F1);
    // The first match wins, so the table's order matters: VK_TAB gives Key_Tab rather than
    // Key_Backtab, and VK_RETURN gives Key_Return rather than Key_Enter.
    for (const auto& [q, v] : QtKeys)
        if (v == vk) return q;
    return 0;
}

TShiftState ShiftStateFromQt(unsigned qtModifiers, unsigned qtButtons)
{
    TShiftState shift;
    if (qtModifiers & Qt::ShiftModifier) shift << ssShift;
    if (qtModifiers & Qt::ControlModifier) shift << ssCtrl;
    if (qtModifiers & Qt::AltModifier) shift << ssAlt;
    if (qtButtons & Qt::LeftButton) shift << ssLeft;
    if (qtButtons & Qt::RightButton) shift << ssRight;
    if (qtButtons & Qt::MiddleButton) shift << ssMiddle;
    return shift;
}

TShortCut ShortCutFromKeyEvent(const QKeyEvent& event)
{
    const std::uint16_t vk = VirtualKeyFromQt(event.key());
    // A modifier pressed by itself is no shortcut yet.
    if (!vk || vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU) return TShortCut(0);
    TShiftState shift = ShiftStateFromQt(unsigned(event.modifiers().toInt()));
    // Qt reports Shift+Tab as Key_Backtab, which maps to plain VK_TAB; setting the shift flag here
    // keeps the two apart whatever the event's modifiers say.
    if (event.key() == Qt::Key_Backtab) shift << ssShift;
    return ShortCut(vk, shift);
}
