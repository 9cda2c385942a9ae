// The property catalogue: the published properties of one object, filtered
// by type kind, and the texts the browser shows for them.
//
//   TCPropInfoList list(form, KindBit(tkLString) | KindBit(tkClass));
//   for (int i = 0; i < list.Count; ++i) {
//       AnsiString name, detail;   // detail: value, type name, kind name,
//       list.GetRow(i, name, detail);  // each ended by "\n"
//   }
//
// A list refers to type-information records and to the inspected object but
// owns neither; it owns only its array of record references. It is not told
// when the inspected object goes away, so its owner reloads or clears it
// before the object is destroyed.
#pragma once

#include "SysTypes.h"
#include "System.h"
#include "TypInfo.h"

#include <cstdint>
#include <memory>
#include <string_view>

class TComponent;

// The value text of a property whose read fails.
inline constexpr const char* UnreadableValueText = "????";

class TCPropInfoList : public TObject {
    DECLARE_CLASS(TCPropInfoList, TObject)
public:
    // The held properties, in the order GetPropList delivered them; room
    // for the class's whole published-property count. None when empty.
    std::unique_ptr<PPropInfo[]> Items;
    // Valid entries at the front of Items.
    std::int32_t Count = 0;
    // Bytes allocated for Items: capacity times the size of one entry.
    std::int32_t BufferSize = 0;
    // The object whose properties are held; none when the list is empty.
    const TObject* Instance = nullptr;

    TCPropInfoList();
    TCPropInfoList(const TObject* AObject, TTypeKinds AKinds);
    ~TCPropInfoList() override;
    TCPropInfoList(const TCPropInfoList&) = delete;
    TCPropInfoList& operator=(const TCPropInfoList&) = delete;

    // Releases Items and returns to the empty state.
    void Clear();
    // Holds the published properties of AObject whose kind is in AKinds and
    // returns their number. With no object, or an object whose class carries
    // no type information (TObject itself), the list stays empty and the
    // result is 0: such an object is never read through.
    std::int32_t Load(const TObject* AObject, TTypeKinds AKinds);

    // The first held property of that name, letter case ignored; none if
    // no held property bears it.
    PPropInfo FindByName(std::string_view AName) const;
    // Entry AIndex of Items; the caller keeps 0 <= AIndex < Count.
    PPropInfo PropInfoAt(std::int32_t AIndex) const { return Items[std::size_t(AIndex)]; }
    // The display name of a kind ordinal; "Unknown" outside 0..17.
    static AnsiString KindName(std::int32_t AKind);
    // The object held by the Class-kind property at AIndex (0 <= AIndex <
    // Count), or none for a property of another kind. Read failures pass on.
    TObject* ObjectValue(std::int32_t AIndex) const;

    // The current value of the property AProp of Instance as text. A read
    // that fails with an Exception gives "????"; other failures pass on.
    AnsiString ValueText(PPropInfo AProp) const;
    // For 0 <= AIndex < Count: sets AName to the property's name and ADetail
    // to value text, type name and kind name, each followed by "\n", and
    // returns the kind ordinal. Otherwise returns -1 and leaves both alone.
    std::int32_t GetRow(std::int32_t AIndex, AnsiString& AName, AnsiString& ADetail) const;
    // The tree text of the property at AIndex (0 <= AIndex < Count): its
    // declared type name, "* ", then its value text.
    AnsiString NodeCaption(std::int32_t AIndex) const;
    // The same for AValue, the object just read from that Class-kind
    // property: the property is not read again, so a reader that gives a new
    // object at each read still gives one caption for the object shown.
    AnsiString NodeCaption(std::int32_t AIndex, const TObject* AValue) const;
};

// The value text of a Class-kind property p that holds o: "NULL" for none, a
// component's name ("???" when it has none), else the property's own name.
AnsiString HeldObjectText(PPropInfo p, const TObject* o);

// The class-typed published properties of one object.
class TCClassesPropInfoList : public TCPropInfoList {
    DECLARE_CLASS(TCClassesPropInfoList, TCPropInfoList)
public:
    explicit TCClassesPropInfoList(const TObject* AObject);
    // Holds the class-typed properties of AObject instead (see TCPropInfoList::Load).
    std::int32_t Load(const TObject* AObject) { return TCPropInfoList::Load(AObject, KindBit(tkClass)); }
};

// A row's detail: the value text, then the type's name and its kind's
// name, each followed by "\n" (GetRow's ADetail).
AnsiString DetailText(const AnsiString& value, PTypeInfo type);

// The text of a component's tree line: class name, "* ", name (a held
// object's line is NodeCaption).
AnsiString ComponentCaption(const TComponent* component);

// How an accessor code (GetProc, SetProc or StoredProc of a TPropInfo)
// reaches the property of AObject: "Field, %p", "Virtual, %p", "Static, %p",
// "Stored Default" or "Not availible".
AnsiString ProcText(std::uint32_t AValue, const TObject* AObject);

// The nine-line report on one property record of AObject's class: kind,
// name, the three accessor codes, index, default, name index and the
// object's address. Empty when building it fails with an Exception.
AnsiString PropInfoReport(PPropInfo AProp, const TObject* AObject);
