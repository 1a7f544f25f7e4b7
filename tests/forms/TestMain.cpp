// Form tests run inside one application object, offscreen.
#include <gtest/gtest.h>
#include <vcl/Application.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    vcl::TApplication application(argc, argv);
    application.SetTitle("Kvarzel Slang Dictionary");
    return RUN_ALL_TESTS();
}
