#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

int main(int argc, char** argv) {
  // The suite passes in any locale: the command line takes the decimal separator of its numbers
  // from the environment when no --locale is given, so the tests run in the C locale; a test that
  // wants another one sets it itself.
  setenv("LC_ALL", "C", 1);
  std::setlocale(LC_ALL, "C");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
