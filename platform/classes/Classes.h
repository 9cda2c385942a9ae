// The Classes unit of the class library: persistent objects and components,
// string lists, collections, the class registry and the window-description
// reader.
#pragma once

#include "ClassRegistry.h"
#include "Collection.h"
#include "Component.h"
#include "Filer.h"
#include "IdentMap.h"
#include "NotifyEvent.h"
#include "Reader.h"
#include "StringList.h"
