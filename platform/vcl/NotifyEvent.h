// The plain "something happened" event, until the component floor brings its own.
#pragma once

#include "Closures.h"

class TObject;

DECLARE_EVENT(TNotifyEvent, TObject* Sender)
