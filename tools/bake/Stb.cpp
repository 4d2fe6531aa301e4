// The bodies of the single-header libraries.
#define STB_IMAGE_RESIZE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_image_resize.h>
#include <stb/stb_rect_pack.h>
