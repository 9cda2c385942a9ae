/*
 * Decides whether a module's recorded SDK version suits this library and words the refusal; both
 * read LibrarySdkVersion, so the range in the message matches the check.
 */
#include "SdkVersion.h"

#include "SysUtils.h"

TSdkVersion LibrarySdkVersion() { return {VCL_SDK_VERSION_MAJOR, VCL_SDK_VERSION_MINOR}; }

AnsiString SdkVersionText(TSdkVersion version) { return IntToStr(version.Major) + "." + IntToStr(version.Minor); }

bool CanLoadSdk(TSdkVersion built)
{
    const TSdkVersion library = LibrarySdkVersion();
    // With a library at 1.21, modules built against 1.0 to 1.21 pass, while 1.22 and 2.0 fail.
    return built.Major == library.Major && built.Minor <= library.Minor;
}

AnsiString SdkRefusal(const std::optional<TSdkVersion>& built)
{
    const TSdkVersion library = LibrarySdkVersion();
    const AnsiString ours = SdkVersionText(library);
    const AnsiString rule = "a module loads when built against SDK " + IntToStr(library.Major) + ".0 to " + ours;
    // Must come before the line below, which dereferences built.
    if (!built) return "it records no SDK version, and this IDE's SDK is " + ours + " (" + rule + ")";
    return "it is built against SDK " + SdkVersionText(*built) + ", and this IDE's SDK is " + ours + " (" + rule +
           "; rebuild it against this IDE's SDK)";
}
