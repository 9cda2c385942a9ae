// The class registry: classes found by name, so that window descriptions and
// package modules can name the component classes they create.
//
//   RegisterClasses({__classid<TButton>(), __classid<TLabel>()});
//   TComponent* c = static_cast<TComponent*>(FindClass("TButton")->Create(owner));
//
// A module that registers classes unregisters them before it is unloaded
// (UnRegisterClasses in its finalization, or UnRegisterModuleClasses by
// whoever unloads it), so that no name refers to a class that is gone.
#pragma once

#include "Filer.h"
#include "System.h"

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

// Registers a class under its name (letter case ignored). Registering the same
// class again does nothing; another class of the same name raises EFilerError.
// Only descendants of TPersistent can be registered (EFilerError otherwise).
void RegisterClass(TClass cls);
void RegisterClasses(std::span<const TClass> classes);
void RegisterClasses(std::initializer_list<TClass> classes);
void UnRegisterClass(TClass cls);
void UnRegisterClasses(std::span<const TClass> classes);
void UnRegisterClasses(std::initializer_list<TClass> classes);
// Unregisters every class whose class record lives in the shared module
// handle (as dlopen returned it) refers to.
void UnRegisterModuleClasses(void* moduleHandle);

// The class registered under name, or none.
TClass GetClass(std::string_view name);
// The same; raises EClassNotFound "Class <name> not found" when there is none.
TClass FindClass(std::string_view name);
// The registered classes, in the order they were registered.
std::vector<TClass> RegisteredClasses();
