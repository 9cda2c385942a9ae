/*
 * Checks the 16-bit shortcut codes against their text, their key and shift state, and Qt key
 * events. The virtual key sits in the low byte and the modifiers in high bits: Shift adds 0x2000,
 * Ctrl 0x4000 and Alt 0x8000, so Ctrl+U is 0x55 + 0x4000 = 0x4055. The tests are plain conversions
 * that need no window.
 */
#include "ShortCuts.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

struct TShortCutCase {
    std::uint16_t Key;
    TShiftState Shift;
    std::uint16_t Code;
    const char* Text;
};

const TShortCutCase ShortCutCases[] = {
    {'U', TShiftState{ssCtrl}, 0x4055, "Ctrl+U"},
    {'I', TShiftState{ssCtrl}, 16457, "Ctrl+I"},
    {VK_ESCAPE, TShiftState{}, 0x001B, "Esc"},
    {VK_RETURN, TShiftState{}, 0x000D, "Enter"},
    {VK_F1 + 4, TShiftState{ssShift, ssCtrl}, 0x6074, "Shift+Ctrl+F5"},
    {'X', TShiftState{ssAlt}, 0x8058, "Alt+X"},
    {VK_DELETE, TShiftState{ssCtrl, ssAlt}, 0xC02E, "Ctrl+Alt+Del"},
    {VK_LEFT, TShiftState{}, 0x0025, "Left"},
    {'7', TShiftState{ssCtrl}, 0x4037, "Ctrl+7"},
};

TEST(ShortCuts, EncodingAndTextAgree)
{
    for (const auto& c : ShortCutCases) {
        // The trace names the row in a failure, as the checks below are the same for each row.
        SCOPED_TRACE(c.Text);
        const TShortCut s = ShortCut(c.Key, c.Shift);
        EXPECT_EQ(std::uint16_t(s), c.Code);
        EXPECT_EQ(ShortCutToText(s), c.Text);
        EXPECT_EQ(std::uint16_t(TextToShortCut(c.Text)), c.Code);
        EXPECT_EQ(ShortCutKey(s), c.Key);
        EXPECT_EQ(ShortCutShift(s), c.Shift);
    }
}

TEST(ShortCuts, TextIgnoresCaseAndRejectsWhatNamesNoKey)
{
    EXPECT_EQ(std::uint16_t(TextToShortCut("ctrl+u")), 0x4055);
    EXPECT_EQ(std::uint16_t(TextToShortCut("ESC")), VK_ESCAPE);
    // Zero means no shortcut: a modifier without a key, an unknown name and F13 all give it.
    EXPECT_EQ(std::uint16_t(TextToShortCut("Ctrl+")), 0);
    EXPECT_EQ(std::uint16_t(TextToShortCut("Ctrl+Banana")), 0);
    EXPECT_EQ(std::uint16_t(TextToShortCut("F13")), 0);
    EXPECT_EQ(ShortCutToText(TShortCut(0)), "");
}

TEST(ShortCuts, FromQtKeyEvents)
{
    struct TCase {
        int Key;
        Qt::KeyboardModifiers Modifiers;
        std::uint16_t Code;
    };
    const TCase cases[] = {
        {Qt::Key_U, Qt::ControlModifier, 0x4055},
        {Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, 0x6041},
        {Qt::Key_Escape, Qt::NoModifier, VK_ESCAPE},
        {Qt::Key_Enter, Qt::KeypadModifier, VK_RETURN},
        {Qt::Key_F12, Qt::AltModifier, 0x807B},
        {Qt::Key_Control, Qt::ControlModifier, 0},  // a modifier alone is no shortcut
    };
    for (const auto& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.Key, c.Modifiers);
        EXPECT_EQ(std::uint16_t(ShortCutFromKeyEvent(event)), c.Code) << c.Key;
    }
    EXPECT_EQ(QtKeyFromVirtualKey(VK_ESCAPE), Qt::Key_Escape);
    EXPECT_EQ(QtKeyFromVirtualKey('Q'), Qt::Key_Q);
}

} // namespace
