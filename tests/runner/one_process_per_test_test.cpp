/*
 * Runs the program named by ECHANTILLON through the shell with various GoogleTest flags, and
 * compares its exit status and parts of its output with what is expected. Lancer_l_echantillon
 * gathers both into a Sortie, and the table in the test pairs flags with a status and pieces of
 * the summary.
 */
#include <cstdio>
#include <gmock/gmock.h>
#include <string>
#include <sys/wait.h>
#include <vector>

using testing::HasSubstr;

namespace {

struct Sortie {
    std::string text;
    // Stays -1 when the pipe cannot be opened, and is -1 too when the command does not end by a
    // normal exit.
    int status = -1;
};

Sortie Lancer_l_echantillon(const std::string& flags)
{
    const std::string command = std::string(ECHANTILLON) + ' ' + flags + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    Sortie out;
    if (pipe == nullptr)
        return out;
    char buffer[4096];
    // The output is read to its end before pclose waits, so a child that writes more than the pipe
    // holds is not left blocked.
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, pipe))
        out.text.append(buffer, count);
    const int status = pclose(pipe);
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

// The summary of a run of several tests, each in a child, reads as GoogleTest's of a run in one;
// a run of one, as CTest makes them, is GoogleTest's own.
TEST(OneProcessPerTest, CountsAndListsEachOutcome)
{
    struct Cas {
        std::string flags;
        int status;
        std::vector<std::string> summary;
    };
    // A part that spans several lines is looked for as one substring, so it also fixes the order
    // of those lines.
    const Cas cases[] = {
        {"",
         1,
         {"[==========] 4 tests ran, each in a process of its own.",
          "[  PASSED  ] 2 tests.\n"
          "[  SKIPPED ] 1 test, listed below:\n"
          "[  SKIPPED ] Sample.Skips\n"
          "[  FAILED  ] 1 test, listed below:\n"
          "[  FAILED  ] Sample.Fails (exit status 1)\n"}},
        {"--gtest_filter=-Sample.Fails",
         0,
         {"[  PASSED  ] 2 tests.\n"
          "[  SKIPPED ] 1 test, listed below:\n"
          "[  SKIPPED ] Sample.Skips\n"}},
        {"--gtest_fail_fast",
         1,
         {"[  PASSED  ] 1 test.\n"
          "[  SKIPPED ] 2 tests, listed below:\n"
          "[  SKIPPED ] Sample.Skips\n"
          "[  SKIPPED ] Sample.PassesLast (after the first failure)\n"
          "[  FAILED  ] 1 test, listed below:\n"}},
        {"--gtest_filter=Sample.Skips",
         0,
         {"[  SKIPPED ] 1 test, listed below:\n[  SKIPPED ] Sample.Skips\n"}},
    };
    for (const Cas& c : cases) {
        SCOPED_TRACE(c.flags);
        const Sortie out = Lancer_l_echantillon(c.flags);
        EXPECT_EQ(out.status, c.status);
        for (const std::string& part : c.summary)
            EXPECT_THAT(out.text, HasSubstr(part));
    }
}

} // namespace
