// The dumps of a scripted session, each written line by line to the output.
//
//   dump COMPONENT      by kind: a tree view, a list view, a form, a status
//                       bar, a memo, a label; anything else its published
//                       properties as "Name = value"
//   dump-components FORM  the components the form owns, "Name: TClass",
//                       nested as they stand in the window (DumpComponents.cpp)
//   dump-menu FORM      the form's main menu
//   dump-actions FORM   the actions of the form's action lists
//   dump-wizards        the wizards the IDE has registered, one line each;
//                       for one whose answer throws, in the menu's guard:
//                       id="ID" failed: its STEP failed: FAILURE
//
// A dump of something that is not there raises EScriptError.
#pragma once

#include "ScriptOutput.h"
#include "ScriptParser.h"

class TComponent;
class TCustomForm;
class TObject;
class TWizardServices;

void DumpComponent(TComponent* component, TScriptOutput& out);

// The parts, one file each.
bool DumpTreeView(TComponent* component, TScriptOutput& out);    // false: not a tree view
bool DumpListView(TComponent* component, TScriptOutput& out);    // false: not a list view
bool DumpStatusBar(TComponent* component, TScriptOutput& out);   // false: not a status bar
void DumpForm(const TCustomForm& form, TScriptOutput& out);
void DumpProperties(const TObject& object, TScriptOutput& out);
void DumpComponents(const TCustomForm& form, TScriptOutput& out);
void DumpMenu(const TCustomForm& form, TScriptOutput& out);
void DumpActions(const TCustomForm& form, TScriptOutput& out);
void DumpWizards(const TWizardServices& services, TScriptOutput& out);
