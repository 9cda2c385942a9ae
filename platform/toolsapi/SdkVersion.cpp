#include "SdkVersion.h"

#include "SysUtils.h"

TSdkVersion LibrarySdkVersion() { return {VCL_SDK_VERSION_MAJOR, VCL_SDK_VERSION_MINOR}; }

AnsiString SdkVersionText(TSdkVersion version) { return IntToStr(version.Major) + "." + IntToStr(version.Minor); }

bool CanLoadSdk(TSdkVersion built)
{
    const TSdkVersion library = LibrarySdkVersion();
    return built.Major == library.Major && built.Minor <= library.Minor;
}
