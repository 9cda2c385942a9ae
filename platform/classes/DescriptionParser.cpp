/*
 * Turns the text of a window description into a tree of objects, properties and values, by
 * recursive descent. TLexer cuts the text into tokens, and TParser holds one of them at a time,
 * fetched when Tok is called and dropped by Advance. ParseObject calls itself for nested objects
 * and ParseProperty for their properties; ParseValue handles the values, and lists and collections
 * lead back to it. ParseProperty also hands the lexer a context string, so that a lexical fault
 * can name the property. The first fault ends the parse with an EReadError that gives resource,
 * line and detail.
 */
#include "DescriptionParser.h"

#include "Filer.h"

#include <cctype>

AnsiString DescriptionFault(std::string_view resourceName, int line, std::string_view detail)
{
    return Format("%s(%d): %s", resourceName, line, detail);
}

// Each name carries its article, so it fits into the middle of a message.
const char* DescValueKindName(TDescValueKind kind)
{
    switch (kind) {
    case TDescValueKind::Integer: return "an integer";
    case TDescValueKind::Float: return "a float";
    case TDescValueKind::String: return "a string";
    case TDescValueKind::Ident: return "an identifier";
    case TDescValueKind::Set: return "a set";
    case TDescValueKind::List: return "a list";
    case TDescValueKind::Collection: return "a collection";
    case TDescValueKind::Binary: return "binary data";
    }
    return "a value";
}

namespace {

enum class TTokenKind { End, Ident, Integer, Float, String, Binary, Symbol };

// Kind decides which value field counts: Text for identifiers, strings and symbols, Int and Hex
// for integers, Float for floats, Bytes for binary data. Line is where the token starts, even when
// binary data runs over several lines.
struct TToken {
    TTokenKind Kind = TTokenKind::End;
    int Line = 1;
    AnsiString Text;  // identifier, string, or the symbol
    std::int64_t Int = 0;
    bool Hex = false;
    long double Float = 0;
    std::vector<std::uint8_t> Bytes;
};

// The cast matters: std::isalpha and std::isalnum are undefined for negative values, which a plain
// char can hold for bytes from 0x80 up.
bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Holds only views of the text and the resource name, so both must outlive it. FLine changes only
// in SkipLineBreak; code that steps over a line break any other way would make later line numbers
// wrong.
class TLexer {
public:
    TLexer(std::string_view text, std::string_view resource) : FText(text), FResource(resource) {}

    TToken Next()
    {
        SkipBlanks();
        TToken t;
        t.Line = FLine;
        // The token is still of kind End here, and further calls at the end of the text give End
        // again.
        if (AtEnd()) return t;
        const char c = FText[FPos];
        if (IsIdentStart(c)) {
            t.Kind = TTokenKind::Ident;
            t.Text = ReadDottedIdent();
        } else if (IsDigit(c) || c == '$') {
            ReadNumber(t);
        } else if (c == '\'' || c == '#') {
            t.Kind = TTokenKind::String;
            t.Text = ReadString();
        } else if (c == '{') {
            t.Kind = TTokenKind::Binary;
            t.Bytes = ReadBinary();
        } else if (std::string_view("=:[]()<>,+-").find(c) != std::string_view::npos) {
            // A sign is a token of its own, so -5 arrives as '-' and 5, and ParseValue puts them
            // together. The '+' serves to join strings.
            t.Kind = TTokenKind::Symbol;
            t.Text = AnsiString(1, c);
            ++FPos;
        } else {
            Fail(Format("Syntax error: invalid character '%s'", AnsiString(1, c)));
        }
        return t;
    }

    // Faults of the lexer itself name the property being read, when there is one.
    void SetContext(AnsiString context) { FContext = std::move(context); }
    // Adds no context: the parser puts the property's name into the detail itself, while the
    // private overload below takes it from FContext.
    [[noreturn]] void Fail(int line, std::string_view detail) const
    {
        throw EReadError(DescriptionFault(FResource, line, detail));
    }


private:
    bool AtEnd() const { return FPos >= FText.size(); }
    // Gives '\0' past the end. As that is neither a digit nor an identifier character, the
    // scanning loops stop there without a bounds check of their own.
    char Peek(std::size_t ahead = 0) const { return FPos + ahead < FText.size() ? FText[FPos + ahead] : '\0'; }

    // Counts "\n", "\r\n" and a lone "\r" as one line break each.
    bool SkipLineBreak()
    {
        if (Peek() == '\r') {
            ++FPos;
            if (Peek() == '\n') ++FPos;
            ++FLine;
            return true;
        }
        if (Peek() == '\n') {
            ++FPos;
            ++FLine;
            return true;
        }
        return false;
    }

    void SkipBlanks()
    {
        while (!AtEnd()) {
            // Line breaks come first, since they also count as blanks below and would be skipped
            // there without being counted.
            if (SkipLineBreak()) continue;
            // Control characters count as blanks. Without the cast, bytes from 0x80 up could be
            // negative and pass for blanks too, instead of being refused by Next.
            if (static_cast<unsigned char>(Peek()) > ' ') break;
            ++FPos;
        }
    }

    AnsiString ReadDottedIdent()
    {
        const std::size_t start = FPos;
        for (;;) {
            while (IsIdentChar(Peek())) ++FPos;
            // A dot belongs to the name only when another name follows: Font.Name is one token,
            // while in "Font." the dot stays behind and Next refuses it.
            if (Peek() == '.' && IsIdentStart(Peek(1))) {
                ++FPos;
                continue;
            }
            break;
        }
        return AnsiString(FText.substr(start, FPos - start));
    }

    void ReadNumber(TToken& t)
    {
        const std::size_t start = FPos;
        if (Peek() == '$') {
            ++FPos;
            std::uint64_t v = 0;
            int digits = 0;
            for (int h; (h = HexValue(Peek())) >= 0; ++FPos, ++digits) {
                // Once any of the top four bits is in use, another digit would push it out.
                // Sixteen F digits still fit and a seventeenth fails, while leading zeros cost
                // nothing.
                if (v >> 60) Fail("Syntax error: number too large");
                v = v << 4 | std::uint64_t(h);
            }
            if (!digits) Fail("Syntax error: hexadecimal digits expected after '$'");
            t.Kind = TTokenKind::Integer;
            // The full 64 bits are accepted and reread as signed, so $FFFFFFFFFFFFFFFF becomes -1.
            t.Int = std::int64_t(v);
            t.Hex = true;
        } else {
            bool isFloat = false;
            while (IsDigit(Peek())) ++FPos;
            if (Peek() == '.' && IsDigit(Peek(1))) {
                isFloat = true;
                ++FPos;
                while (IsDigit(Peek())) ++FPos;
            }
            // The exponent is taken only when a digit follows, directly or after a sign. In 2e the
            // number stops at 2, and the check at the end of this method refuses the leftover
            // letter.
            if ((Peek() == 'e' || Peek() == 'E') &&
                (IsDigit(Peek(1)) || ((Peek(1) == '+' || Peek(1) == '-') && IsDigit(Peek(2))))) {
                isFloat = true;
                // Passes the e and the character after it, be that a sign or the first digit: 1e+5
                // and 1e5 both work.
                FPos += 2;
                while (IsDigit(Peek())) ++FPos;
            }
            const AnsiString text(FText.substr(start, FPos - start));
            if (isFloat) {
                t.Kind = TTokenKind::Float;
                t.Float = std::strtold(text.c_str(), nullptr);
            } else {
                t.Kind = TTokenKind::Integer;
                try {
                    // The text holds nothing but digits, so a failed conversion here is reported
                    // as a matter of size.
                    t.Int = StrToInt64(text);
                } catch (const EConvertError&) {
                    Fail("Syntax error: number too large");
                }
            }
        }
        // Keeps 12abc from being read as the number 12 followed by an identifier.
        if (IsIdentChar(Peek())) Fail("Syntax error: invalid number");
    }

    // Quoted pieces and #nn character codes, written without blanks between.
    AnsiString ReadString()
    {
        // Loops over the pieces until neither a quote nor a '#' follows. For example, 'It''s'#33
        // gives It's!, with the doubled quote standing for one and 33 for the exclamation mark.
        AnsiString out;
        for (;;) {
            if (Peek() == '\'') {
                ++FPos;
                for (;;) {
                    // A quoted piece must close on its own line; longer texts are joined with '+'
                    // in ParseValue.
                    if (AtEnd() || Peek() == '\n' || Peek() == '\r') Fail("Syntax error: unterminated string");
                    const char c = FText[FPos++];
                    if (c != '\'') {
                        out.push_back(c);
                    } else if (Peek() == '\'') {
                        out.push_back('\'');
                        ++FPos;
                    } else {
                        break;
                    }
                }
            } else if (Peek() == '#') {
                ++FPos;
                std::uint32_t cp = 0;
                int digits = 0;
                if (Peek() == '$') {
                    ++FPos;
                    // Stopping as soon as the code passes 0x10FFFF keeps cp from overflowing
                    // however many digits follow; the check after the loops then refuses it. The
                    // decimal loop does the same.
                    for (int h; (h = HexValue(Peek())) >= 0 && cp <= 0x10FFFF; ++FPos, ++digits)
                        cp = cp * 16 + std::uint32_t(h);
                } else {
                    for (; IsDigit(Peek()) && cp <= 0x10FFFF; ++FPos, ++digits) cp = cp * 10 + std::uint32_t(Peek() - '0');
                }
                if (!digits) Fail("Syntax error: character code expected after '#'");
                if (cp > 0x10FFFF) Fail("Syntax error: invalid character code");
                AppendUtf8(out, cp);
            } else {
                return out;
            }
        }
    }

    std::vector<std::uint8_t> ReadBinary()
    {
        // A missing brace shows only at the end of the text, so that fault and an odd digit count
        // are reported at the line where the data opened. A wrong character is reported at its own
        // line.
        const int line = FLine;
        ++FPos;  // '{'
        std::vector<std::uint8_t> bytes;
        // The first digit of a pair, or -1 between pairs. Blanks and line breaks may fall inside a
        // pair: 1 and F on two lines still give 1 * 16 + 15 = 31.
        int high = -1;
        for (;;) {
            if (AtEnd()) Fail(line, FContext + "Syntax error: unterminated binary data");
            if (SkipLineBreak()) continue;
            const char c = FText[FPos++];
            if (c == '}') break;
            if (c == ' ' || c == '\t') continue;
            const int h = HexValue(c);
            if (h < 0) Fail("Syntax error: invalid character in binary data");
            if (high < 0) {
                high = h;
            } else {
                bytes.push_back(std::uint8_t(high << 4 | h));
                high = -1;
            }
        }
        if (high >= 0) Fail(line, FContext + "Syntax error: odd number of digits in binary data");
        return bytes;
    }

    [[noreturn]] void Fail(std::string_view detail) const { Fail(FLine, FContext + AnsiString(detail)); }

    std::string_view FText;
    std::string_view FResource;
    AnsiString FContext;
    std::size_t FPos = 0;
    int FLine = 1;
};

// Tokens are read on demand, so a lexical fault inside a property's value
// is reported with that property, and one after it is not.
class TParser {
public:
    TParser(std::string_view text, std::string_view resource) : FLexer(text, resource) {}

    TDescObject ParseRoot()
    {
        // A description is exactly one object; anything but blanks after its closing 'end' is a
        // fault.
        TDescObject root = ParseObject();
        if (Tok().Kind != TTokenKind::End) Fail("Syntax error: end of description expected, found " + Describe());
        return root;
    }

private:
    // Returns a reference to the single stored token. The first call after Advance overwrites it,
    // so whatever is needed from a token must be copied or moved out before then.
    TToken& Tok()
    {
        if (!FHave) {
            FToken = FLexer.Next();
            FHave = true;
        }
        return FToken;
    }
    // Only marks the token as used. The next one is not read until Tok is called, which leaves
    // time to change the lexer's context first.
    void Advance() { FHave = false; }
    bool IsSymbol(char c) { return Tok().Kind == TTokenKind::Symbol && Tok().Text[0] == c; }
    // Keywords are ordinary identifiers compared without regard to case, so callers must test for
    // them before treating an identifier as a property name.
    bool IsWord(std::string_view w) { return Tok().Kind == TTokenKind::Ident && SameText(Tok().Text, w); }

    AnsiString Describe()
    {
        switch (Tok().Kind) {
        case TTokenKind::End: return "end of text";
        case TTokenKind::Ident:
        case TTokenKind::Symbol: return "'" + Tok().Text + "'";
        case TTokenKind::Integer:
        case TTokenKind::Float: return "a number";
        case TTokenKind::String: return "a string";
        case TTokenKind::Binary: return "binary data";
        }
        return "?";
    }

    // Takes the line from the token, because the lexer may already be further down after binary
    // data of several lines.
    [[noreturn]] void Fail(std::string_view detail) { FLexer.Fail(Tok().Line, detail); }

    void ExpectSymbol(char c, std::string_view context)
    {
        if (!IsSymbol(c)) Fail(AnsiString(context) + "Syntax error: '" + AnsiString(1, c) + "' expected, found " + Describe());
        Advance();
    }

    AnsiString ExpectIdent(std::string_view what)
    {
        // The lexer joins dotted names into one token, so they have to be turned away here, where
        // only a plain name will do.
        if (Tok().Kind != TTokenKind::Ident || Tok().Text.find('.') != AnsiString::npos)
            Fail("Syntax error: " + AnsiString(what) + " expected, found " + Describe());
        AnsiString name = Tok().Text;
        Advance();
        return name;
    }

    TDescObject ParseObject()
    {
        if (IsWord("inherited") || IsWord("inline"))
            Fail("'" + Tok().Text + "' objects are not supported; write 'object'");
        if (!IsWord("object")) Fail("Syntax error: 'object' expected, found " + Describe());
        TDescObject obj;
        obj.Line = Tok().Line;
        Advance();
        // The name is optional, and only the next token tells what was read: "object Button1:
        // TButton" gives a name and a class, "object TButton" just the class.
        AnsiString first = ExpectIdent("object name");
        if (IsSymbol(':')) {
            Advance();
            obj.Name = std::move(first);
            obj.ClassName = ExpectIdent("class name");
        } else {
            obj.ClassName = std::move(first);
        }
        for (;;) {
            // The tests for words come before the one for identifiers, or 'end' would be read as a
            // property. Properties and children go to separate lists, so their order relative to
            // each other survives only in their line numbers. End of text falls through to the
            // fault below.
            if (IsWord("end")) {
                Advance();
                return obj;
            }
            // The two unsupported words go to ParseObject as well, which refuses them with its own
            // message.
            if (IsWord("object") || IsWord("inherited") || IsWord("inline")) {
                obj.Children.push_back(ParseObject());
            } else if (Tok().Kind == TTokenKind::Ident) {
                obj.Properties.push_back(ParseProperty());
            } else {
                Fail("Syntax error: property, object or 'end' expected, found " + Describe());
            }
        }
    }

    TDescProperty ParseProperty()
    {
        TDescProperty prop;
        prop.Line = Tok().Line;
        prop.Path = Tok().Text;
        Advance();
        const AnsiString context = "Property " + prop.Path + ": ";
        // Set before '=' is fetched, so that a lexical fault from there on names this property.
        FLexer.SetContext(context);
        ExpectSymbol('=', context);
        prop.Value = ParseValue(context);
        FLexer.SetContext({});
        return prop;
    }

    TDescValue ParseValue(const AnsiString& context)
    {
        TDescValue v;
        // Taken before the sign is consumed, so a negative number is placed at its '-'.
        v.Line = Tok().Line;
        if (IsSymbol('-')) {
            Advance();
            if (Tok().Kind != TTokenKind::Integer && Tok().Kind != TTokenKind::Float)
                Fail(context + "Syntax error: number expected after '-', found " + Describe());
            // The lowest 64-bit value has no positive counterpart, so negating it would overflow.
            // It can be written as $8000000000000000, which the lexer accepts.
            if (Tok().Kind == TTokenKind::Integer && Tok().Int == INT64_MIN)
                Fail(context + "Syntax error: number too large");
            // Changes the stored token in place, so the switch below needs no case for signs. Only
            // the field matching Kind counts; the other is zero. A hexadecimal number keeps its
            // mark: -$10 gives -16 with Hex still set.
            Tok().Int = -Tok().Int;
            Tok().Float = -Tok().Float;
        }
        TToken& t = Tok();
        switch (t.Kind) {
        case TTokenKind::Integer:
            v.Kind = TDescValueKind::Integer;
            v.Int = t.Int;
            v.Hex = t.Hex;
            Advance();
            return v;
        case TTokenKind::Float:
            v.Kind = TDescValueKind::Float;
            v.Float = t.Float;
            Advance();
            return v;
        case TTokenKind::String:
            v.Kind = TDescValueKind::String;
            v.Text = t.Text;
            Advance();
            // Joins pieces, which may stand on separate lines: 'ab' + 'cd' gives abcd.
            while (IsSymbol('+')) {
                Advance();
                if (Tok().Kind != TTokenKind::String)
                    Fail(context + "Syntax error: string expected after '+', found " + Describe());
                v.Text += Tok().Text;
                Advance();
            }
            return v;
        case TTokenKind::Ident:
            v.Kind = TDescValueKind::Ident;
            v.Text = t.Text;
            Advance();
            return v;
        case TTokenKind::Binary:
            v.Kind = TDescValueKind::Binary;
            // Can be moved rather than copied, since the token is dropped right after.
            v.Bytes = std::move(t.Bytes);
            Advance();
            return v;
        case TTokenKind::Symbol:
            // The half-filled value is passed on with its line already set. Each of the three
            // methods starts on the opening bracket and consumes the closing one.
            if (IsSymbol('[')) return ParseSet(std::move(v), context);
            if (IsSymbol('(')) return ParseList(std::move(v), context);
            if (IsSymbol('<')) return ParseCollection(std::move(v), context);
            break;
        case TTokenKind::End: break;
        }
        Fail(context + "Syntax error: value expected, found " + Describe());
    }

    TDescValue ParseSet(TDescValue v, const AnsiString& context)
    {
        v.Kind = TDescValueKind::Set;
        Advance();
        // The empty set is handled apart because the loop insists on an element first; for the
        // same reason a comma before the closing bracket is a fault. Names are stored as written,
        // duplicates included.
        if (IsSymbol(']')) {
            Advance();
            return v;
        }
        for (;;) {
            if (Tok().Kind != TTokenKind::Ident || Tok().Text.find('.') != AnsiString::npos)
                Fail(context + "Syntax error: set element expected, found " + Describe());
            v.Names.push_back(Tok().Text);
            Advance();
            if (IsSymbol(']')) {
                Advance();
                return v;
            }
            ExpectSymbol(',', context);
        }
    }

    TDescValue ParseList(TDescValue v, const AnsiString& context)
    {
        v.Kind = TDescValueKind::List;
        Advance();
        // Elements follow each other without commas, and each may be any value, even another list.
        // So (1 -2) holds two numbers, while ('a' + 'b') holds one string.
        while (!IsSymbol(')')) {
            if (Tok().Kind == TTokenKind::End) Fail(context + "Syntax error: ')' expected, found end of text");
            v.List.push_back(ParseValue(context));
        }
        Advance();
        return v;
    }

    // Item properties name themselves; the collection's context returns after them.
    TDescValue ParseCollection(TDescValue v, const AnsiString& context)
    {
        v.Kind = TDescValueKind::Collection;
        Advance();
        // Reads items such as <item Width = 50 end>, which gives one item with one property; "item
        // end" gives an item with none. A property may itself hold a collection. End of text is
        // neither '>' nor 'item', so it ends the loop with a fault.
        while (!IsSymbol('>')) {
            if (!IsWord("item")) Fail(context + "Syntax error: 'item' or '>' expected, found " + Describe());
            TDescItem item;
            item.Line = Tok().Line;
            Advance();
            while (!IsWord("end")) {
                if (Tok().Kind != TTokenKind::Ident)
                    Fail(context + "Syntax error: item property or 'end' expected, found " + Describe());
                item.Properties.push_back(ParseProperty());
                // Needed after each property, because ParseProperty leaves the context empty.
                FLexer.SetContext(context);
            }
            Advance();
            v.Items.push_back(std::move(item));
        }
        Advance();
        return v;
    }

    TLexer FLexer;
    TToken FToken;
    bool FHave = false;
};

} // namespace

TDescObject ParseDescription(std::string_view text, std::string_view resourceName)
{
    // Drops a UTF-8 byte order mark, whose first byte the lexer would refuse as an invalid
    // character. Texts shorter than three bytes simply do not match.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    TParser parser(text, resourceName);
    return parser.ParseRoot();
}
