// The writers' record filled from the window's state after a check, and the writer each check
// type and material ends with.
#include "modules/sections/window/relazione_finestra.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "modules/sections/analysis/flessione_slu.h"
#include "modules/sections/analysis/proprieta_omogenee.h"
#include "modules/sections/analysis/verifica_ta.h"
#include "tests/modules/sections/report/relazione_prova.h"

namespace dunor::test {
namespace {

TEST(SceltaRelazione, TheWriterOfEachCheckTypeAndMaterial) {
    using S = ScrittoreRelazione;
    struct Caso {
        const char* tipo;
        S cls, acciaio, legno_ta, legno_sl;  // timber by allowable stresses (method 0) and limit states (1)
    };
    const Caso casi[] = {
        {"TA_PresFles", S::TA, S::TA, S::TA, S::TA},
        {"TA_FlesTag", S::TA, S::TA, S::TA, S::TA},
        {"TA_TagTor", S::TA, S::TA, S::TA, S::TA},
        {"SLU_Dominio", S::Nessuno, S::Nessuno, S::Nessuno, S::Nessuno},
        {"SLU_PresFles", S::SL, S::SL, S::TA, S::Legno},
        {"SLU_FlesTag", S::Nessuno, S::SL, S::Legno, S::Legno},
        {"SLU_TagTor", S::SL, S::SL, S::Legno, S::Legno},
        {"SLE_Fessur", S::SL, S::Nessuno, S::Legno, S::Legno},
        {"SLE_TensEserc", S::SL, S::Nessuno, S::Legno, S::Legno},
        {"", S::Nessuno, S::Nessuno, S::Nessuno, S::Nessuno},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(SceltaRelazione(c.tipo, "Calcestruzzo", 1), c.cls) << c.tipo;
        EXPECT_EQ(SceltaRelazione(c.tipo, "Calcestruzzo", 0), c.cls) << c.tipo;  // the method counts for timber only
        EXPECT_EQ(SceltaRelazione(c.tipo, "Acciaio", 0), c.acciaio) << c.tipo;
        EXPECT_EQ(SceltaRelazione(c.tipo, "Legno", 0), c.legno_ta) << c.tipo;
        EXPECT_EQ(SceltaRelazione(c.tipo, "Legno", 1), c.legno_sl) << c.tipo;
    }
    EXPECT_EQ(SceltaRelazione("SLU_PresFles", "Muratura", 1), S::Nessuno);
}

// The shipped 30 × 50 section with 3ø16 top and bottom, as the window holds it after an
// ultimate bending check of (N, M).
class FonteRelazione : public RelazioneSezione {
protected:
    void SetUp() override {
        RelazioneSezione::SetUp();
        auto& s = f.dati;
        s.Poligono = {{0, 0}, {0, 50}, {30, 50}, {30, 0}};
        s.FerriSup = SezioneVerifica.FerriSup;
        s.FerriInf = SezioneVerifica.FerriInf;
        s.FerriSup.Diametro1 = s.FerriInf.Diametro1 = 16;
        s.CopriferroSup = s.CopriferroInf = 4;
        s.TipoSezione = "rettangolare";
        s.Profilato.Nome = "rettangolare";
        s.Materiale = "Calcestruzzo";
        s.TipoVerifica = "SLU_PresFles";
        s.ValoriDati[6] = 15;
        s.ValoriDati[10] = -9000;  // M [kg·m], the lower edge compressed
        s.ValoriDati[12] = 20000;  // N [kg]
        s.ValoriDati[13] = 5000;
        s.ValoriDati[18] = -300;   // a torque, kept by its magnitude
        f.materiali = Materiali;
        sez::DatiGeoMasseCA g;
        g.contorno = s.Poligono;
        g.ferri = sez::FerriDiStrati(s.FerriInf, s.FerriSup);
        f.proprieta = sez::GeoMasseCA(g);
        ASSERT_TRUE(f.proprieta.valida);
        f.PercorsoLavori = "C:\\Lavori";
        f.NomeFile = "prova.sez";
        f.NomeFileBase = "prova";
        f.BaseInferiore = 30;
        f.Altezza = 50;
        f.NomiCombinazioni = {"rara", "quasi permanente"};
        f.CombinazioneScelta = 1;
        sez::DatiFlessioneSLU df;
        df.contorno = s.Poligono;
        df.FerriInf = s.FerriInf;
        df.FerriSup = s.FerriSup;
        df.TipoSezione = "rettangolare";
        df.N = s.ValoriDati[12];
        df.M = s.ValoriDati[10];
        const sez::EsitoFlessioneSLU e = sez::FlessioneSLU(df, dunor::Materiali);
        ASSERT_TRUE(e.valido);
        f.esiti.flessione = e;
        f.esiti.SigmaAcciaioTeso = 3913;
    }
    FonteRelazioneSezione f;
};

TEST_F(FonteRelazione, TheRecordCarriesTheSectionTheActionsAndTheCheck) {
    const DatiRelazioneSezione r = RiempiDatiRelazione(f);
    // Geometry of the 30 × 50 rectangle by closed forms: A = b·h, centroid at b/2 and h/2 from
    // the leftmost and lowest vertex, static moment about the x axis A·h/2.
    EXPECT_DOUBLE_EQ(r.AreaSezione, 1500);
    EXPECT_NEAR(r.Profilato.DistBaricentroY, 25, 1e-9);
    EXPECT_NEAR(r.Profilato.DistBaricentroX, 15, 1e-9);
    EXPECT_NEAR(r.MomentoStaticoY, 1500 * 25, 1e-6);
    EXPECT_NEAR(r.MomentoStaticoZ, 1500 * 15, 1e-6);
    EXPECT_EQ(r.Profilato.Nome, "rettangolare");
    ASSERT_EQ(r.XPoligono.size(), 4u);
    EXPECT_EQ(r.YPoligono[1], 50);
    ASSERT_EQ(r.FerriSup.size(), 3u);
    EXPECT_EQ(r.FerriSup[2].X, 26);
    EXPECT_EQ(r.FerriSup[2].Diametro, 16);
    EXPECT_EQ(r.StringaFerriSup, "3\xC3\xB8" "16");
    EXPECT_EQ(r.StringaFerriInf, "3\xC3\xB8" "16");
    // Actions: the design moment is 100 times the magnitude of the input one.
    EXPECT_EQ(r.MomentoX, -9000);
    EXPECT_EQ(r.MomentoYEd, 900000);
    EXPECT_EQ(r.SforzoNormale, 20000);
    EXPECT_EQ(r.MomentoTorcente, 300);
    EXPECT_EQ(r.NomeCombinazione, "quasi permanente");
    // The check's own numbers, untouched.
    const sez::EsitoFlessioneSLU& e = *f.esiti.flessione;
    EXPECT_EQ(r.MomentoUltimo, e.MomentoUltimo);
    EXPECT_EQ(r.SforzoNormaleUltimo, e.SforzoNormaleUltimo);
    EXPECT_EQ(r.GradoSicurezza, e.GradoSicurezza);
    EXPECT_EQ(r.EpsCInf, e.EpsClsInf);
    EXPECT_EQ(r.EpsSSup, e.EpsAccSup);
    EXPECT_EQ(r.SigCUltimo, e.SigmaCls);
    EXPECT_EQ(r.SigSUltimo, 3913);
    EXPECT_EQ(r.Fyk, Materiali.Fyk);
    EXPECT_EQ(r.ClasseCls, "C25/30");

    // Written and read back: the numbers of the check stand in the report.
    FinestraSezione w;
    const EsitoRelazioneSezione out = ScriviRelazioneSezione(w.RTBox, r, 1);
    ASSERT_TRUE(out.Salvata) << (out.Messaggi.empty() ? "" : out.Messaggi.back());
    const std::string t = testo(out);
    EXPECT_NE(t.find(rt::format_number(e.MomentoUltimo, "0")), std::string::npos);
    EXPECT_NE(t.find("Verifica a presso-flessione"), std::string::npos);
    EXPECT_NE(t.find("Momento in direzione Y (My,Ed)\t[kg\xC2\xB7m] 9000"), std::string::npos) << t;
}

// The static moments printed after "Momento statico" are about the lines through the lowest and
// the leftmost vertex, wherever the origin lies. By hand: the rectangle 30 × 50 centred on the
// origin, A·h/2 and A·b/2; the pentagon, a 30 × 40 rectangle (A 1200, centroid 15 and 20 from
// x = 2 and y = −10) with a triangle on top (A 225, apex at 12: centroid 13.333 and 45), so
// Sy' = 1200·20 + 225·45 = 34125 and Sz' = 1200·15 + 225·13.333 = 21000.
TEST_F(FonteRelazione, StaticMomentsAboutTheLowestAndLeftmostVertex) {
    const struct {
        const char* nome;
        sez::Contorno contorno;
        double Sy, Sz;
    } casi[] = {
        {"rettangolo_centrato", {{-15, -25}, {-15, 25}, {15, 25}, {15, -25}}, 37500, 22500},
        {"pentagono", {{2, -10}, {2, 30}, {12, 45}, {32, 30}, {32, -10}}, 34125, 21000},
    };
    for (const auto& c : casi) {
        f.dati.Poligono = c.contorno;
        f.dati.FerriSup = f.dati.FerriInf = StratoFerri{};
        f.dati.TipoSezione = "generica";
        sez::DatiGeoMasseCA g;
        g.contorno = c.contorno;
        f.proprieta = sez::GeoMasseCA(g);
        ASSERT_TRUE(f.proprieta.valida) << c.nome;
        const DatiRelazioneSezione r = RiempiDatiRelazione(f);
        // The centroid is kept to five decimals: A · 0.5e-5 at most.
        EXPECT_NEAR(r.MomentoStaticoY, c.Sy, 0.01) << c.nome;
        EXPECT_NEAR(r.MomentoStaticoZ, c.Sz, 0.01) << c.nome;
        // As printed: the value at the end of each line.
        FinestraSezione w;
        const EsitoRelazioneSezione out = ScriviRelazioneSezione(w.RTBox, r, 1);
        ASSERT_TRUE(out.Salvata) << c.nome;
        const std::string t = testo(out);
        for (const auto& [pedice, valore] : {std::pair{"y')", c.Sy}, std::pair{"z')", c.Sz}}) {
            const std::size_t a = t.find(std::string("Momento statico (S") + pedice);
            ASSERT_NE(a, std::string::npos) << c.nome << "\n" << t;
            const std::string riga = t.substr(a, t.find_first_of("\r\n", a) - a);
            const std::string atteso = rt::format_number(valore, "0.00");
            EXPECT_EQ(riga.substr(riga.size() - atteso.size()), atteso) << c.nome << ": " << riga;
        }
    }
}

TEST_F(FonteRelazione, AChecksResultsMissingLeaveItsValuesAtZero) {
    f.esiti = {};
    const DatiRelazioneSezione r = RiempiDatiRelazione(f);
    EXPECT_EQ(r.MomentoUltimo, 0);
    EXPECT_EQ(r.GradoSicurezza, 0);
    EXPECT_EQ(r.VRd, 0);
    EXPECT_EQ(r.Wd, 0);
}

TEST_F(FonteRelazione, NoWriterKeepsTheEarlierReportAMissingRecordRemovesIt) {
    const std::filesystem::path vecchia = lavori / "Doc" / "prova.rtf";
    std::ofstream(vecchia) << "{\\rtf1 vecchia}";
    DatiRelazioneSezione r = RiempiDatiRelazione(f);
    FinestraSezione w;
    // "SLU_Dominio" has no report: the earlier one stays as it is.
    r.TipoVerifica = "SLU_Dominio";
    EsitoRelazioneSezione e = ScriviRelazioneSezione(w.RTBox, r, 1);
    EXPECT_FALSE(e.Salvata);
    EXPECT_TRUE(e.Messaggi.empty());
    EXPECT_TRUE(std::filesystem::exists(vecchia));
    // A check that left no record for its report: the earlier report must not pass for this one.
    e = RelazioneNonDisponibile(r);
    EXPECT_FALSE(e.Salvata);
    ASSERT_EQ(e.Messaggi.size(), 1u);
    EXPECT_EQ(e.Messaggi[0], kMsgRelazioneNonDisponibile);
    EXPECT_FALSE(std::filesystem::exists(vecchia));
}

// A wholly compressed section: its neutral-axis row says so in the report's words, where the
// row printed the depth the check found, 10000 cm for a centred force and kilometres for a nearly
// centred one (which the check refused before); a wholly stretched one too (-10000 cm for a
// centred tension). A depth within the section is still printed.
TEST_F(FonteRelazione, AWhollyCompressedSectionSaysSoInItsNeutralAxisRow) {
    struct Caso {
        double N, M;
        const char* riga;
    };
    const Caso casi[] = {
        {100000, 0, "Distanza asse neutro dal lembo compresso (y)\tSezione tutta compressa"},
        {100000, 1e-4, "Distanza asse neutro dal lembo compresso (y)\tSezione tutta compressa"},
        {100000, -1e-4, "Distanza asse neutro dal lembo compresso (y)\tSezione tutta compressa"},
        {100000, 200, "Distanza asse neutro dal lembo compresso (y)\tSezione tutta compressa"},
        {20000, -9000, "Distanza asse neutro dal lembo compresso (y)\t[cm] "},
        {-20000, 0, "Distanza asse neutro dal lembo compresso (y)\tSezione tutta tesa"},
    };
    for (const Caso& c : casi) {
        sez::DatiFlessioneSLU df;
        df.contorno = f.dati.Poligono;
        df.FerriInf = f.dati.FerriInf;
        df.FerriSup = f.dati.FerriSup;
        df.TipoSezione = "rettangolare";
        df.N = c.N;
        df.M = c.M;
        f.dati.ValoriDati[10] = c.M;
        f.dati.ValoriDati[12] = c.N;
        const sez::EsitoFlessioneSLU e = sez::FlessioneSLU(df, dunor::Materiali);
        ASSERT_TRUE(e.valido) << c.N << " " << c.M << ": " << (e.messaggi.empty() ? "" : e.messaggi.back());
        f.esiti.flessione = e;
        const DatiRelazioneSezione r = RiempiDatiRelazione(f);
        FinestraSezione w;
        const EsitoRelazioneSezione out = ScriviRelazioneSezione(w.RTBox, r, 1);
        ASSERT_TRUE(out.Salvata) << (out.Messaggi.empty() ? "" : out.Messaggi.back());
        const std::string t = testo(out);
        const std::string riga_y = riga(t, "Distanza asse neutro");
        EXPECT_EQ(riga_y.substr(0, std::string(c.riga).size()), c.riga) << c.N << " " << c.M;
        if (std::string(c.riga).ends_with("[cm] ")) {
            EXPECT_EQ(riga_y, c.riga + rt::format_number(e.YAsseNeutro, "0.00")) << c.N << " " << c.M;
        }
    }
}

// The allowable-stress writer from the run's own records: the window's boxes give the allowable
// stresses, the run the stresses, and the report prints them.
TEST_F(FonteRelazione, TheAllowableStressRunGoesToItsWriter) {
    auto& s = f.dati;
    s.TipoVerifica = "TA_PresFles";
    s.ValoriDati[1] = 97.5;
    s.ValoriDati[2] = 2600;
    s.ValoriDati[10] = 6000;
    s.ValoriDati[12] = 0;
    sez::DatiVerificaTA v;
    v.TipoVerifica = "TA_PresFles";
    v.contorno = s.Poligono;
    v.ferri = sez::FerriDiStrati(s.FerriInf, s.FerriSup);
    v.Parziale = true;
    v.Mx = 6000;
    const sez::EsitoVerificaTA r = sez::VerificaTA(v);
    ASSERT_TRUE(r.valido);
    f.esiti = {};
    f.esiti.ta = EsitiVerificaSezione::TA{v, r};
    const DatiRelazioneSezione d = RiempiDatiRelazione(f);
    EXPECT_EQ(d.SigmaCAmm, 97.5);
    EXPECT_EQ(d.SigmaMax, r.tensioni.SigmaMax);
    EXPECT_EQ(d.MomentoRisultante, 600000);
    FinestraSezione w;
    const EsitoRelazioneSezione e = ScriviRelazioneSezione(w.RTBox, d, 0);
    ASSERT_TRUE(e.Salvata) << (e.Messaggi.empty() ? "" : e.Messaggi.back());
    const std::string t = testo(e);
    EXPECT_NE(t.find("Tensioni Ammissibili"), std::string::npos);
    EXPECT_NE(t.find(rt::format_number(r.tensioni.SigmaMax, "0.0")), std::string::npos) << t;
}

}  // namespace
}  // namespace dunor::test
