// The common controls: tree view, list view, tool bar, status bar and tab control.
#pragma once

#include "ListViews.h"
#include "TreeViews.h"

#if __has_include("ToolBars.h")
#include "ToolBars.h"
#endif
#if __has_include("StatusBars.h")
#include "StatusBars.h"
#endif
#if __has_include("TabControls.h")
#include "TabControls.h"
#endif
