#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "runtime/checked.h"
#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "runtime/trap.h"
#include "tests/runtime/support.h"

namespace dunor::rt {
namespace {

using testing::error_number;

TEST(CheckedArithmetic, RaisesWhereTheResultWouldBeInfOrNaN) {
    EXPECT_EQ(checked_div(6, 3), 2);
    EXPECT_EQ(checked_sqrt(2.25), 1.5);
    EXPECT_EQ(checked_pow(-2, 3), -8);
    EXPECT_EQ(checked_pow(0, 0.53), 0);
    EXPECT_DOUBLE_EQ(checked_log(std::exp(1.0)), 1);
    const struct {
        const char* name;
        std::function<void()> f;
        int number;
    } cases[] = {
        {"1 / 0", [] { checked_div(1, 0); }, kDivisionByZero},
        {"-1 / -0", [] { checked_div(-1, -0.0); }, kDivisionByZero},
        {"0 / 0", [] { checked_div(0, 0); }, kOverflow},
        {"1e308 / 1e-10", [] { checked_div(1e308, 1e-10); }, kOverflow},
        {"sqrt(-1)", [] { checked_sqrt(-1); }, kInvalidCall},
        {"sqrt(NaN)", [] { checked_sqrt(std::nan("")); }, kInvalidCall},
        {"log(0)", [] { checked_log(0); }, kInvalidCall},
        {"(-8) ^ (1/3)", [] { checked_pow(-8, 1.0 / 3.0); }, kInvalidCall},
        {"0 ^ -1", [] { checked_pow(0, -1); }, kInvalidCall},
        {"10 ^ 400", [] { checked_pow(10, 400); }, kOverflow},
        {"inf", [] { checked_value(std::numeric_limits<double>::infinity()); }, kOverflow},
    };
    for (const auto& c : cases) EXPECT_EQ(error_number(c.f), c.number) << c.name;
    try {
        checked_div(2.5, 0);
    } catch (const Error& e) {
        EXPECT_EQ(e.description(), "Divisione per zero");
        EXPECT_NE(e.detail().find("2.5"), std::string::npos) << e.detail();
    }
}

TEST(CheckedCount, RefusesWhatNoElementCanCarry) {
    using R = CountRounding;
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double v;
        R how;
        long limit;
        std::optional<long> count;
    } cases[] = {
        {3.2, R::Down, kMaxCount, 3},      {3.2, R::Up, kMaxCount, 4},
        {3.5, R::Nearest, kMaxCount, 4},   {0, R::Up, kMaxCount, 0},
        {5.0, R::Up, 5, 5},                {5.01, R::Up, 5, std::nullopt},
        {3e9, R::Down, kMaxCount, std::nullopt},  // would wrap an int
        {1.1e10, R::Up, kMaxCount, std::nullopt}, {-1e-9, R::Up, kMaxCount, std::nullopt},
        {-1.7e183, R::Down, kMaxCount, std::nullopt}, {inf, R::Down, kMaxCount, std::nullopt},
        {std::nan(""), R::Up, kMaxCount, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(checked_count(c.v, c.how, c.limit), c.count) << c.v;
    EXPECT_EQ(count_or_raise(7.9), 7);
    EXPECT_EQ(error_number([] { count_or_raise(8.9e20); }), kOverflow);
}

TEST(CheckedArrays, KeepTheirBoundsAndCheckEveryIndex) {
    Array<double> x(1, 3);  // XPoligono(1 To 3)
    x(1) = 10;
    x(3) = 30;
    EXPECT_EQ(x.lbound(), 1);
    EXPECT_EQ(x.ubound(), 3);
    for (long i : {0L, 4L, -1L}) EXPECT_EQ(error_number([&] { x(i) = 1; }), kSubscript) << "index " << i;
    try {
        x(0);
    } catch (const Error& e) {
        EXPECT_NE(e.detail().find("0 outside 1..3"), std::string::npos) << e.detail();
    }
    x.redim_preserve(5);
    EXPECT_EQ(x(1), 10);
    EXPECT_EQ(x(3), 30);
    EXPECT_EQ(x(5), 0);
    x.redim_preserve(2);
    EXPECT_EQ(error_number([&] { x(3); }), kSubscript);
    x.redim(0, 1);
    EXPECT_EQ(x(0), 0);
    Array<int> empty;
    EXPECT_EQ(empty.size(), 0u);
    EXPECT_EQ(error_number([&] { empty(0); }), kSubscript);
    EXPECT_EQ(error_number([&] { empty.redim(1, -1); }), kSubscript);

    Array2<std::string> g(1, 10, 0, 2);  // groups 1..10 of elements 0..2
    g(10, 2) = "2ø16";
    EXPECT_EQ(g(10, 2), "2ø16");
    EXPECT_EQ(g(1, 0), "");
    EXPECT_EQ(g.ubound(1), 10);
    EXPECT_EQ(g.lbound(2), 0);
    EXPECT_EQ(error_number([&] { g(11, 0); }), kSubscript);  // a 22nd bar of the beam
    EXPECT_EQ(error_number([&] { g(1, 3); }), kSubscript);
}

class ErrorTrap : public ::testing::Test {
protected:
    void SetUp() override {
        set_log_sink([this](std::string_view text) { logged_.emplace_back(text); });
    }
    void TearDown() override { set_log_sink({}); }
    std::vector<std::string> logged_;
};

TEST_F(ErrorTrap, LogsTagStepAndErrorAndEndsTheRoutine) {
    bool after = false;
    const bool ok = run_trapped("02-REC", [&](int& cl) {
        cl = 10;
        cl = 12;
        checked_div(1, 0);
        cl = 13;
        after = true;
    });
    EXPECT_FALSE(ok);
    EXPECT_FALSE(after);
    ASSERT_EQ(logged_.size(), 1u);
    EXPECT_EQ(logged_[0], "02-REC cl: 12\r\nErrore 11: Divisione per zero");

    // A tag that ends with a blank keeps it: two blanks before "cl:".
    run_trapped("05-cCP.C ", [](int& cl) {
        cl = 12;
        cint(1e6);
    });
    EXPECT_EQ(logged_.back(), "05-cCP.C  cl: 12\r\nErrore 6: Overflow");
}

TEST_F(ErrorTrap, StandardExceptionsGetClassicNumbers) {
    run_trapped("11-PIL", [](int& cl) {
        cl = 3;
        std::vector<int> v(2);
        (void)v.at(5);
    });
    EXPECT_EQ(logged_.back(), "11-PIL cl: 3\r\nErrore 9: Indice non compreso nell'intervallo");
    run_trapped("11-PIL", [](int&) { throw std::runtime_error("anything"); });
    EXPECT_EQ(logged_.back(), "11-PIL cl: 0\r\nErrore 5: Chiamata di routine o argomento non validi");
}

TEST_F(ErrorTrap, SuccessLogsNothing) {
    EXPECT_TRUE(run_trapped("02-REC", [](int& cl) { cl = 99; }));
    EXPECT_TRUE(logged_.empty());
}

// A chain of steps learns whether any step under it failed, a step that trapped and went on
// included, and why: the first failure, with the error's own words when it has them.
TEST_F(ErrorTrap, AWatchKeepsTheFirstFailureUnderIt) {
    struct Caso {
        const char* nome;
        std::function<void()> passi;
        bool fallito;
        std::string testo;  // what failure_text tells
    };
    const auto passo = [](const char* tag, int n, std::function<void()> f) {
        run_trapped(tag, [&](int& cl) {
            cl = n;
            f();
        });
    };
    const std::vector<Caso> casi = {
        {"none", [&] { passo("01-A ", 1, [] {}); }, false, ""},
        {"own words, the later failure ignored",
         [&] {
             passo("01-A ", 4, [] { raise(kInvalidCall, "depth 0", "la profondità vale 0 cm: correggere."); });
             passo("01-B ", 7, [] { checked_div(1, 0); });
         },
         true, "la profondità vale 0 cm: correggere."},
        {"no words: the routine, the step and the error",
         [&] { passo("01-RDC ", 3, [] { (void)std::vector<int>(1).at(4); }); }, true,
         "errore di calcolo nella procedura 01-RDC al passo 3 (Errore 9: Indice non compreso nell'intervallo). "
         "Controllare i dati e le opzioni del modulo."},
        {"nested traps",
         [&] { passo("01-R ", 1, [&] { passo("01-T ", 2, [] { cint(1e6); }); }); }, true,
         "errore di calcolo nella procedura 01-T al passo 2 (Errore 6: Overflow). Controllare i dati e le opzioni del "
         "modulo."},
        {"a muted survey",
         [&] {
             const MutedLog muto;
             passo("01-S ", 1, [] { cint(1e6); });
         },
         false, ""},
        {"told by a routine that traps on its own", [] { note_trapped_failure("01-PD ", 2, kOverflow, "motivo"); },
         true, "motivo"},
    };
    for (const Caso& c : casi) {
        FailureWatch esterno;
        {
            FailureWatch w;
            c.passi();
            EXPECT_EQ(w.failed(), c.fallito) << c.nome;
            if (c.fallito) EXPECT_EQ(failure_text(w.failure()), c.testo) << c.nome;
        }
        EXPECT_EQ(esterno.failed(), c.fallito) << c.nome;  // every watch alive sees it
        FailureWatch dopo;
        passo("01-Z ", 1, [] {});
        EXPECT_FALSE(dopo.failed()) << c.nome;  // nothing of a watch gone stays behind
    }
}

TEST(ErrorTrapSink, NeverFailsItsCaller) {
    set_log_sink([](std::string_view) { throw std::runtime_error("disk gone"); });
    bool ok = true;
    EXPECT_NO_THROW(ok = run_trapped("02-REC", [](int&) { raise(kOverflow, "test"); }));
    EXPECT_FALSE(ok);
    set_log_sink({});  // the default: nowhere
    EXPECT_NO_THROW(ok = run_trapped("02-REC", [](int&) { raise(kOverflow, "test"); }));
    EXPECT_FALSE(ok);
}

}  // namespace
}  // namespace dunor::rt
