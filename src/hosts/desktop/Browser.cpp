/*
 * Hands addresses to the desktop's xdg-open and builds the address of Facebook's share page. Both
 * public functions pass links through absoluteUrl, so a relative one becomes a file address beside
 * the executable.
 */
#include "hosts/desktop/Browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <thread>

#include "hosts/native/PackageFiles.h"

namespace quarnith {
namespace {

// Works byte by byte, so a space (0x20) becomes %20. The unsigned char keeps isalnum and the HEX
// index in range for bytes above 127.
std::string percentEncode(const std::string& text, std::string_view alsoKept = "") {
    constexpr std::string_view UNRESERVED = "-._~";
    constexpr char HEX[] = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || UNRESERVED.find(c) != UNRESERVED.npos ||
            alsoKept.find(c) != alsoKept.npos)
            encoded += char(c);
        else
            encoded += {'%', HEX[c >> 4], HEX[c & 15]};
    }
    return encoded;
}

std::string absoluteUrl(const std::string& url) {
    // A colon before the first slash marks a scheme. A missing character gives npos, the largest
    // value, so mailto:x passes as complete and help/a.html does not.
    if (url.find(':') < url.find('/'))
        return url;
    return "file://" + percentEncode(executableFolder(), "/") + "/" + url;
}

}  // namespace

void openInBrowser(const std::string& url) {
    std::string opener = "xdg-open";
    std::string address = absoluteUrl(url);
    char* arguments[] = {opener.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        std::fprintf(stderr, "quarnith: cannot open %s\n", address.c_str());
        return;
    }
    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

std::string composerUrl(const std::string& text, const std::string& link) {
    return "https://www.facebook.com/sharer/sharer.php?u=" + percentEncode(absoluteUrl(link)) +
           "&quote=" + percentEncode(text);
}

}  // namespace quarnith
