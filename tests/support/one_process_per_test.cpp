// The main of a test binary whose tests start pimbra, which runs once in a process since its state
// is global. A run of one test, as CTest makes them, stays in the process. A run of several, the
// binary run whole included, gives each test a process of its own: a copy of the binary with the
// same arguments, asked for that test alone. The tests come in the order that GoogleTest would run
// them in one process, so --gtest_shuffle, --gtest_random_seed, --gtest_repeat and the sharding
// that CTest or a user asks for still hold. Each child prints its own report; the summary names
// those that were skipped and those that failed, and the binary fails with the latter.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Names, in a child's environment, the pipe on which it tells that its test was skipped, which
// its exit status cannot say.
constexpr const char* VARIABLE_DU_SAUT = "PIMBRA_TEST_SKIPPED_FD";

std::vector<std::string> arguments; // as given, GoogleTest's flags included
bool in_children = false;           // whether this run's tests go to children
bool a_child_failed = false;

std::string Tests(int count)
{
    return std::to_string(count) + (count == 1 ? " test" : " tests");
}

struct Issue {
    bool skipped = false;
    std::string failure; // how the child ended when it failed, else empty
};

// Runs the binary on this test alone.
Issue Lancer_a_part(const std::string& name)
{
    // Of two values of a flag the last counts. The order and the repeats are this process's.
    std::vector<std::string> child = arguments;
    child.insert(child.end(), {"--gtest_filter=" + name, "--gtest_repeat=1", "--gtest_shuffle=0"});
    std::vector<char*> argv;
    for (std::string& argument : child)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // The read end is never blocked on: whatever the test leaves running may hold the write end.
    int skip_pipe[2];
    if (pipe2(skip_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return {.failure = "not run"};
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        // This process has taken its shard already.
        unsetenv("GTEST_TOTAL_SHARDS");
        unsetenv("GTEST_SHARD_INDEX");
        const int write_end = dup(skip_pipe[1]);
        setenv(VARIABLE_DU_SAUT, std::to_string(write_end).c_str(), 1);
        execv("/proc/self/exe", argv.data());
        std::perror("cannot run the test in a process of its own");
        std::_Exit(EXIT_FAILURE);
    }
    close(skip_pipe[1]);
    int status = 0;
    const bool waited = pid > 0 && waitpid(pid, &status, 0) == pid;
    char byte = 0;
    const bool skipped = read(skip_pipe[0], &byte, 1) == 1;
    close(skip_pipe[0]);
    if (!waited)
        return {.failure = "not run"};
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        return {.failure = "exit status " + std::to_string(WEXITSTATUS(status))};
    if (WIFSIGNALED(status))
        return {.failure = "signal " + std::to_string(WTERMSIG(status))};
    return {.skipped = skipped, .failure = ""};
}

// In a child: takes the pipe to the parent, out of reach of the programs that the test starts.
int Prendre_le_tube_du_saut()
{
    const char* variable = std::getenv(VARIABLE_DU_SAUT);
    if (variable == nullptr)
        return -1;
    const int write_end = std::atoi(variable);
    unsetenv(VARIABLE_DU_SAUT);
    fcntl(write_end, F_SETFD, FD_CLOEXEC);
    return write_end;
}

void Signaler_le_saut(int write_end, const testing::UnitTest& unit_test)
{
    if (write_end < 0)
        return;
    if (unit_test.skipped_test_count() > 0 && write(write_end, "s", 1) != 1)
        std::perror("cannot report a skipped test");
    close(write_end);
}

// Wraps GoogleTest's printer, which reports the run when it stays in this process, and otherwise
// only its start. GoogleTest walks the tests that go to children in the order in which it would
// run them, and each is then run in a process of its own.
class Rapporteur : public testing::TestEventListener {
public:
    explicit Rapporteur(testing::TestEventListener* printer) : printer(printer) {}

    void OnTestProgramStart(const testing::UnitTest& unit_test) override
    {
        printer->OnTestProgramStart(unit_test);
    }

    void OnTestIterationStart(const testing::UnitTest& unit_test, int iteration) override
    {
        printer->OnTestIterationStart(unit_test, iteration);
        in_children = unit_test.test_to_run_count() > 1;
        start = std::chrono::steady_clock::now();
        ran = 0;
        skips.clear();
        failures.clear();
    }

    void OnEnvironmentsSetUpStart(const testing::UnitTest& unit_test) override
    {
        if (!in_children)
            printer->OnEnvironmentsSetUpStart(unit_test);
    }

    void OnEnvironmentsSetUpEnd(const testing::UnitTest& unit_test) override
    {
        if (!in_children)
            printer->OnEnvironmentsSetUpEnd(unit_test);
    }

    void OnTestSuiteStart(const testing::TestSuite& suite) override
    {
        if (!in_children)
            printer->OnTestSuiteStart(suite);
    }

    void OnTestStart(const testing::TestInfo& info) override
    {
        if (!in_children) {
            printer->OnTestStart(info);
            return;
        }
        const std::string name = std::string(info.test_suite_name()) + '.' + info.name();
        if (!failures.empty() && GTEST_FLAG_GET(fail_fast)) {
            skips.push_back(name + " (after the first failure)");
            return;
        }
        ++ran;
        if (const Issue issue = Lancer_a_part(name); !issue.failure.empty())
            failures.push_back(name + " (" + issue.failure + ")");
        else if (issue.skipped)
            skips.push_back(name);
    }

    void OnTestDisabled(const testing::TestInfo& info) override
    {
        if (!in_children)
            printer->OnTestDisabled(info);
    }

    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (!in_children)
            printer->OnTestPartResult(result);
    }

    void OnTestEnd(const testing::TestInfo& info) override
    {
        if (!in_children)
            printer->OnTestEnd(info);
    }

    void OnTestSuiteEnd(const testing::TestSuite& suite) override
    {
        if (!in_children)
            printer->OnTestSuiteEnd(suite);
    }

    void OnEnvironmentsTearDownStart(const testing::UnitTest& unit_test) override
    {
        if (!in_children)
            printer->OnEnvironmentsTearDownStart(unit_test);
    }

    void OnEnvironmentsTearDownEnd(const testing::UnitTest& unit_test) override
    {
        if (!in_children)
            printer->OnEnvironmentsTearDownEnd(unit_test);
    }

    void OnTestIterationEnd(const testing::UnitTest& unit_test, int iteration) override
    {
        if (!in_children) {
            printer->OnTestIterationEnd(unit_test, iteration);
            return;
        }
        a_child_failed = a_child_failed || !failures.empty();
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
        std::printf("[==========] %s ran, each in a process of its own. (%lld ms total)\n",
                    Tests(ran).c_str(), static_cast<long long>(elapsed.count()));
        const int failed = static_cast<int>(failures.size());
        const int skipped = static_cast<int>(skips.size());
        std::printf("[  PASSED  ] %s.\n",
                    Tests(unit_test.test_to_run_count() - skipped - failed).c_str());
        if (skipped > 0) {
            std::printf("[  SKIPPED ] %s, listed below:\n", Tests(skipped).c_str());
            for (const std::string& skip : skips)
                std::printf("[  SKIPPED ] %s\n", skip.c_str());
        }
        if (failed > 0) {
            std::printf("[  FAILED  ] %s, listed below:\n", Tests(failed).c_str());
            for (const std::string& failure : failures)
                std::printf("[  FAILED  ] %s\n", failure.c_str());
            std::printf("\n%2d FAILED %s\n", failed, failed == 1 ? "TEST" : "TESTS");
        }
        if (const int disabled = unit_test.reportable_disabled_test_count(); disabled > 0)
            std::printf("  YOU HAVE %d DISABLED %s\n\n", disabled,
                        disabled == 1 ? "TEST" : "TESTS");
        std::fflush(stdout);
    }

    void OnTestProgramEnd(const testing::UnitTest& unit_test) override
    {
        printer->OnTestProgramEnd(unit_test);
    }

private:
    std::unique_ptr<testing::TestEventListener> printer;
    std::chrono::steady_clock::time_point start;
    int ran = 0;
    std::vector<std::string> skips;
    std::vector<std::string> failures;
};

// Keeps the tests that go to children from running here. After a fatal failure in the global
// set-up, GoogleTest skips every test, in the order in which it would run them, and tells the
// listeners of each; set up once, the failure holds for every repeat. (UnitTest::GetTestSuite would
// not do: it gives the suites unshuffled.) The binary's status is that of the children.
class Tests_dans_les_enfants : public testing::Environment {
    void SetUp() override
    {
        if (in_children)
            GTEST_FAIL() << "the tests run in children";
    }
};

} // namespace

int main(int argc, char** argv)
{
    arguments.assign(argv, argv + argc);
    const int skip_pipe = Prendre_le_tube_du_saut();
    testing::InitGoogleTest(&argc, argv);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new Rapporteur(listeners.Release(listeners.default_result_printer())));
    testing::AddGlobalTestEnvironment(new Tests_dans_les_enfants);
    const int result = RUN_ALL_TESTS();
    Signaler_le_saut(skip_pipe, *testing::UnitTest::GetInstance());
    if (in_children)
        return a_child_failed ? EXIT_FAILURE : EXIT_SUCCESS;
    return result;
}
