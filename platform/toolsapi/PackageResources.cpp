/*
 * Raises the manifest encoder's format errors as EPackageError at run time.
 */
#include "PackageResources.h"

#include "SysUtils.h"

void manifest_detail::InvalidManifest(const char* why) { throw EPackageError(AnsiString("Invalid package manifest: ") + why); }
