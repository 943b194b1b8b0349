// The footing's box rules: values with either separator, the key filter, Enter's cycles, the
// limits of the offsets and of the step, the material lists and the automatic stresses.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/plinto/analysis/plinto_input.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

TEST(InputPlinto, ValoriETestiConEntrambiISeparatori) {
    struct Caso {
        const char* testo;
        double valore;
    } casi[] = {{"27,5", 27.5}, {"27.5", 27.5}, {"27,", 27}, {"", 0}, {",", 0}, {"-", 0}, {"abc", 0},
                {"-12,5", -12.5}, {"0,25", 0.25}};
    for (const Caso& c : casi) EXPECT_DOUBLE_EQ(ValoreCasellaPlinto(c.testo), c.valore) << c.testo;
    EXPECT_EQ(TestoLettoPlinto("0.25", ','), "0,25");
    EXPECT_EQ(TestoLettoPlinto(" 0,25 ", '.'), "0.25");
    EXPECT_EQ(TestoLettoPlinto("30", ','), "30");
    EXPECT_EQ(TestoLettoPlinto("1.2.3", ','), "1.2.3") << "not a number: left as it is";
    EXPECT_EQ(TestoLettoPlinto("", ','), "");
    rt::set_decimal_separator(',');
    EXPECT_EQ(TestoCasellaPlinto(kPlFcd, 141.666, ','), "141,67");
    EXPECT_EQ(TestoCasellaPlinto(kPlFyk, 4500, ','), "4500");
    EXPECT_EQ(TestoCasellaPlinto(kPlSigmaCAmm, 47.5, '.'), "47.5");
    rt::set_decimal_separator('.');
}

// The keys: a separator becomes the user's and comes once; a minus only in the loads that may
// be negative (never deleting a character elsewhere); letters refused.
TEST(InputPlinto, FiltroTasti) {
    struct Caso {
        int casella, tasto;
        const char *testo, *sel;
        char sep;
        int atteso;
    } casi[] = {
        {22, '5', "27,", "", ',', '5'},  {22, '.', "27", "", ',', ','},  {22, ',', "27", "", '.', '.'},
        {22, ',', "27,5", "", ',', 0},   {22, ',', "27,5", "27,5", ',', ','}, {22, 'a', "", "", ',', 0},
        {7, '-', "60", "", ',', 0},      {37, '-', "", "", ',', '-'},    {37, '-', "-5", "", ',', 0},
        {30, '-', "", "", ',', '-'},     {44, '-', "", "", ',', '-'},    {43, '-', "", "", ',', 0},
        {28, '-', "", "", ',', 0},       {47, '-', "", "", ',', '-'},    {7, 8, "60", "", ',', 8},
        {7, 13, "60", "", ',', 0},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(FiltraTastoPlinto(c.casella, c.tasto, c.testo, c.sel, c.sep), c.atteso)
            << "box " << c.casella << " key " << c.tasto << " on \"" << c.testo << "\"";
}

TEST(InputPlinto, InvioPerScheda) {
    const auto tutte = [](int) { return true; };
    struct Caso {
        int scheda;
        bool sl;
        int da, a;
    } casi[] = {
        {0, true, 0, 5},   {0, true, 6, 31},  {0, true, 35, 0},  {0, false, 3, 4}, {0, false, 4, 34},
        {0, false, 35, 0}, {1, false, 18, 7}, {1, false, 7, 8},  {2, false, 27, 19}, {3, false, 30, 36},
        {3, false, 38, 28}, {3, false, 29, 30},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(ProssimaCasellaPlinto(c.scheda, c.sl, c.da, tutte), c.a) << "tab " << c.scheda << " from " << c.da;
    // Disabled boxes are passed over; locked ones count (the caller's `usabile`).
    const std::set<int> spente = {20, 21, 22};
    EXPECT_EQ(ProssimaCasellaPlinto(2, false, 19, [&](int i) { return !spente.count(i); }), 23);
    // The "Carichi" cycle never reaches boxes 39 to 49.
    std::set<int> visitate;
    int n = 28;
    for (int k = 0; k < 12; ++k) visitate.insert(n = ProssimaCasellaPlinto(3, false, n, tutte));
    EXPECT_EQ(visitate, (std::set<int>{28, 29, 30, 36, 37, 38}));
    EXPECT_EQ(ProssimaCasellaPlinto(1, false, 9, [](int) { return false; }), 9) << "nothing to go to";
}

TEST(InputPlinto, LimitiEccentricitaERisega) {
    DatiPlinto d;
    d.LarghezzaPlinto = 200;
    d.LarghezzaPilastro = 40;
    d.ProfonditaPlinto = 30;
    d.ProfonditaPilastro = 40;
    d.EccentricitaX = 100;
    d.EccentricitaY = 5;
    EXPECT_EQ(EccentricitaLimitata(d, kPlEccentricitaX), 80.0);
    EXPECT_EQ(EccentricitaLimitata(d, kPlEccentricitaY), 0.0) << "column wider than the footing";
    d.EccentricitaX = 80;
    EXPECT_FALSE(EccentricitaLimitata(d, kPlEccentricitaX));
    d.EccentricitaY = 0;
    EXPECT_FALSE(EccentricitaLimitata(d, kPlEccentricitaY));
    d.AltezzaPlinto = 60;
    d.AltezzaRisega = 70;
    EXPECT_EQ(RisegaLimitata(d), 60.0);
    d.AltezzaRisega = 60;
    EXPECT_FALSE(RisegaLimitata(d));
}

TEST(InputPlinto, MaterialiETensioniAutomatiche) {
    struct Tensioni {
        double Rck, sigma, tau0, tau1;
    } t[] = {{150, 60, 4, 14}, {100, 47.5, 3.33, 12.57}, {300, 97.5, 6, 18.28}};
    for (const Tensioni& c : t) {
        const auto r = TensioniAutomatichePlinto(c.Rck);
        ASSERT_TRUE(r[0] && r[1] && r[2]);
        EXPECT_DOUBLE_EQ(*r[0], c.sigma) << c.Rck;
        EXPECT_DOUBLE_EQ(*r[1], c.tau0) << c.Rck;
        EXPECT_DOUBLE_EQ(*r[2], c.tau1) << c.Rck;
    }
    EXPECT_FALSE(TensioniAutomatichePlinto(-200)[1]) << "a value not above 0 is not written";
    EXPECT_EQ(VoceAcciaioPlinto(2150), 4);
    EXPECT_EQ(kAcciaiPlinto[4].sigma_fe, 1200);
    EXPECT_EQ(kAcciaiPlinto[3].Fyk, 3150);
    EXPECT_EQ(VoceAcciaioPlinto(4400), -1);
    EXPECT_EQ(VoceClassePlinto(670), 11);
    EXPECT_STREQ(kClassiPlinto[11].testo, "C55/67");
    EXPECT_EQ(VoceClassePlinto(275), -1);
    EXPECT_GE(VoceClassePlinto(670), kPrimaClasseSperimentalePlinto);
    EXPECT_LT(VoceClassePlinto(550), kPrimaClasseSperimentalePlinto);
}

}  // namespace
}  // namespace dunor
