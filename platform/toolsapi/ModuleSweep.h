// What a module leaves behind in the platform when it goes, taken away
// before the module is closed, as the class library does for a design
// package that is unloaded, so that nothing calls into it afterwards:
//
//   - every component whose class the module defines, wherever it is owned
//     (the application's tree, a form's tree), is freed with what it owns;
//   - the published events of the other components that would call into the
//     module (its code, or an object of its data) are cleared;
//   - the application's idle hooks and hint listeners of the module go;
//   - its classes leave the class registry, and its names of integer values
//     (RegisterIntegerConsts) and finders of global components their
//     registers.
//
// Components that nothing owns, and objects that are not components, are
// beyond its reach: the module frees those itself, in its finalization.
#pragma once

#include "ModuleImage.h"

#include <cstddef>

// handle is the module's, from dlopen. Returns how many components were
// freed (their owned ones not counted).
std::size_t SweepModule(const TModuleImage& image, void* handle);
