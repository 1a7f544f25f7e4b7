// The failure report adds a full stop unless the message ends in a control
// character, a blank or a mark from "!" to ".".
#include "vcl/Exceptions.h"
#include "vcl/FailureReport.h"

#include <gtest/gtest.h>

TEST(FailureReport, FullStopRule) {
    struct Case {
        std::string message;
        std::string shown;
    };
    const Case cases[] = {
        {"Cannot open file 00001.Z", "Cannot open file 00001.Z."},
        {"Out of memory", "Out of memory."},
        {"Done.", "Done."},
        {"Stop!", "Stop!"},
        {"(see above)", "(see above)"},
        {"a,", "a,"},
        {"a-", "a-"},
        {"a ", "a "},
        {"a\t", "a\t"},
        {"", ""},
        {"a/", "a/."},      // 0x2F is past the full stop
        {"1", "1."},
        {"\xC0", "\xC0."},  // a Cyrillic letter, byte 0xC0
    };
    for (const Case& c : cases) EXPECT_EQ(vcl::failureReportText(c.message), c.shown) << '"' << c.message << '"';
}

TEST(FailureReport, ExceptionMessagesAreExact) {
    EXPECT_EQ(vcl::EFOpenError("00001.Z").Message(), "Cannot open file 00001.Z");
    EXPECT_EQ(vcl::EOutOfMemory().Message(), "Out of memory");
    EXPECT_EQ(vcl::ETextTooLarge().Message(), "Text exceeds memo capacity");
}
