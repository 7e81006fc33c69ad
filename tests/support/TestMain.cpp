// Shared entry of the test programs: the framework is set up once, as the program body does.
#include <gtest/gtest.h>

#include "Application.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  Application->Initialize();
  return RUN_ALL_TESTS();
}
