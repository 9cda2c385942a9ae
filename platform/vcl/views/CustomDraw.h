// What custom-draw events of the item views are told about the item being
// drawn, and when.
#pragma once

#include "Sets.h"
#include "TypInfo.h"

DECLARE_ENUM(TCustomDrawStateItem, cdsSelected, cdsGrayed, cdsDisabled, cdsChecked, cdsFocused, cdsDefault,
             cdsHot, cdsMarked, cdsIndeterminate)
DECLARE_SET(TCustomDrawState, TCustomDrawStateItem)

// The item views raise their item events at cdPrePaint only: before the
// item is drawn, with the canvas bound to the painter.
DECLARE_ENUM(TCustomDrawStage, cdPrePaint, cdPostPaint, cdPreErase, cdPostErase)
