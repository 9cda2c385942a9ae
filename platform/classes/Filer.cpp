/*
 * Hands out one parsed property value piece by piece to the callback of a defined property. Peek()
 * finds the next value and Take() moves past it; the typed Read methods go through Take() and then
 * check the kind. FLists is a stack of open lists with a position in each, and while it is empty
 * the value itself is the one thing to take, tracked by FTaken. Lists must be opened and closed in
 * pairs, and the reader points into the description, which must outlive it.
 */
#include "Filer.h"

#include "ClassBuilder.h"
#include "DescriptionParser.h"

IMPLEMENT_CLASS(EStreamError, Classes) {}
IMPLEMENT_CLASS(EFilerError, Classes) {}
IMPLEMENT_CLASS(EReadError, Classes) {}
IMPLEMENT_CLASS(EClassNotFound, Classes) {}

TFiler::~TFiler() = default;

TReader::TReader(const TDescValue& value, TComponent* root) : FValue(&value), FRoot(root) {}

const TDescValue* TReader::Peek() const
{
    // An exhausted inner list gives null and does not fall back to the list around it;
    // ReadListEnd() has to come first.
    if (FLists.empty()) return FTaken ? nullptr : FValue;
    const TListPos& top = FLists.back();
    return top.Next < top.List->List.size() ? &top.List->List[top.Next] : nullptr;
}

const TDescValue& TReader::Take(const char* expected)
{
    const TDescValue* v = Peek();
    if (!v) throw EReadError(AnsiString("Invalid property value: ") + expected + " expected, found the end of the value");
    if (FLists.empty())
        FTaken = true;
    else
        ++FLists.back().Next;
    return *v;
}

void TReader::ReadListBegin()
{
    const TDescValue* v = Peek();
    if (!v || v->Kind != TDescValueKind::List)
        throw EReadError(AnsiString("Invalid property value: a list expected, found ") +
                         (v ? DescValueKindName(v->Kind) : "the end of the value"));
    // Moves the outer position past the list before the list is opened, so that after
    // ReadListEnd() reading goes on with the entry behind it.
    Take("a list");
    FLists.push_back({v, 0});
}

// Also false when no list is open, so a loop on it belongs between ReadListBegin() and
// ReadListEnd().
bool TReader::EndOfList() const { return !FLists.empty() && FLists.back().Next >= FLists.back().List->List.size(); }

void TReader::ReadListEnd()
{
    if (FLists.empty()) throw EReadError("Invalid property value: not inside a list");
    if (!EndOfList()) throw EReadError("Invalid property value: the list has more entries than were read");
    FLists.pop_back();
}

namespace {
[[noreturn]] void WrongForm(const char* expected, const TDescValue& v)
{
    throw EReadError(AnsiString("Invalid property value: ") + expected + " expected, found " + DescValueKindName(v.Kind));
}
} // namespace

AnsiString TReader::ReadString()
{
    const TDescValue& v = Take("a string");
    if (v.Kind != TDescValueKind::String) WrongForm("a string", v);
    return v.Text;
}

std::int32_t TReader::ReadInteger()
{
    const TDescValue& v = Take("an integer");
    if (v.Kind != TDescValueKind::Integer) WrongForm("an integer", v);
    // Hexadecimal is taken as a 32-bit pattern: $FFFFFFFF gives -1, while the decimal 4294967295
    // is refused below.
    if (v.Hex && v.Int >= 0 && v.Int <= std::int64_t(UINT32_MAX)) return std::int32_t(std::uint32_t(v.Int));
    if (v.Int < INT32_MIN || v.Int > INT32_MAX) throw EReadError("Invalid property value: integer out of range");
    return std::int32_t(v.Int);
}

std::int64_t TReader::ReadInt64()
{
    const TDescValue& v = Take("an integer");
    if (v.Kind != TDescValueKind::Integer) WrongForm("an integer", v);
    return v.Int;
}

long double TReader::ReadFloat()
{
    const TDescValue& v = Take("a number");
    if (v.Kind == TDescValueKind::Integer) return static_cast<long double>(v.Int);
    if (v.Kind != TDescValueKind::Float) WrongForm("a number", v);
    return v.Float;
}

bool TReader::ReadBoolean()
{
    const TDescValue& v = Take("True or False");
    if (v.Kind == TDescValueKind::Ident) {
        if (SameText(v.Text, "True")) return true;
        if (SameText(v.Text, "False")) return false;
    }
    throw EReadError("Invalid property value: True or False expected");
}

AnsiString TReader::ReadIdent()
{
    const TDescValue& v = Take("an identifier");
    if (v.Kind != TDescValueKind::Ident) WrongForm("an identifier", v);
    return v.Text;
}

// For ('a' 'b') this turns true only after both strings are read and ReadListEnd() has closed the
// list.
bool TReader::AtEnd() const { return FLists.empty() && FTaken; }
