// What the file reader tests expect of a read that must fail: the kind of
// failure and its exact message.
#pragma once

#include "vcl/FileReader.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

// Room for every file the tests read whole.
constexpr std::uint64_t kLargeCapacity = 1u << 20;

template <class Failure>
void expectReadFailure(const std::string& name, std::uint64_t capacity, std::string_view message) {
    try {
        vcl::readWholeFile(name, capacity);
        ADD_FAILURE() << name << " was read";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.Message(), message) << name;
    }
}
