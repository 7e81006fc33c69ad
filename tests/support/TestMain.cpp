// SPDX-FileCopyrightText: 2026 The VexlorFBDemo authors
// SPDX-License-Identifier: MIT
// Shared entry of the test programs: the framework is set up once, as the program body does.
#include <gtest/gtest.h>

#include <cstdio>

#include "Application.h"
#include "DrivenClock.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  harness::TheClock();  // timers tick when a test runs the clock, never by themselves
  // Listing the cases needs no display.
  if (!GTEST_FLAG_GET(list_tests)) Application->Initialize();
  const int status = RUN_ALL_TESTS();
  // A case registered by name that no longer exists must not pass by running nothing.
  if (!GTEST_FLAG_GET(list_tests) && ::testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
    std::fprintf(stderr, "no test matches the filter %s\n", GTEST_FLAG_GET(filter).c_str());
    return 1;
  }
  return status;
}
