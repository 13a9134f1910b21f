// Precompiled for the tests, after the common headers.
#define GTEST_HAS_PTHREAD 1  // As the library's CMake target defines it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
