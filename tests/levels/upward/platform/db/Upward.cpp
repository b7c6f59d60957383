// A data-layer file that reaches up into the label engine: the include check
// must refuse it.
#include "labels/TEtiqueta.h"
#include "platform/db/Session.h"
