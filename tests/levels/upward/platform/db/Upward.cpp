// A data-layer file that reaches up into the label engine: the include check
// must refuse it.
#include "platform/db/Session.h"
#include "labels/TEtiqueta.h"
