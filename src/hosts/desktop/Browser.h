#pragma once

#include <string>

namespace quarnith {

// Opens an address in the default browser without waiting for it. One without a scheme is a file
// beside the executable.
void openInBrowser(const std::string& url);

// The address of Facebook's composer for a post.
std::string composerUrl(const std::string& text, const std::string& link);

}  // namespace quarnith
