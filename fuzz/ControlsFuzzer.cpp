// Window descriptions of any bytes read into a form of the class library's
// real controls (buttons, trees, lists, menus, actions, bars, memos...),
// each property through its real setter: each must build or raise
// EReadError, leaving the form without components; a form that was built
// is shown, drawn and freed. Anything else (a crash, another exception, a
// leak, a hang) is a finding.
#include "Filer.h"
#include "Forms.h"
#include "OutsideText.h"
#include "Reader.h"

#include <QFontDatabase>

#include <sanitizer/lsan_interface.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

[[noreturn]] void Finding(const char* what, std::string_view detail = {})
{
    std::fprintf(stderr, "controls_fuzzer: %s %s\n", what, PrintableText(detail, 400).c_str());
    std::abort();
}

void CheckBuilt(const TForm& form)
{
    if (form.ComponentState().Contains(csLoading)) Finding("the form is still loading");
    for (int i = 0; i < form.ComponentCount(); ++i) {
        const TComponent* c = form.GetComponent(i);
        if (c->Owner() != &form) Finding("a component has another owner:", c->Name());
        if (c->ComponentState().Contains(csLoading)) Finding("a component is still loading:", c->Name());
    }
}

} // namespace

// Full stacks of allocations: fontconfig's frames stop the fast unwinder,
// and the suppressions of Qt's font caches (tests/lsan.supp) name the Qt
// frames above them.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // fontconfig reads its configuration the first time Qt looks for a
    // family the system lacks and keeps it for good (LeakSanitizer cannot
    // see that through fontconfig's frames). The application's start does,
    // resolving the library's default face ("MS Sans Serif") for its look:
    // it runs uncounted, and so does a look-up of a missing family.
    __lsan_disable();
    Application->Initialize();
    QFontDatabase::hasFamily("No Such Family");
    __lsan_enable();
    // Qt goes before the statics it relies on do: at the run's exit, before
    // the application object's own end.
    std::atexit([] { Application->Shutdown(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto form = std::make_unique<TForm>(nullptr);
    try {
        ReadWindowDescription(form.get(), text, "Fuzz.dfm");
        CheckBuilt(*form);
        // What the description set must also show: layout, the widgets'
        // state and a paint of every control.
        form->Show();
        Application->ProcessMessages();
        form->Grab();
        form->Hide();
    } catch (const EReadError& e) {
        if (form->ComponentCount() != 0) Finding("a failed read kept components:", e.Message());
        if (form->ComponentState().Contains(csLoading)) Finding("a failed read left the form loading:", e.Message());
    } catch (const Exception& e) {
        Finding("an exception other than EReadError:", e.Message());
    }
    return 0;
}
