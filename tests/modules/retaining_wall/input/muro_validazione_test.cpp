// The wall's input checks: each test of the value check in its order with its message and focus,
// the faults the dimensions, the vertical coefficients and a negative side add, and the empty
// boxes that can and cannot take the focus.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "modules/retaining_wall/analysis/muro_validazione.h"
#include "runtime/numbers.h"
#include "tests/modules/retaining_wall/input/muro_esempio.h"

namespace dunor {
namespace {

using testing::MuroEsempio;

constexpr int kNessuna = -1, kGriglia = -2;

struct Caso {
    const char* nome;
    std::function<void(DatiMuro&)> cambia;
    std::string messaggio;  // empty: the check passes
    int fuoco = kNessuna;   // a box, kGriglia for the layer grid, kNessuna for none
};

void profilo(DatiMuro& d, std::initializer_list<std::pair<double, double>> lati) {
    d.NumLatiProfilo = static_cast<int>(lati.size());
    d.LatoLx.assign(lati.size() + 2, 0);
    d.LatoDh.assign(lati.size() + 2, 0);
    d.LatoQ.assign(lati.size() + 2, 0);
    int i = 1;
    for (const auto& [lx, dh] : lati) {
        d.LatoLx[i] = lx;
        d.LatoDh[i++] = dh;
    }
}

const std::string kSismici = "Verificare i dati sui coefficienti sismici.\r\n";
const std::string kProfilo = "Verificare i dati del profilo terreno.\r\n";
const std::string kPendio = "Inclinazione del terrapieno superiore all'angolo di attrito.\r\n";
// A size refused beyond its bound: the box's name, the value, the bound.
std::string oltre(const std::string& nome, const std::string& v, const std::string& limite) {
    return nome + "=" + v + ": Valore non ammesso.\r\nIl valore deve essere maggiore " + limite;
}
const std::string kCopri = "del copriferro: 5";

// φd = atan(tan 32° / 1.25) = 26.56°; θ = atan(0.1 / 0.95) = 6.01° passes, atan(0.6 / 0.7) =
// 40.60° does not. Slopes: 60 in 100 is 30.96°, 40 in 100 is 21.80°; a basement wall's
// φ0 = atan(tan(21.33°) / 1.25) = 17.35°.
TEST(ControllaDatiMuro, EachTestInItsOrderWithMessageAndFocus) {
    const auto cantina = [](DatiMuro& d) { d.TipoMuro = "Muro di cantina"; };
    const Caso casi[] = {
        {"example passes", [](DatiMuro&) {}, ""},
        {"1 cover", [](DatiMuro& d) { d.Copriferro = 2.5; },
         "Copriferro=2,5: Valore non ammesso.\r\nValore minimo: 3", kMuroCopriferro},
        {"2 n", [](DatiMuro& d) { d.CoeffOmog = 0; }, "Coeff. omogen.=0: Valore non ammesso.\r\nValore consigliato: 15",
         kMuroCoeffOmog},
        {"3 concrete", [](DatiMuro& d) { d.SigmaCAmm = 24.9; }, "Sigma ammissibile del cls inferiore a 25 daN/cm²",
         kMuroSigmaCAmm},
        {"4 steel", [](DatiMuro& d) { d.SigmaFeAmm = 1199; }, "Sigma ammissibile del ferro inferiore a 1200 daN/cm²",
         kMuroSigmaFeAmm},
        {"5 zero friction stops before the seismic tests",
         [](DatiMuro& d) {
             d.Strati[2].AngoloAttrito = 0;
             d.KhMuro = 0.6;
         },
         "Completare l'immissione dati per gli strati del terreno.", kGriglia},
        {"5 zero weight", [](DatiMuro& d) { d.Strati[1].PesoSpecifico = 0; },
         "Completare l'immissione dati per gli strati del terreno.", kGriglia},
        {"6 saturated below normal with water",
         [](DatiMuro& d) {
             d.Falda = 1;
             d.Strati[2].PesoSaturo = 1999;
         },
         "Il valore di gamma saturo non può essere inferiore al gamma normale.", kGriglia},
        {"6 passes without water", [](DatiMuro& d) { d.Strati[2].PesoSaturo = 1999; }, ""},
        {"7 Kv 1", [](DatiMuro& d) { d.KvMuro = 1; }, kSismici},
        {"8 theta 40.60 over 26.56",
         [](DatiMuro& d) {
             d.KhMuro = 0.6;
             d.KvMuro = 0.3;
             d.Strati[2].AngoloAttrito = 32;
         },
         kSismici},
        {"8 theta 6.01 passes", [](DatiMuro& d) { d.Strati[2].AngoloAttrito = 32; }, ""},
        {"8 negative theta", [](DatiMuro& d) { d.KhMuro = -0.1; }, kSismici},
        {"8 skipped for a basement wall",
         [&](DatiMuro& d) {
             cantina(d);
             d.KhMuro = 0.6;
             d.KvMuro = 0.3;
         },
         ""},
        {"9 second side zero", [](DatiMuro& d) { profilo(d, {{200, 60}, {0, 0}}); }, kProfilo},
        {"9 single zero side", [](DatiMuro& d) { profilo(d, {{0, 30}}); }, kProfilo},
        {"9 vertical step then a side passes", [](DatiMuro& d) { profilo(d, {{0, 30}, {300, 0}}); }, ""},
        {"10 60 in 100", [](DatiMuro& d) { profilo(d, {{100, 60}, {300, 0}}); }, kPendio},
        {"10 40 in 100 passes", [](DatiMuro& d) { profilo(d, {{100, 40}, {300, 0}}); }, ""},
        {"11 basement 40 in 100",
         [&](DatiMuro& d) {
             cantina(d);
             profilo(d, {{300, 0}, {100, 40}});
         },
         "Inclinazione del terrapieno (2)\r\nsuperiore all'angolo di attrito.\r\n"},
        {"11 basement 30 in 100 passes",
         [&](DatiMuro& d) {
             cantina(d);
             profilo(d, {{100, 30}});
         },
         ""},
        {"12 lower boundary missing", [](DatiMuro& d) { d.Strati[1].NumLatiProfiloInf = 0; },
         "Completare l'immissione dati per il profilo strati del terreno."},
        {"13 modulus", [](DatiMuro& d) { d.Strati[2].ModuloEdometrico = 0; },
         "Modulo elastico E non può essere 0 per lo strato di terreno n. 2"},
        {"14 outer shelf without end thickness",
         [](DatiMuro& d) {
             d.MensolaAereaEs = 1;
             d.LunghezzaMensolaEs = 100;
             d.SpessoreMensolaEsIncastro = 30;
         },
         "Completare l'immissione dati per la mesola all'estradosso."},
        {"14 absent shelf passes", [](DatiMuro& d) { d.LunghezzaMensolaEs = 100; }, ""},
    };
    rt::set_decimal_separator(',');
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        DatiMuro d = MuroEsempio();
        c.cambia(d);
        const EsitoVerificaMuro e = ControllaDati(d);
        EXPECT_EQ(e.ok, c.messaggio.empty());
        EXPECT_EQ(e.messaggio, c.messaggio);
        if (c.fuoco == kGriglia) {
            EXPECT_TRUE(e.griglia_strati);
            EXPECT_EQ(e.scheda, 2);
        } else {
            EXPECT_FALSE(e.griglia_strati);
            EXPECT_EQ(e.casella, c.fuoco);
            if (c.fuoco >= 0) {
                EXPECT_EQ(e.scheda, SchedaCampoMuro(c.fuoco));
            }
        }
    }
    rt::set_decimal_separator('.');
}

// Regression: a negative side length passed, and every thrust call then ended without writing
// its results, so the run showed the previous run's thrusts; a vertical coefficient above 1 (a
// basement wall skips test 8) made the seismic weights negative; thin or missing dimensions
// divided the stem's area by zero or kept the bar-spacing searches running for ever.
TEST(ControllaDatiMuro, InputsTheAnalysisCannotUse) {
    const auto cantina = [](DatiMuro& d) { d.TipoMuro = "Muro di cantina"; };
    const Caso casi[] = {
        {"negative second side", [](DatiMuro& d) { d.LatoLx[2] = -100; }, kProfilo},
        {"negative single side", [](DatiMuro& d) { profilo(d, {{-50, 0}}); }, kProfilo},
        {"basement Kv 1.2",
         [&](DatiMuro& d) {
             cantina(d);
             d.KvMuro = 1.2;
         },
         kSismici},
        {"site Kv 1", [](DatiMuro& d) { d.KvSito = 1; }, kSismici},
        {"H 0", [](DatiMuro& d) { d.AltezzaMuro = 0; }, oltre("Altezza del muro", "0", "di 0"), kMuroAltezzaMuro},
        {"top 0", [](DatiMuro& d) { d.SpessoreTesta = 0; }, oltre("Spessore in testa", "0", kCopri), kMuroSpessoreTesta},
        {"foot negative", [](DatiMuro& d) { d.SpessorePiede = -1; }, oltre("Spessore al piede", "-1", kCopri), kMuroSpessorePiede},
        {"toe height 0", [](DatiMuro& d) { d.AltezzaFondValle = 0; }, oltre("Altezza fondazione a valle", "0", kCopri),
         kMuroAltezzaFondValle},
        {"height at stem 0", [](DatiMuro& d) { d.AltezzaFondCentro = 0; }, oltre("Altezza fondazione al centro", "0", kCopri),
         kMuroAltezzaFondCentro},
        {"B equal to the foot",
         [](DatiMuro& d) {
             d.LarghezzaFondazione = 80;
             d.LarghezzaSbalzoMonte = 0;
         },
         oltre("Larghezza fondazione", "80", "dello spessore al piede: 80"), kMuroLarghezzaFondazione},
        {"cantilever foot at the cover", [](DatiMuro& d) { d.SpessorePiede = 5; }, oltre("Spessore al piede", "5", kCopri),
         kMuroSpessorePiede},
        {"basement top below the cover",
         [&](DatiMuro& d) {
             cantina(d);
             d.SpessoreTesta = 4;
         },
         oltre("Spessore in testa", "4", kCopri), kMuroSpessoreTesta},
        {"toe height at the cover", [](DatiMuro& d) { d.AltezzaFondValle = 5; },
         oltre("Altezza fondazione a valle", "5", kCopri), kMuroAltezzaFondValle},
        {"spur 5 long",
         [](DatiMuro& d) {
             d.Sperone = 1;
             d.LunghezzaSperone = 5;
             d.SpessoreSperoneIncastro = 40;
         },
         oltre("Lunghezza sperone", "5", kCopri), kMuroLunghezzaSperone},
        {"spur root at the cover",
         [](DatiMuro& d) {
             d.Sperone = 1;
             d.LunghezzaSperone = 50;
             d.SpessoreSperoneIncastro = 5;
         },
         oltre("Spessore sperone all'incastro", "5", kCopri), kMuroSpessoreSperoneIncastro},
        {"absent spur is not checked", [](DatiMuro& d) { d.LunghezzaSperone = 5; }, ""},
        {"inner shelf root at the cover",
         [](DatiMuro& d) {
             d.MensolaAereaIn = 1;
             d.LunghezzaMensolaAerea = 100;
             d.SpessoreMensolaAereaIncastro = 5;
         },
         oltre("Spessore mensola aerea intradosso all'incastro", "5", kCopri), kMuroSpessoreMensolaAereaIncastro},
        {"outer shelf root at the cover",
         [](DatiMuro& d) {
             d.MensolaAereaEs = 1;
             d.LunghezzaMensolaEs = 100;
             d.SpessoreMensolaEsIncastro = 5;
             d.SpessoreMensolaEsEstremita = 5;
         },
         oltre("Spessore mensola aerea estradosso all'incastro", "5", kCopri), kMuroSpessoreMensolaEsIncastro},
        {"toe negative: B below the foot and the heel overhang",
         [](DatiMuro& d) { d.LarghezzaFondazione = 370; },  // 80 + 300 = 380
         "Larghezza fondazione=370: Valore non ammesso.\r\nValore minimo: 380", kMuroLarghezzaFondazione},
        {"gravity wall thinner than a cover passes",
         [](DatiMuro& d) {
             d.TipoMuro = "Muro a gravità";
             d.SpessoreTesta = 4;
         },
         ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        DatiMuro d = MuroEsempio();
        c.cambia(d);
        const EsitoVerificaMuro e = ControllaDati(d);
        EXPECT_EQ(e.ok, c.messaggio.empty());
        EXPECT_EQ(e.messaggio, c.messaggio);
        EXPECT_EQ(e.casella, c.fuoco);
    }
}

// Every size box of a wall with all its parts (spur, both shelves, water table), at 0 and at -1:
// refused with its name and its bound, or taken where 0 is a size the design can use (no heel
// overhang, a foundation at ground level, a shelf of no length, which is none). The bars' members
// of a cantilever go beyond the cover (5); the outer shelf's thicknesses of 0 are refused first
// as an incomplete shelf.
TEST(ControllaDatiMuro, EverySizeBoxAtZeroAndBelow) {
    DatiMuro base = MuroEsempio();
    base.Sperone = 1;
    base.LunghezzaSperone = 50, base.SpessoreSperoneIncastro = 40, base.SpessoreSperoneEstremita = 30;
    base.PosizioneSperone = 200;
    base.MensolaAereaIn = 1;
    base.PosizioneMensolaAerea = 100, base.LunghezzaMensolaAerea = 100;
    base.SpessoreMensolaAereaIncastro = 30, base.SpessoreMensolaAereaEstremita = 20;
    base.MensolaAereaEs = 1;
    base.PosizioneMensolaEs = 100, base.LunghezzaMensolaEs = 80;
    base.SpessoreMensolaEsIncastro = 30, base.SpessoreMensolaEsEstremita = 20;
    base.Falda = 1, base.ProfonditaFalda = 100;
    ASSERT_TRUE(ControllaDati(base).ok) << ControllaDati(base).messaggio;
    const std::string incompleta = "Completare l'immissione dati per la mesola all'estradosso.";
    const std::string minimo = ": Valore non ammesso.\r\nValore minimo: ";
    struct Caso {
        int casella;
        const char* nome;
        const char* limite;  // "maggiore …" bound, or nullptr for a least value of 0 (0 taken)
    } casi[] = {
        {kMuroAltezzaMuro, "Altezza del muro", "di 0"},
        {kMuroSpessoreTesta, "Spessore in testa", "del copriferro: 5"},
        {kMuroSpessorePiede, "Spessore al piede", "del copriferro: 5"},
        {kMuroAltezzaFondValle, "Altezza fondazione a valle", "del copriferro: 5"},
        {kMuroAltezzaFondCentro, "Altezza fondazione al centro", "del copriferro: 5"},
        {kMuroAltezzaFondMonte, "Altezza fondazione a monte", "di 0"},
        {kMuroLarghezzaFondazione, "Larghezza fondazione", "dello spessore al piede: 80"},
        {kMuroLarghezzaSbalzoMonte, "Larghezza sbalzo interno", nullptr},
        {kMuroProfonditaPosa, "Profondit\xC3\xA0 di posa", nullptr},
        {kMuroProfonditaFalda, "Profondit\xC3\xA0 falda", nullptr},
        {kMuroLunghezzaSperone, "Lunghezza sperone", "del copriferro: 5"},
        {kMuroSpessoreSperoneIncastro, "Spessore sperone all'incastro", "del copriferro: 5"},
        {kMuroSpessoreSperoneEstremita, "Spessore sperone all'estremit\xC3\xA0", nullptr},
        {kMuroPosizioneSperone, "Posizione sperone", nullptr},
        {kMuroLunghezzaMensolaAerea, "Lunghezza mensola aerea intradosso", nullptr},
        {kMuroPosizioneMensolaAerea, "Posizione mensola aerea intradosso", nullptr},
        {kMuroSpessoreMensolaAereaIncastro, "Spessore mensola aerea intradosso all'incastro", "del copriferro: 5"},
        {kMuroSpessoreMensolaAereaEstremita, "Spessore mensola aerea intradosso all'estremit\xC3\xA0", "di 0"},
        {kMuroLunghezzaMensolaEs, "Lunghezza mensola aerea estradosso", nullptr},
        {kMuroPosizioneMensolaEs, "Posizione mensola aerea estradosso", nullptr},
        {kMuroSpessoreMensolaEsIncastro, "Spessore mensola aerea estradosso all'incastro", "del copriferro: 5"},
        {kMuroSpessoreMensolaEsEstremita, "Spessore mensola aerea estradosso all'estremit\xC3\xA0", "di 0"},
    };
    for (const Caso& k : casi)
        for (double v : {0.0, -1.0}) {
            SCOPED_TRACE(std::string(k.nome) + " " + std::to_string(v));
            DatiMuro d = base;
            CampoMuro(d, k.casella) = v;
            const EsitoVerificaMuro e = ControllaDati(d);
            const std::string testo = v == 0 ? "0" : "-1";
            const bool es_vuota =
                v == 0 && (k.casella == kMuroSpessoreMensolaEsIncastro || k.casella == kMuroSpessoreMensolaEsEstremita);
            if (es_vuota) {
                EXPECT_EQ(e.messaggio, incompleta);
            } else if (k.limite) {
                EXPECT_EQ(e.messaggio, oltre(k.nome, testo, k.limite));
                EXPECT_EQ(e.casella, k.casella);
            } else if (v == 0) {
                EXPECT_TRUE(e.ok) << e.messaggio;
            } else {
                EXPECT_EQ(e.messaggio, std::string(k.nome) + "=-1" + minimo + "0");
                EXPECT_EQ(e.casella, k.casella);
            }
        }
    // The slope check's slice width: 1 cm at least.
    for (double v : {0.0, -1.0, 0.5}) {
        DatiMuro d = base;
        d.AmpiezzaStrisce = v;
        const EsitoVerificaMuro e = ControllaDati(d);
        EXPECT_EQ(e.messaggio, "Ampiezza delle strisce=" + rt::number_text(v) + minimo + "1") << v;
        EXPECT_EQ(e.casella, kMuroAmpiezzaStrisce);
    }
    base.AmpiezzaStrisce = 1;
    EXPECT_TRUE(ControllaDati(base).ok);
    // A gravity wall's members have no bars: beyond 0 is enough.
    base.TipoMuro = "Muro a gravit\xC3\xA0";
    base.Sperone = base.MensolaAereaIn = base.MensolaAereaEs = 0;
    base.SpessoreTesta = 0;
    EXPECT_EQ(ControllaDati(base).messaggio, oltre("Spessore in testa", "0", "di 0"));
    base.SpessoreTesta = 0.5;
    EXPECT_TRUE(ControllaDati(base).ok);
}

TEST(ControllaCampiVuotiMuro, HiddenEmptyBoxPassesVisibleOneTakesTheFocus) {
    DatiMuro d = MuroEsempio();
    d.TestoDati[kMuroSigmaCAmm] = "";  // box 1, hidden under limit states
    d.TestoDati[kMuroCopriferro] = "";
    const auto visibile = [](int i) { return i != kMuroSigmaCAmm; };
    EsitoVerificaMuro e = ControllaCampiVuoti(d, visibile);
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.campo_vuoto);
    EXPECT_EQ(e.casella, kMuroCopriferro);
    EXPECT_EQ(e.scheda, 0);
    EXPECT_EQ(e.messaggio, "Campo dati vuoto non ammesso!");
    d.TestoDati[kMuroCopriferro] = "5";
    e = ControllaCampiVuoti(d, visibile);
    EXPECT_TRUE(e.ok);
    EXPECT_EQ(e.casella, -1);
}

}  // namespace
}  // namespace dunor
