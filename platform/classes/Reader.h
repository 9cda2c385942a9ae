// The window-description reader: builds a component tree from the text form
// of DescriptionParser.h.
//
//   TForm1::TForm1(TComponent* owner) : TForm(owner)
//   {
//       ReadComponentResource(this, ":/ClassInharitanceForm.dfm");
//   }
//
// The outermost object is the root that is passed in; its class must be the
// named class or derive from it. Nested objects are created through the class
// registry with the root as owner, named, handed the object they are written
// in (SetParentComponent), and their properties set through the run-time type
// information. References to components are resolved once the whole
// description is read, by name among the root's components (or the root
// itself, or, for `Form2.Button1`, a component FindGlobalComponent knows);
// event names bind to the root's published methods of the event's
// parameters; then the root's published fields are set to the components of
// their names, and every component read gets Loaded.
//
// While reading, the root and the components read carry csLoading. Any fault
// raises EReadError "<resource>(<line>): <what>", for instance
// "PropViewMain.dfm(12): Property Captoin does not exist"; the components
// created so far are freed, so the root keeps none of them.
#pragma once

#include "Component.h"

#include <functional>
#include <string>
#include <string_view>

void ReadWindowDescription(TComponent* root, std::string_view text, std::string_view resourceName);

// Reads the description stored under resourceName through the store of
// descriptions that is set (vcl sets one for all its users: a Qt resource
// (":/...") or a file; a name that is neither is looked for as ":/<name>").
// Messages name the resource as the store gives it, by its file name. A
// missing resource, or no store set, raises EReadError.
void ReadComponentResource(TComponent* root, const AnsiString& resourceName);

// The store ReadComponentResource reads from. It returns false when it holds
// no resource of that name; otherwise it fills text with the description and
// name with the name messages give. This floor holds no store of its own.
using TReadComponentResourceProc = bool (*)(const AnsiString& resourceName, std::string& text, AnsiString& name);
// Sets the store (none: nullptr) and returns the one set before.
TReadComponentResourceProc SetComponentResourceProc(TReadComponentResourceProc proc);

// Finds components outside the root (other forms) for dotted references.
using TFindGlobalComponent = TComponent* (*)(std::string_view name);
void RegisterFindGlobalComponentProc(TFindGlobalComponent proc);
void UnRegisterFindGlobalComponentProc(TFindGlobalComponent proc);
// Unregisters every finder whose code claimed(address) holds (a module that goes).
void UnRegisterFindGlobalComponentProcsWhere(const std::function<bool(const void*)>& claimed);
// The first component a registered procedure finds, or none.
TComponent* FindGlobalComponent(std::string_view name);
