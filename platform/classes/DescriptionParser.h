// The text form of window descriptions, parsed into a tree before anything
// is created, so that a syntax fault never leaves half-built objects:
//
//   object Form1: TForm1           one object, its properties, its children
//     Left = 192                   integer (also -5, $FF)
//     Scale = 1.5                  float
//     Caption = 'It''s'#13#10'x'   string; pieces joined by juxtaposition or +
//     Align = alClient             identifier (may be dotted: Form2.Button1)
//     Anchors = [akLeft, akTop]    set
//     Lines.Strings = ('a' 'b')    list; the path goes through Lines
//     Columns = <item ... end>     collection items
//     Items.Data = {0A0B0C}        binary
//     object Button1: TButton ... end
//   end
#pragma once

#include "SysTypes.h"

#include <cstdint>
#include <string_view>
#include <vector>

enum class TDescValueKind { Integer, Float, String, Ident, Set, List, Collection, Binary };

struct TDescProperty;

// One `item ... end` of a collection value.
struct TDescItem {
    int Line = 0;
    std::vector<TDescProperty> Properties;
};

struct TDescValue {
    TDescValueKind Kind = TDescValueKind::Integer;
    int Line = 0;
    std::int64_t Int = 0;
    bool Hex = false;              // written as $..
    long double Float = 0;
    AnsiString Text;               // String and Ident
    std::vector<AnsiString> Names; // Set
    std::vector<TDescValue> List;  // List
    std::vector<TDescItem> Items;  // Collection
    std::vector<std::uint8_t> Bytes; // Binary
};

struct TDescProperty {
    AnsiString Path;  // dotted: Font.Name
    int Line = 0;
    TDescValue Value;
};

struct TDescObject {
    AnsiString Name;  // may be empty: `object TFoo`
    AnsiString ClassName;
    int Line = 0;
    std::vector<TDescProperty> Properties;
    std::vector<TDescObject> Children;
};

// The words the reader's messages use for each kind of value.
const char* DescValueKindName(TDescValueKind kind);

// Parses one description; raises EReadError "resource(line): ..." on the
// first fault. `inherited` and `inline` objects are refused.
TDescObject ParseDescription(std::string_view text, std::string_view resourceName);

// The text of a reader fault: "resource(line): detail".
AnsiString DescriptionFault(std::string_view resourceName, int line, std::string_view detail);
