// What window descriptions need of the common controls: their classes by name.
#include "ClassRegistry.h"
#include "ComCtrls.h"

namespace {

const bool Registered = [] {
    RegisterClasses({__classid<TTreeView>(), __classid<TListView>(), __classid<TImageList>()});
    return true;
}();

} // namespace
