// The text that the IDE's command line prints for a package's manifest, one
// "key: value" line each and then one line per contained unit:
//
//   description: QTV IDE Quillex Expert
//   flags: 0x48000003
//   requires: VCL50
//   options: 30 00 00 00
//   contains:
//     Sysinit 0x00
//     Windows 0x0C
//     ...
//
// Several required packages are separated by ", "; an empty value leaves
// nothing after the colon.
#pragma once

#include "PackageManifest.h"

AnsiString PackageInfoText(const TPackageManifest& manifest);
