// What a package module exports, and its start-up and shut-down.
//
// A package module is built with hidden visibility; PACKAGE marks what it
// exports. Its exports, all plain C names:
//
//   Initialize, Finalize         the load and unload entries, defined by
//                                VCL_PACKAGE_ENTRY_POINTS(units)
//   VclRegister_<Unit>           a unit's registration routine, with <Unit>
//                                the unit's name as the manifest records it:
//                                an initial capital and the rest lower case
//                                ("VclRegister_Idequillexexpert"); defined by
//                                VCL_REGISTER_UNIT(<Unit>), which forwards to
//                                <Unit>::Register()
//   window variables             by their own names: PACKAGE TForm1* Form1;
//
//   namespace Idequillexexpert {
//   void Register() { ... RegisterPackageWizard(...) ... }
//   }
//   VCL_REGISTER_UNIT(Idequillexexpert)
//
//   const TUnitInitEntry PackageUnits[] = {{&PlistInit, &PlistFinal}, ...};
//   VCL_PACKAGE_ENTRY_POINTS(PackageUnits)
#pragma once

#include "PackageFormat.h"

#include <cstddef>
#include <span>

#define PACKAGE __attribute__((visibility("default")))

// One unit's initialization and finalization; either may be none.
struct TUnitInitEntry {
    void (*Initialization)() = nullptr;
    void (*Finalization)() = nullptr;
};

// A module's unit-initialization table and its bookkeeping.
struct TPackageInitTable {
    std::span<const TUnitInitEntry> Units;
    int LoadCount = 0;             // PackageLoad calls not yet matched by PackageUnload
    std::size_t Initialized = 0;   // how many units, from the first, are initialized
};

// The first PackageLoad of a table runs the units' initializations in table
// order; later ones only count. If an initialization raises, the units
// initialized before it are finalized in reverse order, the table is as if
// never loaded, and the exception passes on.
void PackageLoad(TPackageInitTable& table);
// The PackageUnload that matches the first PackageLoad runs the finalizations
// of the initialized units in reverse order. Every one runs even if another
// raises; then the first exception passes on. Without a load, nothing happens.
void PackageUnload(TPackageInitTable& table);

#define VCL_PACKAGE_ENTRY_POINTS(units)                                                          \
    namespace {                                                                                  \
    TPackageInitTable VclPackageInitTable{std::span<const TUnitInitEntry>(units)};               \
    }                                                                                            \
    extern "C" PACKAGE void Initialize() { PackageLoad(VclPackageInitTable); }                   \
    extern "C" PACKAGE void Finalize() { PackageUnload(VclPackageInitTable); }

#define VCL_REGISTER_UNIT(Unit)                                                                  \
    static_assert(::IsRecordedUnitName(#Unit),                                                   \
                  "a unit's registration routine is named after the unit as the manifest "       \
                  "records it: an initial capital and the rest lower case");                     \
    extern "C" PACKAGE void VclRegister_##Unit() { Unit::Register(); }
