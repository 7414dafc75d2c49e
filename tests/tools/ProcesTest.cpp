// The process runner the evaluator's tests stand on: what it hands the program and what it
// catches, and that a program that hangs or crashes fails the test instead of stalling the suite.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <string>

#include "support/Proces.h"

namespace {

using namespace std::string_literals;

TEST(DraaiProces, InvoerUitvoerFoutCodeEnWerkmap) {
    const TAfloop a =
        DraaiProces("/bin/sh", {"-c", "cat; printf 'weg\\n' >&2; pwd; exit 3", "naam met spatie"},
                    {.invoer = "a\0b\n"s, .werkmap = "/"});
    EXPECT_EQ(a.code, 3);
    EXPECT_EQ(a.signaal, 0);
    EXPECT_EQ(a.uit, "a\0b\n/\n"s);
    EXPECT_EQ(a.fout, "weg\n");
    EXPECT_FALSE(a.teLang);
}

// Megabytes both ways at once: neither side may wait on a full pipe.
TEST(DraaiProces, VeelInvoerEnUitvoerTegelijk) {
    std::string invoer;
    for (int i = 0; invoer.size() < (4u << 20); ++i) invoer += std::to_string(i) + "\n";
    const TAfloop a = DraaiProces("/bin/cat", {}, {.invoer = invoer});
    EXPECT_EQ(a.code, 0);
    EXPECT_TRUE(a.uit == invoer) << a.uit.size() << " of " << invoer.size() << " bytes";
}

// The bit of SIGPIPE in a signal mask of /proc/PID/status ("SigBlk:\t0000000000001000").
bool SigpipeIn(const std::string& status, const std::string& veld) {
    const std::size_t p = status.find(veld + ":\t");
    if (p == std::string::npos) return true;
    const unsigned long long masker =
        std::stoull(status.substr(p + veld.size() + 2, 16), nullptr, 16);
    return (masker >> (SIGPIPE - 1)) & 1u;
}

// A program that stops reading ends normally; the test process is not hit by SIGPIPE, and
// neither it nor the next program is left with SIGPIPE blocked or ignored.
TEST(DraaiProces, ProgrammaDatZijnInvoerNietLeest) {
    const TAfloop a =
        DraaiProces("/bin/sh", {"-c", "exit 4"}, {.invoer = std::string(8u << 20, 'x')});
    EXPECT_EQ(a.code, 4);
    sigset_t masker;
    ::pthread_sigmask(SIG_SETMASK, nullptr, &masker);
    EXPECT_FALSE(::sigismember(&masker, SIGPIPE));
    struct sigaction actie {};
    ::sigaction(SIGPIPE, nullptr, &actie);
    EXPECT_EQ(actie.sa_handler, SIG_DFL);
    const TAfloop b = DraaiProces("/bin/cat", {"/proc/self/status"}, {.invoer = "x"});
    EXPECT_FALSE(SigpipeIn(b.uit, "SigBlk")) << b.uit;
    EXPECT_FALSE(SigpipeIn(b.uit, "SigIgn")) << b.uit;
}

TEST(DraaiProces, InvoerUitEenBestand) {
    const TAfloop a = DraaiProces("/bin/cat", {}, {.invoerBestand = "/dev/null"});
    EXPECT_EQ(a.code, 0);
    EXPECT_EQ(a.uit, "");
    const TAfloop b = DraaiProces("/bin/cat", {}, {.invoerBestand = "/bestaat/niet"});
    EXPECT_EQ(b.code, 127);
    EXPECT_EQ(b.fout.rfind("/bestaat/niet: ", 0), 0u) << b.fout;
}

TEST(DraaiProces, OnbekendProgramma) {
    const TAfloop a = DraaiProces("/bestaat/niet", {});
    EXPECT_EQ(a.code, 127);
    EXPECT_EQ(a.fout.rfind("/bestaat/niet: ", 0), 0u) << a.fout;
}

TEST(DraaiProces, EenHangendProgrammaWordtGestoptEnFaaltDeTest) {
    static TAfloop a;
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_NONFATAL_FAILURE(
        a = DraaiProces("/bin/sleep", {"60"}, {.tijdslimiet = std::chrono::seconds(1)}),
        "was still running after 1 s and was killed");
    EXPECT_TRUE(a.teLang);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(10));
    // Output closed but still running counts as hanging too.
    EXPECT_NONFATAL_FAILURE(a = DraaiProces("/bin/sh", {"-c", "exec >&- 2>&-; sleep 60"},
                                            {.tijdslimiet = std::chrono::seconds(1)}),
                            "was still running");
    EXPECT_TRUE(a.teLang);
}

TEST(DraaiProces, EenSignaalFaaltDeTest) {
    static TAfloop a;
    EXPECT_NONFATAL_FAILURE(a = DraaiProces("/bin/sh", {"-c", "kill -9 $$"}), "ended by signal 9");
    EXPECT_EQ(a.signaal, 9);
    EXPECT_EQ(a.code, -1);
}

}  // namespace
