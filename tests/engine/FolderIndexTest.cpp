/*
 * Feeds FolderIndex::parse one sound index and several damaged ones, and expects a result only for
 * the first.
 */
#include "engine/assets/FolderIndex.h"

#include <gtest/gtest.h>

namespace quarnith {
namespace {

TEST(FolderIndex, RefusesWhatIsDamaged) {
    const std::string page = R"({"pages": [{"file": "p", "w": 8, "h": 8}], )";
    const std::string box = R"("x": 0, "y": 0, "w": 4, "h": 4, "width": 2, "height": 2}}})";
    // The accepted text differs from a refused one only in its page number: with a single page,
    // page 1 does not exist.
    EXPECT_TRUE(FolderIndex::parse(page + R"("pictures": {"a": {"page": 0, )" + box));
    for (const std::string& text :
         {std::string(), std::string("[]"), page, page + R"("pictures": {"a": {"page": 1, )" + box,
          page + R"("pictures": {"a": {"page": 0}}})", page + R"("sounds": {"a": 1}})",
          page + R"("fonts": {"f": {"size": 9, "lineHeight": 9, "kerning": [[65]]}}})"})
        EXPECT_FALSE(FolderIndex::parse(text)) << text;
}

}  // namespace
}  // namespace quarnith
