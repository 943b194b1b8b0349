// The timber limit-state report: frame, strength, stability, deflection and fire chapters of a
// GL24h rectangle checked by the timber check, and hand-set records for the edge cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/modules/sections/report/legno_prova.h"

namespace dunor::test {
namespace {

std::size_t conta(const std::string& t, const std::string& s) {
    std::size_t n = 0;
    for (std::size_t p = t.find(s); p != std::string::npos; p = t.find(s, p + s.size())) ++n;
    return n;
}
void in_ordine(const std::string& t, const std::vector<std::string>& attesi) {
    std::size_t at = 0;
    for (const std::string& a : attesi) {
        const std::size_t q = t.find(a, at);
        ASSERT_NE(q, std::string::npos) << "\"" << a << "\" not found in order in:\n" << t;
        at = q + a.size();
    }
}

TEST_F(RelazioneLegno, FrameOfTheTimberReport) {
    immagine("prova.bmp");
    TraveLegno t;
    legno(t, {0, 1500, 0, 1500, 0});
    d.TipoTorsione = "NonDefinite";
    EsitoRelazioneSezione e;
    const std::string s = relazione(&e);
    EXPECT_EQ(e.FileRelazione, "prova.rtf");
    in_ordine(s, {"Codice di calcolo:", "VERIFICA SEZIONE OMOGENEA ",
                  "Normativa di riferimento: \tD.M. 17/01/2018, DT206:2018, UNI EN 1995-1-2\r\n",
                  "Tipo di sezione: \tRettangolare\r\n", "Materiale: \tLegno\r\n", "Condizione di verifica:\tSLU\r\n",
                  "DATI GEOMETRICI ED ELASTICI", "Base (b)\t[cm] 12", "Altezza (h)\t[cm] 30",
                  "Area sezione\t[cm\xC2\xB2] 360,00", "Inerzia torsionale (Jt)", "Modulo di resistenza minimo asse debole",
                  "Tipo di legno\tLamellare incollato GL24 h\r\n", "Classe di durata del carico\tMedia durata",
                  "Coefficiente parziale in assenza di controllo qualit\xC3\xA0",
                  // E0,05 × kmod / γM = 96000 × 0.8 / 1.45, without decimals
                  "Modulo elastico parallelo di calcolo (E0,05,d)\t[kg/cm\xC2\xB2] " +
                      rt::format_number(96000 * 0.8 / static_cast<double>(1.45f), "0"),
                  "- Valori di calcolo delle resistenze", "SOLLECITAZIONI\r\n", "Momento in direzione y (My,Ed)\t[kg\xC2\xB7m] 1500",
                  "VERIFICHE DI RESISTENZA", "VERIFICHE DI STABILITA'", "VERIFICHE DI DEFORMABILITA'",
                  "VERIFICHE IN CONDIZIONE DI INCENDIO", "\t______________, 05 marzo 2026\r\n", "\tIl Tecnico\r\n",
                  "\t( Mario Rossi )\r\n"});
    EXPECT_EQ(s.find(" armato"), std::string::npos);
    EXPECT_EQ(s.find("E ARMATURE"), std::string::npos);
    EXPECT_EQ(s.find("Momento centrifugo"), std::string::npos);
    ASSERT_FALSE(e.Messaggi.empty());
    EXPECT_EQ(e.Messaggi[0], "Attenzione!\r\nCaratteristiche torsionali valutate con approssimazione.");
    // Rule B of the section type.
    struct C { const char* in; const char* out; };
    for (const C& c : {C{"a T", "a \"T\""}, C{"a L rovescia", "a \"L\" rovescia"}, C{"a C", "a \"C\""},
                       C{"a doppio T", "a doppio \"T\""}, C{"circolare", "Circolare"}, C{"Profilato HW 300", "Profilato W 300"},
                       C{"Profilato  HW 200", "Profilato  HW 200"}})
        EXPECT_EQ(TipoSezioneLegno(c.in), c.out) << c.in;
}

// The text from `da` up to the first of `fino` after it (the end when none).
std::string tratto(const std::string& t, const std::string& da, std::initializer_list<const char*> fino) {
    const std::size_t a = t.find(da);
    if (a == std::string::npos) return "";
    std::size_t b = t.size();
    for (const char* f : fino) b = std::min(b, t.find(f, a + da.size()));
    return t.substr(a, b - a);
}
std::size_t verdetti(const std::string& t) { return conta(t, "\tVerificato!") + conta(t, "\tNon verificato!"); }

// Bold and colour of the characters of `box` where `cosa` begins (after `dopo`).
struct Aspetto {
    std::optional<bool> grassetto;
    std::optional<std::uint32_t> colore;
};
Aspetto aspetto(FinestraSezione& f, const std::string& cosa, const std::string& dopo = "") {
    const std::string t = f.RTBox.Text();
    const std::size_t at = t.find(cosa, dopo.empty() ? 0 : t.find(dopo));
    EXPECT_NE(at, std::string::npos) << cosa;
    long k = 0;
    for (std::size_t i = 0; i < at && i < t.size(); ++i) k += (static_cast<unsigned char>(t[i]) & 0xC0) != 0x80;
    f.RTBox.SetSelStart(k + 6);
    f.RTBox.SetSelLength(3);
    return {f.RTBox.SelBold(), f.RTBox.SelColor()};
}

TEST_F(RelazioneLegno, CheckLineAtOneAndJustAboveOne) {
    immagine("prova.bmp");
    TraveLegno t;
    t.fuoco = "R0";
    legno(t, {0, 1500, 0, 0, 0});
    d.F90d = 0;
    struct Caso {
        double valore;
        const char* riga;
        bool fallita;
    };
    for (const Caso& c : {Caso{1.0, "= 1,00 \xE2\x89\xA4 1\tVerificato!", false},
                          Caso{1.004, "= 1,00 > 1\tNon verificato!", true},
                          Caso{0.5, "= 0,50 \xE2\x89\xA4 1\tVerificato!", false}}) {
        d.VerFlessione1 = c.valore;
        d.VerFlessione2 = 0.2;
        d.VerStabLaterale = 0.2;
        FinestraSezione f;
        EsitoRelazioneSezione e;
        const std::string s = relazione(&e, &f);
        const std::string flessione = tratto(s, "- Verifica a flessione", {"VERIFICHE DI STABILITA'"});
        EXPECT_NE(flessione.find(c.riga), std::string::npos) << flessione;
        EXPECT_EQ(e.NumNonVerificate, c.fallita ? 1 : 0);
        EXPECT_EQ(e.Messaggi.size(), c.fallita ? 1u : 0u);
        const Aspetto a = aspetto(f, "     ", "- Verifica a flessione");
        EXPECT_EQ(a.grassetto, std::optional<bool>(c.fallita)) << c.valore;
        EXPECT_EQ(a.colore, std::optional<std::uint32_t>(c.fallita ? 0x0000FFu : 0u)) << c.valore;
        // The next check line is written in the running format again.
        const Aspetto b = aspetto(f, "     K", "- Verifica a flessione");
        EXPECT_EQ(b.grassetto, std::optional<bool>(false));
        // ≤ is the symbol font's "£"
        if (!c.fallita) {
            const std::string t2 = f.RTBox.Text();
            const std::size_t at = t2.find("\xE2\x89\xA4", t2.find("- Verifica a flessione"));
            long k = 0;
            for (std::size_t i = 0; i < at; ++i) k += (static_cast<unsigned char>(t2[i]) & 0xC0) != 0x80;
            f.RTBox.SetSelStart(k);
            f.RTBox.SetSelLength(1);
            EXPECT_EQ(f.RTBox.SelFontName(), std::optional<std::string>("Symbol"));
        }
    }
}

TEST_F(RelazioneLegno, StrengthParagraphsFollowTheActions) {
    immagine("prova.bmp");
    struct Caso {
        AzioniLegno a;
        bool reazione;
        std::vector<const char*> presenti, assenti;
        int flessioni;  // lines under "- Verifica a flessione"
    };
    const std::vector<Caso> casi = {
        // axial force only, no support reaction: one stress, one paragraph
        {{-5000, 0, 0, 0, 0}, false,
         {"Tensione a trazione parallela alle fibre (\xCF\x83t,0,d)", "- Verifica a trazione parallela alle fibre"},
         {"ortogonale alle fibre", "- Verifica a flessione", "Luce sbalzo"}, 0},
        {{-5000, 1500, 0, 0, 0}, true,
         {"- Verifica a flessione", "- Verifica a tenso-flessione", "Reazione sull'appoggio (F90,d)\t[kg] "},
         {"presso-flessione", "Luce sbalzo", "Inclinazione della trave (\xCE\xB1)\t[\xC2\xB0]"}, 2},
        {{60000, 1500, 300, 0, 0}, true, {"- Verifica a compressione parallela", "- Verifica a presso-flessione"},
         {"tenso-flessione"}, 2},
        // a negative shear is checked by its magnitude, with and without torsion
        {{0, 0, 0, -1500, 200}, true, {"(\xCF\x84" "d)\t[kg/cm\xC2\xB2] -", "- Verifica a taglio\r\n", "- Verifica a torsione",
                                        "- Verifica a taglio e torsione"},
         {"- Verifica a flessione"}, 0},
    };
    for (const Caso& c : casi) {
        TraveLegno t;
        t.fuoco = "R0";
        legno(t, c.a);
        if (!c.reazione) d.F90d = 0;
        EsitoRelazioneSezione e;
        const std::string r = tratto(relazione(&e), "VERIFICHE DI RESISTENZA", {"VERIFICHE DI STABILITA'", "Il Tecnico"});
        for (const char* p : c.presenti) EXPECT_NE(r.find(p), std::string::npos) << p << "\n" << r;
        for (const char* p : c.assenti) EXPECT_EQ(r.find(p), std::string::npos) << p << "\n" << r;
        EXPECT_EQ(verdetti(tratto(r, "- Verifica a flessione", {"- Verifica a tenso", "- Verifica a presso", "- Verifica a taglio"})),
                  static_cast<std::size_t>(c.flessioni));
        if (c.flessioni > 0 && c.a.N != 0) {
            const char* combinata = c.a.N < 0 ? "- Verifica a tenso-flessione" : "- Verifica a presso-flessione";
            EXPECT_EQ(verdetti(tratto(r, combinata, {"- Verifica a taglio", "VERIFICHE DI STABILITA'"})), 2u) << combinata;
        }
        const double fv = d.FvD;
        if (c.a.N > 0) {
            // σc,0,d / fc,0,d without kh (EN 1995-1-1 6.1.4): 166,67 / 132,41 = 1,26 fails
            const std::string atteso = "/fc,0,d = " + rt::format_number(c.a.N / 360 / d.Fc0D, "0.00") + " > 1\tNon verificato!";
            EXPECT_NE(r.find(atteso), std::string::npos) << atteso << "\n" << r;
        }
        if (c.a.V < 0) {
            // EN 1995-1-1 6.1.7 (A2): τ = 1,5 V / (kcr b h), kcr = 2,5 / fv,k [MPa] for glulam
            const double tau = 1.5 * 1500 / ((2.5 / 3.5) * 360);
            EXPECT_NE(r.find("/fv,d = " + rt::format_number(tau / fv, "0.00") + " \xE2\x89\xA4 1\tVerificato!"),
                      std::string::npos)
                << r;
            EXPECT_NE(r.find("= " + rt::format_number(d.VerTaglioTorsione, "0.00")), std::string::npos);
        }
    }
}

TEST_F(RelazioneLegno, StabilityChapterByMemberCase) {
    immagine("prova.bmp");
    struct Caso {
        const char* luce;
        AzioniLegno a;
        const char* paragrafo;  // empty: no chapter
        const char* verifica;
        std::size_t linee;
        int vincolo = 0;
    };
    // 6 · MomentoYEd / h = 6 · 150000 / 30 = 30000 kg
    const std::vector<Caso> casi = {
        {"400", {0, 1500, 0}, "- Instabilit\xC3\xA0 di trave", "- Verifica di stabilit\xC3\xA0 laterale", 1},
        {"400", {-30000, 1500, 0}, "- Instabilit\xC3\xA0 di trave", "- Verifica di stabilit\xC3\xA0 laterale", 1},
        {"400", {-29999, 1500, 0}, "- Instabilit\xC3\xA0 di trave", "Verifica instabilit\xC3\xA0 a tenso-flessione\r\n", 1},
        {"400", {0, 1500, 200}, "- Instabilit\xC3\xA0 di trave", "Verifica instabilit\xC3\xA0 a flessione deviata", 2},
        {"400", {-5000, 1500, 200}, "- Instabilit\xC3\xA0 di trave", "Verifica instabilit\xC3\xA0 a tenso-flessione deviata", 2},
        {"300", {20000, 0, 0}, "- Instabilit\xC3\xA0 di colonna", "Vincoli di estremit\xC3\xA0\t\r\n", 1, 7},
        {"300", {20000, 1500, 0}, "- Instabilit\xC3\xA0 di trave e di colonna", "Verifica instabilit\xC3\xA0 a presso-flessione", 2},
        {"300", {20000, 1500, 200}, "- Instabilit\xC3\xA0 di trave e di colonna", "Verifica instabilit\xC3\xA0 a presso-flessione", 4},
        {"300", {20000, 0, 200}, "- Instabilit\xC3\xA0 di trave e di colonna", "Verifica instabilit\xC3\xA0 a presso-flessione", 4},
        {"400", {-5000, 0, 200}, "", "", 0},
    };
    for (const Caso& c : casi) {
        TraveLegno t;
        t.fuoco = "R0";
        t.luce = c.luce;
        t.vincoli_xy = c.vincolo;
        legno(t, c.a);
        const std::string s = relazione();
        const std::string r = tratto(s, "VERIFICHE DI STABILITA'", {"VERIFICHE DI DEFORMABILITA'"});
        SCOPED_TRACE(c.a.N);
        if (!*c.paragrafo) {
            EXPECT_TRUE(r.empty()) << r;
            continue;
        }
        EXPECT_NE(r.find(c.paragrafo), std::string::npos) << r;
        EXPECT_NE(r.find(c.verifica), std::string::npos) << r;
        EXPECT_EQ(verdetti(r), c.linee) << r;
        if (c.linee == 4) {
            // the four lines print the check's own values, in order (σm,y,d = 0 without Mx)
            std::vector<std::string> v;
            for (double x : {d.VerInstabPressoFlessione, d.VerInstabPressoFlessione2, d.VerInstabPressoFlessione3,
                             d.VerInstabPressoFlessione4}) {
                EXPECT_GT(x, 0);
                v.push_back("= " + rt::format_number(x, "0.00") + (x > 1 ? " > 1" : " \xE2\x89\xA4 1"));
            }
            in_ordine(r, v);
        }
    }
    // A compressed member without its span: the heading and a failed line, counted.
    TraveLegno t;
    t.fuoco = "R0";
    t.luce = "0";
    legno(t, {20000, 0, 0});
    FinestraSezione f;
    EsitoRelazioneSezione e;
    const std::string s = relazione(&e, &f);
    in_ordine(s, {"VERIFICHE DI STABILITA'\r\n\r\n",
                  "Verifiche di stabilit\xC3\xA0 non eseguite: luce dell'asta non assegnata.\r\n", "Il Tecnico"});
    EXPECT_EQ(s.find("VERIFICHE DI DEFORMABILITA'"), std::string::npos);
    EXPECT_EQ(e.NumNonVerificate, 1);
    EXPECT_EQ(aspetto(f, "Verifiche di stabilit").colore, std::optional<std::uint32_t>(0x0000FFu));
    ASSERT_FALSE(e.Messaggi.empty());
    EXPECT_EQ(e.Messaggi.back(), "Una o pi\xC3\xB9 verifiche non sono soddisfatte!");
}

TEST_F(RelazioneLegno, DeflectionLimitsAndUndefinedRatios) {
    immagine("prova.bmp");
    TraveLegno t;
    t.fuoco = "R0";
    legno(t, {0, 1500, 0, 0, 0});
    d.FrecciaIstTot = d.FrecciaIstMax;  // equal to its limit: passes
    EsitoRelazioneSezione e;
    std::string r = tratto(relazione(&e), "VERIFICHE DI DEFORMABILITA'", {"Il Tecnico"});
    EXPECT_NE(r.find("Wist,tot /Wist,max = 1,00 \xE2\x89\xA4 1\tVerificato!"), std::string::npos) << r;
    EXPECT_EQ(e.NumNonVerificate, 0);
    // A zero limit, a zero strength: "n.d." as failed lines, the report complete and saved.
    d.FrecciaFinMax = 0;
    d.SforzoNormale = -5000;
    d.SigmaT0D = -5000 / 360.0;
    d.Ft0D = 0;
    const std::string s = relazione(&e);
    ASSERT_TRUE(e.Salvata);
    EXPECT_NE(s.find("Wfin,tot /Wfin,max = n.d.\tNon verificato!"), std::string::npos);
    EXPECT_NE(s.find("Kh) = n.d.\tNon verificato!"), std::string::npos);
    EXPECT_NE(s.find("Il Tecnico"), std::string::npos);
    EXPECT_GE(e.NumNonVerificate, 2);
    // No span: no deflection chapter.
    d.LuceAsta = 0;
    EXPECT_EQ(relazione().find("VERIFICHE DI DEFORMABILITA'"), std::string::npos);
}

TEST_F(RelazioneLegno, FireChapter) {
    immagine("prova.bmp");
    struct Lati {
        std::array<bool, 4> lati;
        const char* testo;
    };
    for (const Lati& l : {Lati{{true, true, true, true}, "sup/des/inf/sin"}, Lati{{false, false, false, true}, "sin"},
                          Lati{{true, false, true, false}, "sup/inf"}}) {
        TraveLegno t;
        t.lati = l.lati;
        legno(t, {0, 1500, 0, 0, 0});
        EXPECT_NE(relazione().find(std::string("Lati della sezione esposti al fuoco\t") + l.testo + "\r\n"),
                  std::string::npos);
    }
    // "R0", or no face exposed: no chapter.
    for (const auto& [classe, lati] : {std::pair<const char*, std::array<bool, 4>>{"R0", {true, true, true, true}},
                                      std::pair<const char*, std::array<bool, 4>>{"R30", {false, false, false, false}}}) {
        TraveLegno t;
        t.fuoco = classe;
        t.lati = lati;
        legno(t, {0, 1500, 0, 0, 0});
        EXPECT_EQ(relazione().find("VERIFICHE IN CONDIZIONE DI INCENDIO"), std::string::npos) << classe;
    }
    // Pure tension over the fire strength: the stress line and the check, two counts.
    TraveLegno t;
    legno(t, {-5000, 0, 0, 0, 0});
    EsitoRelazioneSezione e0, e1;
    const std::string prima = relazione(&e0);
    EXPECT_NE(prima.find("(\xCF\x83t,0,fi,d)\t[kg/cm\xC2\xB2] " + rt::format_number(std::fabs(d.SigmaT0FiD), "0.0")),
              std::string::npos);
    d.SigmaT0FiD = -(d.Ft0FiD + 10);
    FinestraSezione f;
    relazione(&e1, &f);
    EXPECT_EQ(e1.NumNonVerificate, e0.NumNonVerificate + 2);
    EXPECT_EQ(aspetto(f, "Tensione a trazione parallela alle fibre (", "- Valori di calcolo di resistenza").colore,
              std::optional<std::uint32_t>(0x0000FFu));
    // Whole strengths without decimals, others with one.
    d.FmFiD = static_cast<double>(1.15f) * 240;  // kfi in single precision: 276.0000057
    d.Ft0FiD = 220.8;
    const std::string forme = relazione();
    EXPECT_NE(forme.find("Flessione (fm,fi,d)\t[kg/cm\xC2\xB2] 276\r\n"), std::string::npos);
    EXPECT_NE(forme.find("(ft,0,fi,d)\t[kg/cm\xC2\xB2] 220,8\r\n"), std::string::npos);
    // A zero strength: "n.d." in its check.
    d.Ft0FiD = 0;
    EXPECT_NE(relazione().find("/ft,0,fi,d = n.d.\tNon verificato!"), std::string::npos);
}

TEST_F(RelazioneLegno, FireOfAnotherShapeOrOfABurntSection) {
    immagine("prova.bmp");
    // A circle at R30: no fire values of an earlier rectangle, a failed line instead.
    TraveLegno t;
    legno(t, {0, 1500, 0, 0, 0});
    d.TipoSezione = "circolare";
    EsitoRelazioneSezione e;
    std::string s = relazione(&e);
    in_ordine(s, {"VERIFICHE IN CONDIZIONE DI INCENDIO\r\n\r\n",
                  "Verifica in condizione di incendio non eseguita: sezione non rettangolare.\r\n", "Il Tecnico"});
    EXPECT_EQ(s.find(" Metodo della sezione efficace"), std::string::npos);
    EXPECT_EQ(s.find("- Sezione efficace"), std::string::npos);
    EXPECT_EQ(e.NumNonVerificate, 1);
    EXPECT_TRUE(e.Salvata);
    // R90 on the two 12 cm faces: 2 · (0,7 · 90 + 7) mm = 14 cm > 12 cm burns the section through.
    TraveLegno r;
    r.fuoco = "R90";
    legno(r, {0, 1500, 0, 0, 0});
    ASSERT_TRUE(d.SezioneCarbonizzata);
    s = relazione(&e);
    in_ordine(s, {" Metodo della sezione efficace", "Lati della sezione esposti al fuoco\tdes/sin",
                  "Sezione completamente carbonizzata per la resistenza al fuoco richiesta.\r\n", "Il Tecnico"});
    EXPECT_EQ(s.find("- Sezione efficace"), std::string::npos);
    EXPECT_EQ(e.NumNonVerificate, 1);
}

TEST_F(RelazioneLegno, ACheckThatDidNotRunPrintsNoVerdict) {
    immagine("prova.bmp");
    TraveLegno t;
    legno(t, {0, 1500, 0, 1500, 0});
    sez::EsitoLegnoSL fallito;  // valido false
    RiempiRelazioneLegno(d, sez::DatiFattoriLegno{}, t.dati, fallito, "");
    EXPECT_EQ(d.VerFlessione1, 0);
    EXPECT_EQ(d.FrecciaIstTot, 0);
    EsitoRelazioneSezione e;
    const std::string s = relazione(&e);
    in_ordine(s, {"VERIFICHE DI RESISTENZA\r\n\r\nVerifiche non eseguite: la verifica della sezione in legno non \xC3\xA8 stata "
                  "completata.\r\n",
                  "Il Tecnico"});
    EXPECT_EQ(conta(s, "Verificato!"), 0u);
    EXPECT_EQ(e.NumNonVerificate, 1);
}

TEST_F(RelazioneLegno, GlulamReportAgreesWithTheCheckAndEN1995) {
    immagine("prova.bmp");
    TraveLegno t;
    legno(t, {0, 2800, 0, 1500, 0});
    FinestraSezione f;
    EsitoRelazioneSezione e;
    const std::string s = relazione(&e, &f);
    // EN 1995-1-1: σm,y,d = M / (b h² / 6); kh = min((600 / h)^0,1, 1,1) for glulam, h in mm;
    // fm,d = kmod fm,k / γM.
    const double sm = 280000 / (12 * 30 * 30 / 6.0), kh = std::min(std::pow(600 / 300.0, 0.1), 1.1);
    const double fmd = 0.8 * 240 / 1.45;
    EXPECT_NE(s.find("(\xCF\x83m,y,d)\t[kg/cm\xC2\xB2] " + rt::format_number(sm, "0.00")), std::string::npos);
    EXPECT_NE(s.find("Kh) = " + rt::format_number(sm / (fmd * kh), "0.00") + " > 1\tNon verificato!"), std::string::npos);
    // EN 1995-1-2 4.2.2: def = β0 t + k0 d0 = 0,7 · 30 + 7 = 28 mm on the two side faces.
    EXPECT_NE(s.find("(bef)\t[cm] " + rt::format_number(12 - 2 * 2.8, "0.0")), std::string::npos);
    EXPECT_NE(s.find("(def)\t[mm] 28"), std::string::npos);
    // The count is the number of failed lines, and the message comes exactly with a failure.
    EXPECT_EQ(static_cast<std::size_t>(e.NumNonVerificate), conta(s, "\tNon verificato!"));
    EXPECT_GE(e.NumNonVerificate, 2);  // bending and lateral stability
    int attesi = 0;
    for (double v : {d.VerFlessione1, d.VerFlessione2, d.VerCompressioneOrtogonale, std::fabs(d.TauD) / d.FvD,
                     d.VerStabLaterale, d.FrecciaIstTot / d.FrecciaIstMax, d.FrecciaFinTot / d.FrecciaFinMax,
                     d.VerFlessioneFi1, d.VerFlessioneFi2, d.TauFiD / d.FvFiD})
        attesi += v > 1;
    EXPECT_EQ(e.NumNonVerificate, attesi);
    EXPECT_EQ(std::count(e.Messaggi.begin(), e.Messaggi.end(), "Una o pi\xC3\xB9 verifiche non sono soddisfatte!"), 1);
    // The lines the box shows red are exactly the failed ones, one count each.
    const std::string tb = f.RTBox.Text();
    int rosse = 0;
    long k = 0;
    std::size_t inizio = 0;
    for (std::size_t i = 0; i <= tb.size(); ++i) {
        if (i == tb.size() || tb[i] == '\n') {
            const std::string riga = tb.substr(inizio, i - inizio);
            const std::size_t primo = riga.find_first_not_of(" \t\r");
            if (primo != std::string::npos) {
                long c = k;
                for (std::size_t j = inizio; j < inizio + primo; ++j) c += (static_cast<unsigned char>(tb[j]) & 0xC0) != 0x80;
                f.RTBox.SetSelStart(c);
                f.RTBox.SetSelLength(1);
                const bool rossa = f.RTBox.SelColor() == std::optional<std::uint32_t>(0x0000FFu);
                rosse += rossa;
                EXPECT_EQ(rossa, riga.find("Non verificato!") != std::string::npos) << riga;
            }
            for (std::size_t j = inizio; j <= i && j < tb.size(); ++j) k += (static_cast<unsigned char>(tb[j]) & 0xC0) != 0x80;
            inizio = i + 1;
        }
    }
    EXPECT_EQ(rosse, e.NumNonVerificate);
}

}  // namespace
}  // namespace dunor::test
