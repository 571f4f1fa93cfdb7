#pragma once
// A fresh folder per test, named after the test, removed afterwards.
#include "TestFiles.h"

#include <gtest/gtest.h>

class TempFolder : public TTempFolder {
public:
    TempFolder() : TTempFolder(Name()) {}

private:
    static std::string Name() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return std::string(info->test_suite_name()) + "-" + info->name();
    }
};
