/*
 * Formats a parsed package manifest as readable text. Lists are first joined into single strings,
 * then Line writes each key with its value, and the contained units follow as indented lines.
 */
#include "PackageInfo.h"

#include "OutsideText.h"
#include "SysUtils.h"

namespace {
void Line(AnsiString& out, std::string_view key, std::string_view value)
{
    out.append(key).append(":");
    if (!value.empty()) out.append(" ").append(value);
    out.append("\n");
}
} // namespace

AnsiString PackageInfoText(const TPackageManifest& manifest)
{
    AnsiString required, options, out;
    // Names and the description come from the module: printed so that they
    // cannot make lines of their own.
    for (const auto& name : manifest.Requires)
        required.append(required.empty() ? "" : ", ").append(PrintableText(name));
    // Bytes 0x30 and 0x00 become "30 00"; the separator goes in only once something is there.
    for (const auto b : manifest.Options) options.append(options.empty() ? "" : " ").append(Format("%.2X", b));
    Line(out, "description", PrintableText(manifest.Description));
    Line(out, "flags", Format("0x%.8X", manifest.Flags));
    Line(out, "requires", required);
    Line(out, "options", options);
    Line(out, "sdk", manifest.Sdk ? SdkVersionText(*manifest.Sdk) : AnsiString());
    // An empty value makes this a bare heading for the unit lines below.
    Line(out, "contains", "");
    for (const auto& unit : manifest.Contains)
        out.append(Format("  %s 0x%.2X\n", PrintableText(unit.Name), unit.Flags));
    return out;
}
