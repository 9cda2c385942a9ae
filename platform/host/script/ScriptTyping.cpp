/*
 * Decodes the text as UTF-8, then maps each code point to a key with its modifiers and text.
 * Control characters take a table of their own; the others get their key from the upper case.
 */
#include "ScriptTyping.h"

#include "ScriptParser.h"

#include <QList>
#include <QStringDecoder>

namespace {

// The key of a C0 control character, or of DEL.
TTypedKey ControlKey(char32_t c)
{
    switch (c) {
    case '\t': return {Qt::Key_Tab, {}, {}};
    case '\r':
    case '\n': return {Qt::Key_Return, {}, {}};
    case '\b': return {Qt::Key_Backspace, {}, {}};
    case 0x1B: return {Qt::Key_Escape, {}, {}};
    case 0x7F: return {Qt::Key_Delete, {}, {}};
    case 0x00: return {Qt::Key_At, Qt::ControlModifier, {}};
    case 0x1C: return {Qt::Key_Backslash, Qt::ControlModifier, {}};
    case 0x1D: return {Qt::Key_BracketRight, Qt::ControlModifier, {}};
    case 0x1E: return {Qt::Key_AsciiCircum, Qt::ControlModifier, {}};
    case 0x1F: return {Qt::Key_Underscore, Qt::ControlModifier, {}};
    // The codes left are the Ctrl letters: 3 gives Key_A + 2, which is Ctrl+C.
    default: return {int(Qt::Key_A + (c - 1)), Qt::ControlModifier, {}};  // ^A .. ^Z
    }
}

TTypedKey CharacterKey(char32_t c)
{
    if (c < 0x20 || c == 0x7F) return ControlKey(c);
    const char32_t upper = QChar::toUpper(c);
    // Shift needs a character that has a different lower case: 'A' is shifted, while 'a' and '1'
    // are not.
    const bool shifted = upper == c && QChar::toLower(c) != c;
    return {int(upper), shifted ? Qt::ShiftModifier : Qt::NoModifier, {}};
}

} // namespace

std::vector<TTypedKey> TypedKeys(std::string_view text)
{
    // Stateless makes a sequence cut off at the end an error instead of being held for a later
    // call.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    const QString decoded = decoder(QByteArrayView(text.data(), qsizetype(text.size())));
    if (decoder.hasError()) throw EScriptError("type: the text is not UTF-8");
    std::vector<TTypedKey> keys;
    // Going through UCS-4 keeps a character outside the BMP as one key, not two surrogates.
    for (const char32_t c : decoded.toUcs4()) {
        TTypedKey key = CharacterKey(c);
        const char32_t sent = c == '\n' ? U'\r' : c;  // Enter sends CR
        key.Text = QString::fromUcs4(&sent, 1);
        keys.push_back(std::move(key));
    }
    return keys;
}
