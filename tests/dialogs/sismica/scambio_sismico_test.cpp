// The exchange array of the seismic dialog: restoring the controls from the 38 slots and the
// slots OK writes, on the real hazard database.
#include "dialogs/sismica/scambio_sismico.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/stato.h"

namespace dunor {
namespace {

const ArchivioSismico& reale() {
    static const ArchivioSismico a = ArchivioSismico::ApriDaCartella(std::string(DUNOR_DATA_DIR) + "/");
    return a;
}

// The worked wall site of the tests: 13.400 E, 42.350 N, soil D, T1, SLV, VN 50.
StatoDatiSismici sito(std::string classe, std::string suolo = "D") {
    StatoDatiSismici s;
    s.Sito = {13.4, 42.35, 0, -1};
    s.StatoLimite = "SLV --> Pvr=10%";
    s.CatSuolo = std::move(suolo);
    s.CatTopografica = "T1";
    s.ClasseUso = std::move(classe);
    s.Csi = "5";
    s.TipoSpettro = kOpereSostegno;
    EXPECT_TRUE(CalcolaParametriSismici(s, reale()).empty());
    EXPECT_TRUE(s.RisultatiValidi);
    return s;
}

ControlliSismici controlli(const StatoDatiSismici& s) {
    ControlliSismici c;
    c.Celle = {s.StatoLimite, s.CatSuolo, s.CatTopografica, "0"};
    c.ClasseUso = s.ClasseUso;
    c.Ricerca = 1;  // chosen by name
    c.NomeComune = "Abano Terme";
    return c;
}

TEST(RipristinaDatiSismici, StairPresetsAndDamagedSlots) {
    ScambioSismico v;
    v(30) = 5.0;
    v(29) = "0,35";
    StatoDatiSismici s;
    ControlliSismici c = RipristinaDatiSismici(v, 10, 20, s);
    EXPECT_EQ(c.TipoSpettro, kVerticale);
    EXPECT_EQ(s.TipoSpettro, kVerticale);
    EXPECT_EQ(c.Ricerca, 0);
    EXPECT_EQ(c.PosizioneComune, 0);  // empty: the first of the list
    EXPECT_EQ(c.PosizioneIsola, 0);
    EXPECT_EQ(c.Longitudine, "");
    EXPECT_EQ(c.Periodo, "0,35");
    EXPECT_TRUE(s.StatoLimite.empty());

    // A kind that is not a number, a position past its list (another list of municipalities),
    // a way of input outside the four.
    v(30) = "abc";
    v(4) = "7900";
    v(5) = -1.0;
    v(0) = "9";
    v(11) = 0.5;
    c = RipristinaDatiSismici(v, 7894, 20, s);
    EXPECT_EQ(c.TipoSpettro, kOpereSostegno);
    EXPECT_EQ(c.PosizioneComune, -1);
    EXPECT_EQ(c.PosizioneIstat, -1);
    EXPECT_EQ(c.Ricerca, 0);
    EXPECT_DOUBLE_EQ(s.QuotaRelativa, 0.5);
}

// Slot 36 and 37 are the damage limitation state's, for the dialog's reference life: SLD has
// TR = -VR / ln(1 - 0.63) and its own Ss. Figures by hand from the hazard values of the site
// (ag, F0 at 50 years 1.0394, 2.33; at 75 years by the log interpolation 1.2467): soil D,
// Ss = 2.40 - 1.50 F0 ag/g, held within 0.90 ... 1.80, gives 1.80 for both.
TEST(ConfermaDatiSismici, SlotsOfTheDamageStateFollowTheReferenceLife) {
    struct Caso {
        const char* classe;
        double tr, amax;
    };
    for (const Caso k : {Caso{"II", 50, 1.80 * 1.0394}, Caso{"III", 75, 1.80 * 1.2467}}) {
        StatoDatiSismici s = sito(k.classe);
        ScambioSismico v;
        ASSERT_EQ(ConfermaDatiSismici(s, controlli(s), {}, true, v), "");
        EXPECT_EQ(v(36).numero(), k.tr) << k.classe;
        EXPECT_NEAR(v(37).numero(), k.amax, 5e-4) << k.classe;
        // The SLV values stay those of the dialog's limit state.
        EXPECT_GT(v(12).numero(), 400) << k.classe;
        EXPECT_NEAR(v(19).numero(), v(13).numero() * v(14).numero() * v(16).numero(), 1e-9);
    }
}

TEST(ConfermaDatiSismici, WallCoefficientsAndTheOtherCaller) {
    StatoDatiSismici s = sito("II", "B");
    s.TipoMuro = "Muro di cantina";
    ScambioSismico v;
    ASSERT_EQ(ConfermaDatiSismici(s, controlli(s), {}, true, v), "");
    const double amax = v(19).numero();
    EXPECT_DOUBLE_EQ(v(20).numero(), 1);  // a basement wall takes the whole acceleration
    EXPECT_DOUBLE_EQ(v(21).numero(), amax / 10);
    EXPECT_DOUBLE_EQ(v(22).numero(), amax / 20);
    const CoeffSismici p = CoeffStabilitaSito(v(16).numero(), "B", amax);
    EXPECT_DOUBLE_EQ(v(1).numero(), p.Beta);
    EXPECT_DOUBLE_EQ(v(23).numero(), p.Kh);
    EXPECT_EQ(v(34).testo(), "Abano Terme");
    EXPECT_EQ(v(8).testo(), "SLV --> Pvr=10%");

    // The stair: no coefficient calculation ran in this opening, so none is handed over.
    StatoDatiSismici t = sito("II", "B");
    t.TipoSpettro = kElasticoOrizz;
    ASSERT_TRUE(CalcolaDaValoriSito(t).empty());
    ScambioSismico w;
    ASSERT_EQ(ConfermaDatiSismici(t, controlli(t), {}, false, w), "");
    for (int slot : {1, 20, 21, 22, 23, 24, 32, 33}) EXPECT_TRUE(w(slot).vuoto()) << slot;
    EXPECT_NEAR(w(31).numero(), t.Se, 1e-12);
    EXPECT_FALSE(w(31).vuoto());
}

TEST(ConfermaDatiSismici, VerticalKindHandsOverTheHorizontalAmplification) {
    StatoDatiSismici s = sito("II", "C");
    const double ss = s.Amplificazione.Ss, cc = s.Amplificazione.Cc, amax = s.Amplificazione.Amax;
    s.TipoSpettro = kVerticale;
    s.Periodo = 0.35;
    ASSERT_TRUE(CalcolaDaValoriSito(s).empty());
    ScambioSismico v;
    ASSERT_EQ(ConfermaDatiSismici(s, controlli(s), {.Verticale = true}, false, v), "");
    EXPECT_DOUBLE_EQ(v(13).numero(), ss);
    EXPECT_DOUBLE_EQ(v(15).numero(), cc);
    EXPECT_DOUBLE_EQ(v(19).numero(), amax);
    EXPECT_DOUBLE_EQ(v(33).numero(), s.Verticale.Sve);
    EXPECT_GT(ss, 1.0);  // so that Ss = 1 of the vertical spectrum would show
}

TEST(ConfermaDatiSismici, NothingAfterAFailedSearchNoNumberWithoutResults) {
    StatoDatiSismici s = sito("II");
    s.Sito.Latitudine = 36.0;  // south of the grid
    CalcolaParametriSismici(s, reale());
    ScambioSismico v;
    v(2) = 10.628;
    const ScambioSismico prima = v;
    EXPECT_EQ(ConfermaDatiSismici(s, controlli(s), {}, true, v), kCoordinateNonValide);
    EXPECT_EQ(v, prima);

    // No limit state chosen: the inputs are written, no result.
    StatoDatiSismici t;
    t.Sito = {13.4, 42.35, 0, -1};
    CalcolaParametriSismici(t, reale());
    ASSERT_EQ(ConfermaDatiSismici(t, ControlliSismici{}, {}, true, v), "");
    EXPECT_TRUE(v(8).vuoto() || v(8).testo().empty());
    for (int slot = 12; slot <= 24; ++slot) EXPECT_TRUE(v(slot).vuoto()) << slot;
    EXPECT_TRUE(v(37).vuoto());
    EXPECT_DOUBLE_EQ(v(2).numero(), 13.4);
}

// The site named is the site confirmed: a municipality left in its list by an earlier search
// is named, with its coordinates, only when it is that site. Lipari's seat lies on the island
// Lipari (list position 17, N 18); Potenza (15.805 E, 40.640 N) on the grid.
TEST(ConfermaDatiSismici, TheSiteNamedIsTheSiteConfirmed) {
    struct Caso {
        const char* nome;
        int ricerca, isola_comune, posizione_isola;
        const char* comune;
        double lon_comune, lat_comune;
        const char* atteso;  // slot 34
        bool coordinate;     // slots 2 and 3 written
    } casi[] = {
        {"island after a mainland search", 3, 0, 17, "Potenza", 15.805, 40.64, "", false},
        {"island of the municipality's seat", 3, 18, 17, "Lipari", 14.955, 38.467, "Lipari", true},
        {"island of another seat", 3, 20, 17, "Santa Marina Salina", 14.874, 38.561, "", false},
        {"coordinates typed after a search", 0, 0, 0, "Potenza", 15.805, 40.64, "", true},
        {"coordinates of the municipality", 0, 0, 0, "Abano Terme", 13.4, 42.35, "Abano Terme", true},
        {"by name", 1, 0, 0, "Potenza", 15.805, 40.64, "Potenza", true},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        StatoDatiSismici s = sito("II");  // the boxes hold 13.400, 42.350
        ControlliSismici c = controlli(s);
        c.Ricerca = k.ricerca;
        c.IsolaComune = k.isola_comune;
        c.PosizioneIsola = k.posizione_isola;
        c.NomeComune = k.comune;
        c.LonComune = k.lon_comune, c.LatComune = k.lat_comune;
        ScambioSismico v;
        ASSERT_EQ(ConfermaDatiSismici(s, c, {}, true, v), "");
        EXPECT_EQ(v(34).testo(), k.atteso);
        EXPECT_EQ(!v(2).vuoto() && !v(3).vuoto(), k.coordinate);
        if (k.coordinate) { EXPECT_DOUBLE_EQ(v(3).numero(), 42.35); }
        EXPECT_EQ(IsolaSito(v), k.ricerca == 3 ? "Lipari" : "");
    }
}

}  // namespace
}  // namespace dunor
