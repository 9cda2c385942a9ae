// The plain event of the class library: "something happened to Sender".
#pragma once

#include "Closures.h"

DECLARE_EVENT(TNotifyEvent, TObject* Sender)
