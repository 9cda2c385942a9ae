/*
 * Finds a component's palette picture by trying its class against a fixed chain of casts. The
 * first match wins and descendants match through their base, so a derived class must be tested
 * before its base.
 */
#include "ComponentImages.h"

#include "ActnList.h"
#include "ExtCtrls.h"
#include "ListViews.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "TreeViews.h"

int PaletteImageOf(const TComponent* component)
{
    // In the order of the palette's pictures (see pictures/README.md).
    if (dynamic_cast<const TMainMenu*>(component)) return 1;
    if (dynamic_cast<const TPopupMenu*>(component)) return 2;
    if (dynamic_cast<const TLabel*>(component)) return 3;
    if (dynamic_cast<const TMemo*>(component)) return 5;
    if (dynamic_cast<const TButton*>(component)) return 6;
    if (dynamic_cast<const TPanel*>(component)) return 11;
    if (dynamic_cast<const TImage*>(component)) return 12;
    if (dynamic_cast<const TCustomTreeView*>(component)) return 13;
    if (dynamic_cast<const TCustomListView*>(component)) return 14;
    if (dynamic_cast<const TCustomActionList*>(component)) return 15;
    // Also the answer for a null component, since every cast of null fails.
    return 0;
}
