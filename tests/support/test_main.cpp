// The unit tests' entry. The tests run in the machine's language, as the program does (its window toolkit
// takes the locale from the environment when it starts), so a test that holds only in English, or only
// with a decimal point, fails on the machine that shows it.
#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
