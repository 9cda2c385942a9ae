// Window descriptions of any bytes, read into a fixture root: each must build
// or raise EReadError, and a failed read must leave the root as it was.
// Anything else (a crash, another exception, a leak, a hang) is a finding.
#include "ReaderFixtures.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

[[noreturn]] void Finding(const char* what, const AnsiString& detail = {})
{
    std::fprintf(stderr, "description_fuzzer: %s %s\n", what, detail.c_str());
    std::abort();
}

// Every component is owned by the root and out of its loading state.
void CheckBuilt(const TFixtureRoot& root)
{
    if (root.ComponentState().Contains(csLoading)) Finding("the root is still loading");
    for (int i = 0; i < root.ComponentCount(); ++i) {
        const TComponent* c = root.GetComponent(i);
        if (c->Owner() != &root) Finding("a component has another owner:", c->Name());
        if (c->ComponentState().Contains(csLoading)) Finding("a component is still loading:", c->Name());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    RegisterReaderFixtures();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int liveBefore = TFixtureComponent::Live;
    {
        TFixtureRoot root(nullptr);
        try {
            ReadWindowDescription(&root, text, "Fuzz.dfm");
            CheckBuilt(root);
        } catch (const EReadError& e) {
            if (root.ComponentCount() != 0) Finding("a failed read kept components:", e.Message());
            if (root.Widget1 || root.Child1 || root.Menu1) Finding("a failed read set fields:", e.Message());
            if (root.ComponentState().Contains(csLoading)) Finding("a failed read left the root loading:", e.Message());
        } catch (const Exception& e) {
            Finding("an exception other than EReadError:", e.Message());
        }
    }
    if (TFixtureComponent::Live != liveBefore) Finding("fixture components outlived their root");
    return 0;
}
