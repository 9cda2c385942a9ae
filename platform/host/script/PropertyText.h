// The text a script dump gives a published property's value, much as an
// object inspector would show it:
//
//   integers, Int64      decimal; TColor by colour name, TShortCut as "Ctrl+U"
//   enumerations, sets   names: alClient, [akLeft, akTop]
//   strings, characters  as they are
//   objects              a component's name (Owner.Name when its owner is not
//                        the inspected component's), "(TFont)" for others,
//                        "nil" for none
//   events               the handler's method name, "" for none
//
// A read that fails gives "(error: MESSAGE)".
#pragma once

#include "Component.h"

AnsiString PropertyText(const TObject* instance, PPropInfo prop);
// How a component is named from the point of view of owner: its Name, or
// OWNER.Name for another owner's, or "(TClass)" when it has no name.
AnsiString ComponentReference(const TComponent* component, const TComponent* viewer);
