// Placeholder so the test tree configures; replaced by real tests.
#include <gtest/gtest.h>
#include "common/bounded.h"
TEST(Bounded, CopyTextCuts) {
    char b[4];
    copyText(b, sizeof b, "abcdef");
    EXPECT_STREQ(b, "abc");
}
