// Command lines of any bytes (arguments separated by NUL bytes), read as
// ide5 reads its own: each must give a command line or raise
// ECommandLineError with a message that can be printed as it is, on one
// line. Anything else is a finding.
#include "CommandLine.h"
#include "OutsideText.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Finding(const char* what, std::string_view detail = {})
{
    std::fprintf(stderr, "command_line_fuzzer: %s %s\n", what, PrintableText(detail, 200).c_str());
    std::abort();
}

std::vector<std::string> Arguments(std::string_view bytes)
{
    std::vector<std::string> args;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\0');
        args.emplace_back(bytes.substr(0, end));
        if (end == std::string_view::npos) break;
        bytes.remove_prefix(end + 1);
    }
    return args;
}

// Printable as it is: escaping it changes nothing but its backslashes, and
// it is not too long to read.
bool Printable(const AnsiString& text)
{
    AnsiString doubled;
    for (const char c : text) doubled += c == '\\' ? AnsiString("\\\\") : AnsiString(1, c);
    return text.size() < 2 * OutsideTextLimit && PrintableText(text, AnsiString::npos) == doubled;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> args = Arguments({reinterpret_cast<const char*>(data), size});
    try {
        const TCommandLine line = ParseCommandLine(args);
        if (line.Packages.size() > args.size()) Finding("more packages than arguments");
    } catch (const ECommandLineError& e) {
        if (!Printable(e.Message())) Finding("a message is not printable as it is:", e.Message());
    } catch (const Exception& e) {
        Finding("an exception other than ECommandLineError:", e.Message());
    }
    return 0;
}
