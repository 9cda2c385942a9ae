#include "PackageInfo.h"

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
    for (const auto& name : manifest.Requires) required.append(required.empty() ? "" : ", ").append(name);
    for (const auto b : manifest.Options) options.append(options.empty() ? "" : " ").append(Format("%.2X", b));
    Line(out, "description", manifest.Description);
    Line(out, "flags", Format("0x%.8X", manifest.Flags));
    Line(out, "requires", required);
    Line(out, "options", options);
    Line(out, "contains", "");
    for (const auto& unit : manifest.Contains) out.append(Format("  %s 0x%.2X\n", unit.Name, unit.Flags));
    return out;
}
