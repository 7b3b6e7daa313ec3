// Included by each header of this folder that includes no Qt header: these
// are the runtime's own, and the program uses the public headers beside the
// folder. (A header here that includes Qt fails to compile outside the
// runtime anyway, since the runtime does not pass Qt on.)
#pragma once

#ifndef TARV_RUNTIME_ITSELF
#error "runtime/internal/ is the runtime's own: use the runtime's public headers"
#endif
