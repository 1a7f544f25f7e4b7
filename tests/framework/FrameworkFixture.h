// An application on the fake widget set, and a form to put controls on.
#pragma once

#include "FakeWidgetSet.h"

#include <gtest/gtest.h>

struct MainForm : vcl::TForm {
    MainForm() : TForm("Main") {}
};

struct OtherForm : vcl::TForm {
    OtherForm() : TForm("Other") {}
};

class FrameworkTest : public ::testing::Test {
protected:
    vcl::TApplication application{std::make_unique<fake::WidgetSet>()};

    fake::WidgetSet& widgets() { return static_cast<fake::WidgetSet&>(application.WidgetSet()); }
    std::vector<std::string>& journal() { return widgets().journal.entries; }
    std::vector<std::string> journaled(const std::string& prefix) { return widgets().journal.starting(prefix); }
};
