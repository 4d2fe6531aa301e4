/*
 * Names bytes by their MD5 digest, copying GLib's string before freeing it.
 */
#include "Cache.h"

#include <glib.h>

namespace bake {

std::string hashOf(std::string_view bytes) {
    char* digits = g_compute_checksum_for_data(
        G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    std::string hash = digits;
    g_free(digits);
    return hash;
}

}  // namespace bake
