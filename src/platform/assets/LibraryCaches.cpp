#include "platform/assets/LibraryCaches.h"

#ifdef TORVASSE2_SANITIZE
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#endif

namespace pf {

LibraryCaches::~LibraryCaches() {
#ifdef TORVASSE2_SANITIZE
    // Cairo first: its font caches hold fontconfig patterns. Neither may run while a surface, context or
    // font of ours is alive, which is why this is the last thing main does.
    cairo_debug_reset_static_data();
    FcFini();
#endif
}

} // namespace pf
