// The main of a test binary whose tests start pimbra, which runs once in a process since its state
// is global. A run of one test, as CTest makes them, stays in the process. A run of several, the
// binary run whole included, gives each test a process of its own: a copy of the binary with the
// same arguments, asked for that test alone. The tests come in the order that GoogleTest would run
// them in one process, so --gtest_shuffle, --gtest_random_seed, --gtest_repeat and the sharding
// that CTest or a user asks for still hold. Each child prints its own report; the summary names
// those that failed, and the binary fails with them.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::string> arguments; // as given, GoogleTest's flags included
bool in_children = false;           // whether this run's tests go to children
bool a_child_failed = false;

std::string Tests(int count)
{
    return std::to_string(count) + (count == 1 ? " test" : " tests");
}

// Runs the binary on this test alone. Returns how it ended when it failed, or an empty text.
std::string Lancer_a_part(const std::string& name)
{
    // Of two values of a flag the last counts. The order and the repeats are this process's.
    std::vector<std::string> child = arguments;
    child.insert(child.end(), {"--gtest_filter=" + name, "--gtest_repeat=1", "--gtest_shuffle=0"});
    std::vector<char*> argv;
    for (std::string& argument : child)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        // This process has taken its shard already.
        unsetenv("GTEST_TOTAL_SHARDS");
        unsetenv("GTEST_SHARD_INDEX");
        execv("/proc/self/exe", argv.data());
        std::perror("cannot run the test in a process of its own");
        std::_Exit(EXIT_FAILURE);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return "not run";
    if (WIFEXITED(status))
        return WEXITSTATUS(status) == 0 ? "" : "exit status " + std::to_string(WEXITSTATUS(status));
    return "signal " + std::to_string(WTERMSIG(status));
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
        if (!failures.empty() && GTEST_FLAG_GET(fail_fast))
            return;
        ++ran;
        const std::string name = std::string(info.test_suite_name()) + '.' + info.name();
        if (const std::string how = Lancer_a_part(name); !how.empty())
            failures.push_back(name + " (" + how + ")");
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
        std::printf("[  PASSED  ] %s.\n", Tests(ran - failed).c_str());
        if (const int left = unit_test.test_to_run_count() - ran; left > 0)
            std::printf("[  SKIPPED ] %s, after the first failure.\n", Tests(left).c_str());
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
    testing::InitGoogleTest(&argc, argv);
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new Rapporteur(listeners.Release(listeners.default_result_printer())));
    testing::AddGlobalTestEnvironment(new Tests_dans_les_enfants);
    const int result = RUN_ALL_TESTS();
    if (in_children)
        return a_child_failed ? EXIT_FAILURE : EXIT_SUCCESS;
    return result;
}
