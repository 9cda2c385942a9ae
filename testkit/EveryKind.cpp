/*
 * Gives both fixture classes the same eighteen properties through one template.
 */
#include "EveryKind.h"

IMPLEMENT_CLASS(TKindsObject, EveryKind) { PublishEveryKind(p); }

IMPLEMENT_CLASS(TKindsComponent, EveryKind) { PublishEveryKind(p); }
