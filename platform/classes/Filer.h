// Filing: the failures of reading window descriptions and the hooks through
// which an object accepts values that are not published properties.
//
// An object declares such values in DefineProperties:
//
//   void TStrings::DefineProperties(TFiler* filer)
//   {
//       filer->DefineProperty("Strings", [this](TReader& reader) { ReadData(reader); });
//   }
//
// and the reader calls the handler when a description names the value, e.g.
// `Lines.Strings = ('first' 'second')`.
#pragma once

#include "SysUtils.h"
#include "System.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

DECLARE_EXCEPTION(EStreamError, Exception)
DECLARE_EXCEPTION(EFilerError, EStreamError)
DECLARE_EXCEPTION(EReadError, EFilerError)
DECLARE_EXCEPTION(EClassNotFound, EFilerError)

class TComponent;
class TReader;
struct TDescValue;

using TReaderProc = std::function<void(TReader& reader)>;
using TBinaryReaderProc = std::function<void(std::span<const std::uint8_t> data)>;

class TFiler {
public:
    virtual ~TFiler();
    // A value read through a TReader: numbers, strings, identifiers, lists.
    virtual void DefineProperty(std::string_view name, const TReaderProc& read) = 0;
    // A value given as binary data, `{0A0B0C}`.
    virtual void DefineBinaryProperty(std::string_view name, const TBinaryReaderProc& read) = 0;

protected:
    TFiler() = default;
    TFiler(const TFiler&) = default;
    TFiler& operator=(const TFiler&) = default;
};

// Reads the value of one defined property, front to back. A value of the
// wrong form raises EReadError; the window-description reader adds where.
class TReader {
public:
    TReader(const TDescValue& value, TComponent* root);

    TComponent* Root() const { return FRoot; }

    void ReadListBegin();
    bool EndOfList() const;
    void ReadListEnd();

    AnsiString ReadString();
    std::int32_t ReadInteger();
    std::int64_t ReadInt64();
    long double ReadFloat();
    bool ReadBoolean();
    AnsiString ReadIdent();

    // True once the whole value has been read.
    bool AtEnd() const;

private:
    struct TListPos {
        const TDescValue* List;
        std::size_t Next;
    };
    const TDescValue& Take(const char* expected);
    const TDescValue* Peek() const;

    const TDescValue* FValue;
    bool FTaken = false;
    std::vector<TListPos> FLists;
    TComponent* FRoot;
};
