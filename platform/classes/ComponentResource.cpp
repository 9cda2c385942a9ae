// Window descriptions from the store a higher floor sets (Reader.h).
#include "Filer.h"
#include "Reader.h"

namespace {
// Constant-initialized, so a store set while the library loads is never
// overwritten by this floor's own start-up.
TReadComponentResourceProc resourceProc = nullptr;
}

TReadComponentResourceProc SetComponentResourceProc(TReadComponentResourceProc proc)
{
    const TReadComponentResourceProc before = resourceProc;
    resourceProc = proc;
    return before;
}

void ReadComponentResource(TComponent* root, const AnsiString& resourceName)
{
    std::string text;
    AnsiString name;
    if (!resourceProc || !resourceProc(resourceName, text, name))
        throw EReadError("Resource " + resourceName + " not found");
    ReadWindowDescription(root, text, name);
}
