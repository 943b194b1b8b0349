// The checks before a run: the empty box the method uses, the storey count the tables hold,
// the inputs that make a divisor of the design zero or leave no room inside the cover; and the
// storey tables sized from the stack.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "modules/columns/analysis/pilastri_input.h"
#include "modules/columns/analysis/pilastri_validazione.h"
#include "runtime/numbers.h"

namespace dunor {
namespace {

// A stack that passes every check under limit states (and under allowable stresses).
DatiPilastri Pilastrata() {
    DatiPilastri d;
    d.MetodoCalcolo = 1;
    const char* testi[kNumCampiPilastri] = {"15",    "300",  "97.5",    "2600",  "6",   "18.28", "20.1",
                                            "20",    "10000", "4",      "300",   "4",   "141.10", "2.98",
                                            "11.94", "4500", "3913.04", "20000", "350", "8000"};
    for (int i = 0; i < kNumCampiPilastri; ++i) CambioCasella(d, i, testi[i]);
    return d;
}

TEST(ValidazionePilastri, ValoriCheIlCalcoloNonPrende) {
    struct Caso {
        const char* nome;
        int metodo;
        int casella;
        const char* testo;
        const char* messaggio;  // empty: accepted
        int dove;
    } casi[] = {
        {"0 storeys", 1, kPiNumPiani, "0", kMessaggioNumPianiPilastri, kPiNumPiani},
        {"60 storeys", 1, kPiNumPiani, "60", kMessaggioNumPianiPilastri, kPiNumPiani},
        {"50 storeys", 0, kPiNumPiani, "50", kMessaggioNumPianiPilastri, kPiNumPiani},
        {"49 storeys", 1, kPiNumPiani, "49", "", -1},
        {"0,4 storeys", 1, kPiNumPiani, "0,4", kMessaggioNumPianiPilastri, kPiNumPiani},
        {"storeys not a number", 1, kPiNumPiani, ",", kMessaggioNumPianiPilastri, kPiNumPiani},
        {"reduction 100", 1, kPiRiduzioneTensione, "100", kMessaggioRiduzionePilastri, kPiRiduzioneTensione},
        {"reduction 250", 0, kPiRiduzioneTensione, "250", kMessaggioRiduzionePilastri, kPiRiduzioneTensione},
        {"reduction 99,9", 1, kPiRiduzioneTensione, "99,9", "", -1},
        {"reduction -5", 1, kPiRiduzioneTensione, "-5",
         "Riduzione tensione di calcolo non valida: non può essere negativa.", kPiRiduzioneTensione},
        {"fcd 0 in S.L.", 1, kPiFcd, "0", "Resistenza di calcolo del calcestruzzo nulla: valore non ammesso.", kPiFcd},
        {"fcd 0 in T.A.", 0, kPiFcd, "0", "", -1},
        {"σc 0 in T.A.", 0, kPiSigmaCAmm, "0", "Tensione ammissibile del cls nulla: valore non ammesso.", kPiSigmaCAmm},
        {"σc 0 in S.L.", 1, kPiSigmaCAmm, "0", "", -1},
        {"fyd 0 in S.L.", 1, kPiFyd, "0", "Resistenza di calcolo dell'acciaio nulla: valore non ammesso.", kPiFyd},
        {"fyd 0 in T.A.", 0, kPiFyd, "0", "", -1},
        {"fyk 0 in S.L.", 1, kPiFyk, "0", "Resistenza caratteristica di snervamento nulla: valore non ammesso.", kPiFyk},
        {"Rck 0", 0, kPiRck, "0", "Resistenza caratteristica cubica nulla: valore non ammesso.", kPiRck},
        {"first storey 0", 1, kPiQuotaPrimoPiano, "0", "Quota primo piano non valida: deve essere maggiore di zero.",
         kPiQuotaPrimoPiano},
        {"typical storey 0", 1, kPiInterpiano, "0", "Interpiano tipo non valido: deve essere maggiore di zero.",
         kPiInterpiano},
        // A storey holds the cover (4 cm) and the least lap (1 cm) above it.
        {"typical storey 1", 1, kPiInterpiano, "1",
         "Interpiano tipo non valido: deve essere di almeno 5 cm, per contenere il copriferro e l'ancoraggio "
         "minimo dei ferri.",
         kPiInterpiano},
        {"typical storey 4,9", 1, kPiInterpiano, "4,9",
         "Interpiano tipo non valido: deve essere di almeno 5 cm, per contenere il copriferro e l'ancoraggio "
         "minimo dei ferri.",
         kPiInterpiano},
        {"typical storey 5", 1, kPiInterpiano, "5", "", -1},
        {"first storey 2", 1, kPiQuotaPrimoPiano, "2",
         "Quota primo piano non valida: deve essere di almeno 5 cm, per contenere il copriferro e l'ancoraggio "
         "minimo dei ferri.",
         kPiQuotaPrimoPiano},
        {"first storey 5", 1, kPiQuotaPrimoPiano, "5", "", -1},
        {"cover 15", 1, kPiCopriferro, "15",
         "Copriferro non valido: deve essere minore di 15 cm, metà del lato minimo della sezione.", kPiCopriferro},
        {"cover 14,5", 1, kPiCopriferro, "14,5", "", -1},
        {"n -1", 1, kPiCoeffOmog, "-1", "Coefficiente di omogeneizzazione non valido: non può essere negativo.",
         kPiCoeffOmog},
    };
    rt::set_decimal_separator(',');
    for (const Caso& c : casi) {
        DatiPilastri d = Pilastrata();
        d.MetodoCalcolo = c.metodo;
        CambioCasella(d, c.casella, c.testo);
        const auto r = ControllaDatiPilastri(d);
        if (*c.messaggio == '\0') {
            EXPECT_FALSE(r) << c.nome << ": " << (r ? r->Messaggio : "");
        } else {
            ASSERT_TRUE(r) << c.nome;
            EXPECT_EQ(r->Messaggio, c.messaggio) << c.nome;
            EXPECT_EQ(r->Casella, c.dove) << c.nome;
        }
    }
    // One storey: the typical storey height is not used.
    DatiPilastri uno = Pilastrata();
    CambioCasella(uno, kPiNumPiani, "1");
    CambioCasella(uno, kPiInterpiano, "0");
    EXPECT_FALSE(ControllaDatiPilastri(uno));
    // Without a cover the lap still stays 1 cm below the storey it laps: 2 cm at least.
    DatiPilastri nudo = Pilastrata();
    CambioCasella(nudo, kPiCopriferro, "0");
    CambioCasella(nudo, kPiInterpiano, "1,5");
    EXPECT_EQ(ControllaDatiPilastri(nudo),
              (RifiutoPilastri{"Interpiano tipo non valido: deve essere di almeno 2 cm, per contenere il copriferro e "
                               "l'ancoraggio minimo dei ferri.",
                               kPiInterpiano}));
    CambioCasella(nudo, kPiInterpiano, "2");
    EXPECT_FALSE(ControllaDatiPilastri(nudo));
    rt::set_decimal_separator('.');
}

// The first empty box the method uses stops the run; a hidden box of the other method may be
// empty.
TEST(ValidazionePilastri, CampoVuotoDelMetodo) {
    DatiPilastri d = Pilastrata();
    CambioCasella(d, kPiSigmaCAmm, "");
    CambioCasella(d, kPiTauC0, "");
    EXPECT_FALSE(ControllaDatiPilastri(d)) << "S.L. reads neither";
    d.MetodoCalcolo = 0;
    EXPECT_EQ(ControllaDatiPilastri(d), (RifiutoPilastri{kMessaggioCampoVuotoPilastri, kPiSigmaCAmm}));
    CambioCasella(d, kPiSigmaCAmm, "97.5");
    CambioCasella(d, kPiTauC0, "6");
    CambioCasella(d, kPiCaricoNonStrutturale, "");
    CambioCasella(d, kPiCaricoVariabile, " ");
    EXPECT_EQ(ControllaDatiPilastri(d), (RifiutoPilastri{kMessaggioCampoVuotoPilastri, kPiCaricoVariabile}))
        << "the lowest index first, before the values";
    CambioCasella(d, kPiNumPiani, "0");
    EXPECT_EQ(ControllaDatiPilastri(d)->Casella, kPiCaricoVariabile);
}

// The tables hold entries 0 … t + 1 whatever the count (17 storeys once overran the 50 blocks:
// now 51 blocks and more fit), with the stack's height and the floor band's depth.
TEST(ValidazionePilastri, TabelleDimensionateDallaPilastrata) {
    DatiPilastri d = Pilastrata();
    for (int t : {1, 16, 17, 49}) {
        d.NumPiani = t;
        const StatoPilastrata s = PilastrataVuota(d);
        EXPECT_EQ(s.NumPiani, t);
        for (std::size_t n : {s.QuotaPiano.size(), s.BaseSez.size(), s.SforzoNormale.size(), s.Momento.size(),
                              s.NumFerriLiv.size(), s.StringaStaffe.size(), s.NumLegature.size(),
                              s.GradoSicurezzaLiv.size()})
            EXPECT_EQ(n, static_cast<std::size_t>(t + 2)) << t;
        EXPECT_GE(s.MaxStaffe, 3 * t) << t;
        EXPECT_GE(s.MaxFerri, t) << t;
        EXPECT_EQ(s.AltezzaTrave, 40);
        EXPECT_DOUBLE_EQ(s.AltezzaTotale, 350 + (t - 1) * 300.0) << t;
        EXPECT_DOUBLE_EQ(AltezzaTotale(d), s.AltezzaTotale);
    }
    EXPECT_EQ(PilastrataVuota(d).MaxStaffe, 147);
    for (double t : {0.0, 50.0, -3.0}) {
        d.NumPiani = t;
        EXPECT_THROW(PilastrataVuota(d), std::out_of_range) << t;
    }
    d.NumPiani = 3;
    EXPECT_EQ(AltezzaPiano(d, 1), 350);
    EXPECT_EQ(AltezzaPiano(d, 2), 300);
    EXPECT_EQ(AltezzaPiano(d, 3), 300);
}

// The straight anchorage laps each storey's group into the storey above, and a group is the
// storey's that holds its middle: it stays below the storey it starts from and the one it laps
// (the lower, less 1 cm), and above 0; a single storey laps nothing and keeps the options' 500.
TEST(ValidazionePilastri, AncoraggioSottoIPianiCheSormonta) {
    struct Caso {
        const char* piani;
        const char* primo;
        const char* interpiano;
        double ancoraggio;
        const char* messaggio;  // empty: accepted
    } casi[] = {
        {"4", "350", "300", 299, ""},
        {"4", "350", "300", 1, ""},
        {"4", "350", "300", 300,
         "Ancoraggio diritto=300: Valore non ammesso.\r\nValore massimo: 299\r\n"
         "Il limite viene dalle altezze dei piani: 300 cm (interpiano tipo) meno 1 cm."},
        {"4", "350", "300", 299.5,
         "Ancoraggio diritto=299.5: Valore non ammesso.\r\nValore massimo: 299\r\n"
         "Il limite viene dalle altezze dei piani: 300 cm (interpiano tipo) meno 1 cm."},
        // Beyond the options' own bound too, the stack's is the one in force.
        {"4", "350", "300", 1e6,
         "Ancoraggio diritto=1000000: Valore non ammesso.\r\nValore massimo: 299\r\n"
         "Il limite viene dalle altezze dei piani: 300 cm (interpiano tipo) meno 1 cm."},
        {"4", "350", "300", 0, "Ancoraggio diritto=0: Valore non ammesso.\r\nValore minimo: 1"},
        {"2", "250", "300", 250,
         "Ancoraggio diritto=250: Valore non ammesso.\r\nValore massimo: 249\r\n"
         "Il limite viene dalle altezze dei piani: 250 cm (primo piano) meno 1 cm."},
        {"2", "250", "300", 249, ""},
        {"3", "280", "280", 280,
         "Ancoraggio diritto=280: Valore non ammesso.\r\nValore massimo: 279\r\n"
         "Il limite viene dalle altezze dei piani: 280 cm (primo piano e interpiano tipo) meno 1 cm."},
        {"1", "350", "300", 500, ""},
        {"1", "350", "300", 501, "Ancoraggio diritto=501: Valore non ammesso.\r\nValore massimo: 500"},
        // The least storey the run takes (cover 4 cm and the least lap) bounds it to 4 cm.
        {"4", "350", "5", 4, ""},
        {"4", "350", "5", 5,
         "Ancoraggio diritto=5: Valore non ammesso.\r\nValore massimo: 4\r\n"
         "Il limite viene dalle altezze dei piani: 5 cm (interpiano tipo) meno 1 cm."},
        // Storeys the run refuses itself are its to name.
        {"4", "350", "0", 60, ""},
        {"4", "350", "4", 60, ""},
        {"4", "1", "300", 60, ""},
    };
    rt::set_decimal_separator('.');
    for (const Caso& c : casi) {
        DatiPilastri d = Pilastrata();
        CambioCasella(d, kPiNumPiani, c.piani);
        CambioCasella(d, kPiQuotaPrimoPiano, c.primo);
        CambioCasella(d, kPiInterpiano, c.interpiano);
        EXPECT_EQ(AncoraggioNonAmmessoPilastri(d, c.ancoraggio), c.messaggio)
            << c.piani << " " << c.primo << "/" << c.interpiano << " " << c.ancoraggio;
    }
}

}  // namespace
}  // namespace dunor
