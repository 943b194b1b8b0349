// "Aggiorna Calcoli" through the wall window: the basement wall (its slope check needs no run of
// its own), run, the re-check on the designed bars, then on a bar raised by hand and on a bad
// distribution text.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/bar_areas/stringhe_ferri.h"
#include "common/bars/tabelle_ferri.h"
#include "common/materials/materiali.h"
#include "common/materials/stato_materiali.h"
#include "common/stato_metodo.h"
#include "common/stato_percorsi.h"
#include "modules/retaining_wall/report/tabelle_ferri.h"
#include "modules/retaining_wall/window/muro_relazione.h"
#include "runtime/text.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/modules/retaining_wall/muro_prova.h"
#include "tests/modules/retaining_wall/sezione_fibre_prova.h"

namespace dunor::testing {
namespace {

class AggiornaCalcoliFinestraMuro : public FinestraMuro {
protected:
    // A project of the fixtures opened from the menu, its first module option ("Ø min. armatura
    // principale") set to fi_min where given.
    void apri_progetto(const char* nome, const char* fi_min, const char* fi_legature = nullptr) {
        Modulo.DatiModificati = false;
        if (Modulo.ModuloAperto) dunor().MNU_File_ChiudiMod.click();
        std::vector<std::string> r = righe(std::filesystem::path(DUNOR_FIXTURES_DIR) / "retaining_wall" / nome);
        if (fi_min) {
            // The first of the eleven module options closing the file.
            const int vecchio = std::stoi(r[r.size() - 11]);
            ASSERT_TRUE(vecchio >= 5 && vecchio <= 30) << r[r.size() - 11];
            r[r.size() - 11] = fi_min;
        }
        if (fi_legature) r.back() = fi_legature;  // the last option, the ties' diameter
        const std::filesystem::path file = lavori() / "progetto.mur";
        scrivi_file(file, r);
        ui.answer_file_dialog(file.string());
        dunor().MNU_File_Apri.click();
        ASSERT_NE(dynamic_cast<Muro*>(Modulo.FormModulo), nullptr);
    }
    // The run with the layout's bars, the slope check where the kind asks it, "Aggiorna Calcoli":
    // true when the re-check and its report end without a failed check.
    void esegui_e_riverifica() {
        Metodo.InsArmatureAuto = true;
        w().Esegui();
        ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
        if (w().dati().TipoMuro != "Muro di cantina") {
            w().Pendio.Mostra(true);
            for (platform::Frame* f : {&w().frmGriglia, &w().frmMaglie, &w().frmStrisce}) f->SetVisible(true);
            w().Pendio.cmdVerPendio.click();
            ASSERT_TRUE(w().RisultatiStabilita.PendioVerificato);
        }
        const std::size_t prima = ui.messages().size();
        w().Armatura.Clic(28);
        ASSERT_TRUE(w().RisultatiVerifica.Riuscito);
        for (std::size_t i = prima; i < ui.messages().size(); ++i)
            EXPECT_EQ(ui.messages()[i].text.find("non sono soddisfatte"), std::string::npos) << ui.messages()[i].text;
    }
};

TEST_F(AggiornaCalcoliFinestraMuro, RiverificaDaiFerriDellEditor) {
    apri(3);
    Metodo.InsArmatureAuto = true;
    w().Esegui();
    const RisultatiMuro& p = w().risultati();
    ASSERT_TRUE(p.Riuscito) << p.Messaggio;
    ASSERT_GE(Armature.NumFerri, 4);

    w().Armatura.Clic(28);
    const RisultatiMuro& v = w().RisultatiVerifica;
    ASSERT_TRUE(v.Riuscito);
    EXPECT_NEAR(v.AreaFerriDes, p.AreaFerriDes, 1e-3 * p.AreaFerriDes);
    EXPECT_NEAR(v.AreaFerriFondSup, p.AreaFerriFondSup, 1e-3 * p.AreaFerriFondSup);
    EXPECT_NEAR(v.MomentoUltimoPiede, p.MomentoUltimoPiede, 1e-3 * std::abs(p.MomentoUltimoPiede));
    EXPECT_NEAR(v.MomentoUltimoMonte, p.MomentoUltimoMonte, 1e-3 * std::abs(p.MomentoUltimoMonte));

    // A back-face row's diameter raised: its area moves by its bars' difference.
    int i = 1;
    while (i <= Armature.NumFerri && rt::trim(Armature.Ferri.TipoFerro(i)) != "dir_des") ++i;
    ASSERT_LE(i, Armature.NumFerri);
    const int n = Armature.Ferri.NumFerriGruppo(i), d = Armature.Ferri.Diametro(i);
    const double prima = v.AreaFerriDes, mu = v.MomentoUltimoPiede;
    Armature.Ferri.Diametro(i) = d + 4;
    w().Armatura.Clic(28);
    ASSERT_TRUE(w().RisultatiVerifica.Riuscito);
    EXPECT_NEAR(w().RisultatiVerifica.AreaFerriDes, prima + n * (AreaFerro(d + 4) - AreaFerro(d)), 1e-4);
    EXPECT_GT(w().RisultatiVerifica.MomentoUltimoPiede, mu);
    EXPECT_NE(w().RisultatiVerifica.TestoFerriDes.find(std::to_string(d + 4)), std::string::npos);

    // A bad distribution text: its message, and the earlier re-check and report not current.
    Percorsi.FileRelazione = "vecchia.rtf";
    w().Armatura.Coda.TestiRipartitori[2] = "1+1";
    const std::size_t messaggi = ui.messages().size();
    w().Armatura.Clic(28);
    ASSERT_EQ(ui.messages().size(), messaggi + 1);
    EXPECT_EQ(ui.messages().back().text, "Ripartitori fondazione: testo non valido");
    EXPECT_FALSE(w().RisultatiVerifica.Riuscito);
    EXPECT_EQ(Percorsi.FileRelazione, "");
}

// Regression: the cantilever wall with "Ø min. armatura principale" 20 (the shipped wall but for
// that option) got 1–2 bars a metre from its layout, and "Aggiorna Calcoli" on them ended "Una o
// più verifiche non sono soddisfatte!" (i = 500 mm against 300 at 1/3·H; i = 250 against 212.6
// and Ø20 against Ø lim 18.3 at the foot; at 30, "1ø30/m" and i = 1000); so did the shipped
// basement wall (i = 250 against 235.6 at 1/3·H). The layout's own bars now pass the crack table
// they meet, every section of it.
TEST_F(AggiornaCalcoliFinestraMuro, IFerriDellaDisposizionePassanoLaFessurazione) {
    struct Caso {
        const char* nome;
        const char* fi_min;  // the project's option line; null: the shipped basement wall
    };
    for (const Caso& k : {Caso{"fi min 20", " 20 "}, Caso{"fi min 30", " 30 "}, Caso{"shipped basement wall", nullptr}}) {
        SCOPED_TRACE(k.nome);
        if (k.fi_min) {
            ASSERT_NO_FATAL_FAILURE(apri_progetto("muro-mensola-fi-min-20.mur", k.fi_min));
        } else {
            Modulo.DatiModificati = false;
            if (Modulo.ModuloAperto) dunor().MNU_File_ChiudiMod.click();
            apri(3);
        }
        ASSERT_NO_FATAL_FAILURE(esegui_e_riverifica());
        const FessureMuro& f = w().Riverifica.Fessure;
        for (int s = 1; s <= 5; ++s) {
            const auto i = static_cast<std::size_t>(s);
            ASSERT_GT(f.Passo[i], 0) << s;
            EXPECT_LE(10 * f.Passo[i], f.PassoMax[i]) << s;
            EXPECT_LE(f.Diametro[i], f.DiametroMax[i]) << s;
        }
        // 1/3·H holds the straight back-face bars the editor shows, at least two a metre.
        int diritti = 0;
        for (int b = 1; b <= Armature.NumFerri; ++b)
            if (rt::trim(Armature.Ferri.TipoFerro(b)) == "dir_des") diritti += Armature.Ferri.NumFerriGruppo(b);
        EXPECT_GE(diritti, 2);
        EXPECT_DOUBLE_EQ(f.Passo[1], 100.0 / diritti);
    }
}

// Regression: the shipped basement wall with "Ø min. armatura principale" 6 laid 7ø6 a metre in
// the foundation, and its report ended "Una o più verifiche non sono soddisfatte!" with
// "Mensola a monte (100×60) −4632 … MRd −4249" red in the Kv(−) table. The layout's bars, read
// back from the editor by "Aggiorna Calcoli", now pass every row, the ultimate ones also against
// the test's own fibre sum; so do the cantilever wall's with a least diameter of 9.
TEST_F(AggiornaCalcoliFinestraMuro, IFerriDellaDisposizionePassanoOgniVerifica) {
    struct Caso {
        const char* progetto;
        const char* fi_min;
    };
    for (const Caso& k : {Caso{"muro-cantina-fi-min-6.mur", nullptr}, Caso{"muro-mensola-fi-min-20.mur", " 9 "}}) {
        SCOPED_TRACE(k.progetto);
        ASSERT_NO_FATAL_FAILURE(apri_progetto(k.progetto, k.fi_min));
        ASSERT_NO_FATAL_FAILURE(esegui_e_riverifica());
        const RisultatiMuro& v = w().RisultatiVerifica;
        const MaterialiCalcolo m = CalcolaMateriali(Materiali);
        // The foundation's rows of the three tables (static, Kv(+), Kv(−)) on the bars read back.
        for (std::size_t t : {3, 5, 7}) {
            SCOPED_TRACE(t);
            const double Mm = v.MomentoSbalzoMonte[t], Mv = v.MomentoSbalzoValle[t];
            const auto tese = [&](double M, bool sopra) { return (M < 0) == sopra ? v.AreaFerriFondSup : v.AreaFerriFondInf; };
            // The heel's negative moment stretches its top bars, the toe's positive one the bottom ones.
            EXPECT_LE(std::abs(Mm), 1.005 * prova::MomentoFibreArmata(m, v.SpessoreIncastroMonte, tese(Mm, true),
                                                                     tese(Mm, false), 0));
            EXPECT_LE(std::abs(Mv), 1.005 * prova::MomentoFibreArmata(m, v.SpessoreIncastroValle, tese(Mv, true),
                                                                     tese(Mv, false), 0));
            EXPECT_GE(std::abs(v.MomentoUltimoMonteComb[t]), std::abs(Mm));
        }
        // The stem's foot in the same tables, with its axial force.
        for (std::size_t k2 : {2, 4, 6}) {
            const double M = v.MomentiParamentoComb[9][k2], N = v.NormaliParamentoComb[9][k2];
            const double At = M >= 0 ? v.AreaFerriDes + v.AreaFerriPiedeDes : v.AreaFerriSin;
            const double Ac = M >= 0 ? v.AreaFerriSin : v.AreaFerriDes + v.AreaFerriPiedeDes;
            EXPECT_LE(std::abs(M), 1.005 * prova::MomentoFibreArmata(m, w().dati().SpessorePiede, At, Ac, N)) << k2;
        }
        for (int b = 1; b <= Armature.NumFerri; ++b) EXPECT_EQ(Armature.Ferri.Diametro(b) % 2, 0) << b;
    }
}

// Regression: "Ø min. armatura principale" 9 laid "18ø9/m", "9ø9/m", "10ø9/m" on the sheet and
// "Ø9 394,26 m" in the bill, and 11, 13 … 29 their own odd bars. The least diameter is taken as
// the next of the program's 6, 8 … 30: the layout, the sheet and the bill hold only those.
TEST_F(AggiornaCalcoliFinestraMuro, DiametroMinimoDispariPosaIlSuccessivo) {
    for (int fi = 9; fi <= 29; fi += 2) {
        SCOPED_TRACE(fi);
        const std::string riga = " " + std::to_string(fi) + " ";
        // The ties too are laid as the program's bar.
        ASSERT_NO_FATAL_FAILURE(apri_progetto("muro-mensola-fi-min-20.mur", riga.c_str(), riga.c_str()));
        Metodo.InsArmatureAuto = true;
        w().Esegui();
        const RisultatiMuro& r = w().risultati();
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        EXPECT_GE(r.DiametroFerriParamento, fi + 1);
        EXPECT_EQ(r.DiametroFerriParamento % 2, 0);
        const std::string dispari = std::string(rt::kDiameterSign) + std::to_string(fi) + "/";
        ASSERT_GE(Armature.NumFerri, 4);
        for (int b = 1; b <= Armature.NumFerri; ++b) {
            EXPECT_EQ(Armature.Ferri.Diametro(b), r.DiametroFerriParamento) << b;
            EXPECT_EQ(Armature.Ferri.TestoFerro(b).str().find(dispari), std::string::npos) << Armature.Ferri.TestoFerro(b).str();
        }
        for (const RigaSchedaFerriMuro& s : SchedaFerriMuro(w().dati(), FerriTabelleMuroCorrenti(w(), r), 7.85e-3))
            EXPECT_EQ(s.Diametro % 2, 0) << s.Riferimento << " " << s.Diametro;
        if (fi != 9) continue;
        // The sheet's DXF as ezdxf reads it: its bar labels name the even diameter only.
        w().SetTag("DXF");
        w().CosaFare();
        const drawing_test::LetturaDxf l = drawing_test::leggi_dxf(lavori() / "Doc" / "progetto.dxf");
        ASSERT_TRUE(l.ok) << l.errors;
        int etichette = 0;
        for (const std::string& e : l.entities) {
            if (!e.starts_with("TEXT ") || e.find("%%c") == std::string::npos) continue;
            EXPECT_EQ(e.find("%%c9/"), std::string::npos) << e;
            etichette += e.find("%%c10/") != std::string::npos;
        }
        EXPECT_GT(etichette, 0);
    }
}

// The re-check takes the working materials as they are at its time: a partial factor of the
// steel lowered after the run (γs 0.2: fyd/Es = 4500 / 0.2 / 2 100 000 = 1.07 % passes εud = 1 %)
// leaves the shipped bars still elastic at their ultimate strain. It ends by name before any
// section is checked, where it had given resisting moments of 0, and no re-check stays current.
TEST_F(AggiornaCalcoliFinestraMuro, AcciaioElasticoAllaDeformazioneUltimaRifiutato) {
    apri(3);
    Metodo.InsArmatureAuto = true;
    w().Esegui();
    ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
    w().Armatura.Clic(28);
    ASSERT_TRUE(w().RisultatiVerifica.Riuscito);

    Materiali.GammaS = 0.2;
    Materiali.Impostati.GammaS = true;
    const std::size_t messaggi = ui.messages().size();
    w().Armatura.Clic(28);
    ASSERT_EQ(ui.messages().size(), messaggi + 1);
    EXPECT_EQ(ui.messages().back().text, "Fyk=4500: Valore non ammesso.\r\nValore massimo: 4199 (oltre, l'acciaio resta "
                                         "elastico fino all'allungamento ultimo \u03B5ud = 1 %)");
    EXPECT_FALSE(w().RisultatiVerifica.Riuscito);
    EXPECT_EQ(Percorsi.FileRelazione, "");
}

}  // namespace
}  // namespace dunor::testing
