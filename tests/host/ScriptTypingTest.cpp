// type: any text as the key presses of a person's keyboard.
#include "IDEFixture.h"

#include "AppBuilder.h"
#include "EditWindow.h"
#include "ScriptParser.h"
#include "ScriptTyping.h"

#include <QKeySequence>

namespace {

struct TTypingCase {
    const char* Name;
    std::string Text;
    // The keys, as Qt names them ("Shift+A", "Esc"), joined with blanks.
    std::string Keys;
};

// The names come from QKeySequence's default portable format, so the expected strings hold in any
// language of the system. An empty list gives an empty string.
std::string KeyNames(const std::vector<TTypedKey>& keys)
{
    std::string names;
    for (const TTypedKey& key : keys) {
        if (!names.empty()) names += ' ';
        names += QKeySequence(QKeyCombination(key.Modifiers, Qt::Key(key.Key))).toString().toStdString();
    }
    return names;
}

class TypedKeysCases : public ::testing::TestWithParam<TTypingCase> {};

// Two checks on one result: the keys by name, then the characters they carry, which joined
// together must give back the whole text.
TEST_P(TypedKeysCases, AreTheKeysAKeyboardSendsEachWithItsCharacter)
{
    const std::vector<TTypedKey> keys = TypedKeys(GetParam().Text);
    EXPECT_EQ(KeyNames(keys), GetParam().Keys);
    QString text;
    for (const TTypedKey& key : keys) text += key.Text;
    // A line feed is typed with the Return key, whose character is a carriage return, so the
    // expected text has \r for each \n.
    const QString typed = QString::fromStdString(GetParam().Text).replace('\n', '\r');
    EXPECT_EQ(text.toStdString(), typed.toStdString());
}

// Qt names a letter key by its capital, so "a" is A and "Z" is Shift+Z. A control character
// without a key of its own is Ctrl plus the character 0x40 above it: 0x01 gives Ctrl+A, 0x1f gives
// Ctrl+_. That case passes its length, 4, because a string built from the bare literal would end
// at the zero byte.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedKeysCases,
    ::testing::Values(TTypingCase{"Ascii", "aZ 1", "A Shift+Z Space 1"},
                      TTypingCase{"Latin1Letters", "\xc3\xbc\xc3\x9c", "\xc3\x9c Shift+\xc3\x9c"},
                      TTypingCase{"EuroSign", "\xe2\x82\xac", "\xe2\x82\xac"},
                      TTypingCase{"OutsideTheBasicPlane", "\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
                      TTypingCase{"EditingKeys", "\t\r\n\b\x1b\x7f", "Tab Return Return Backspace Esc Del"},
                      TTypingCase{"ControlCharacters", std::string("\x01\x1a\0\x1f", 4), "Ctrl+A Ctrl+Z Ctrl+@ Ctrl+_"},
                      TTypingCase{"Nothing", "", ""}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(TypedKeys, TextThatIsNotUtf8IsRefused)
{
    // In turn: a byte UTF-8 never uses, a sequence cut short, an encoded surrogate, and an
    // overlong form of "/".
    for (const char* text : {"a\xff", "\xc3", "\xed\xa0\x80", "\xc0\xaf"}) EXPECT_THROW(TypedKeys(text), EScriptError) << text;
}

using ScriptTyping = IDETest;

TEST_F(ScriptTyping, AnyTextLandsInTheEditorAsTyped)
{
    TMemo* editor = IDEForm<TEditWindow>("EditWindow_0")->Editor;
    const AnsiString unit = editor->Text();
    // Ctrl+A selects the unit, so the typed text replaces it and the editor holds nothing else
    // afterwards. The literals are split after \x9f and \xac because the "e" and "5" that follow
    // would be read as further hex digits.
    const TScriptResult r = Run("focus EditWindow_0.Editor\n"
                                "key Ctrl+A\n"
                                "type Gr\xc3\xbc\xc3\x9f" "e, \xe2\x82\xac" "5 \xf0\x9f\x98\x80 \xce\xa9\n");
    EXPECT_EQ(r.Status, 0) << r;
    EXPECT_EQ(editor->Text(), "Gr\xc3\xbc\xc3\x9f" "e, \xe2\x82\xac" "5 \xf0\x9f\x98\x80 \xce\xa9");
    const TScriptResult refused = Run("focus EditWindow_0.Editor\ntype ok\xff\n");
    EXPECT_EQ(refused.Status, 1);
    EXPECT_EQ(refused.Lines, (std::vector<std::string>{"error: 2: type: the text is not UTF-8"}));
    // Not even the valid "ok" before the bad byte arrives: the text is refused as a whole, before
    // its first key.
    EXPECT_EQ(editor->Text(), "Gr\xc3\xbc\xc3\x9f" "e, \xe2\x82\xac" "5 \xf0\x9f\x98\x80 \xce\xa9");
    editor->SetText(unit);
}

// An escape character is the Esc key: it reaches the box's Cancel button.
TEST_F(ScriptTyping, AnEscapeCharacterIsTheEscKey)
{
    // The dump names the box, so it can still report on it after the Esc has closed it.
    const TScriptResult r = Run("menu Help/About...\ntype \x1b\ndump AboutBox\n");
    EXPECT_EQ(r.Status, 0) << r;
    EXPECT_TRUE(r.Has("visible: 0")) << r;
}

} // namespace
