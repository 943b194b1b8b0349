// The report of an analysed beam as the user gets it: the shipped beam run by each method, its
// laid-out bars edited at the column with the largest moment, "Aggiorna Calcoli" (button 27 of
// the reinforcement toolbar), then the saved RTF turned into a PDF by LibreOffice and its text
// read back with poppler's tools. The numbers the PDF shows are the re-check's record (not the
// design's nor an earlier re-check's); the steel added, the flange bars and the quantities are
// worked here from the beam's sizes and the bars. A machine without LibreOffice fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/stato_percorsi.h"
#include "modules/inverted_beam/reinforcement/aggiorna_valori.h"
#include "runtime/format.h"
#include "runtime/text.h"
#include "tests/modules/inverted_beam/trave_rov_prova.h"
#include "tests/support/pdf_prova.h"

namespace dunor::testing {
namespace {

std::size_t z(int i) { return static_cast<std::size_t>(i); }
std::string F(double x, const char* mask) { return rt::format_number(x, mask); }
// A value printed "0" when whole, else with the mask (the report's rule for resistances).
std::string W00(double stored, double printed) { return F(printed, stored == std::trunc(stored) ? "0" : "0.00"); }
// Area of n bars of diameter d mm, cm².
double Area(int n, double d) { return n * std::numbers::pi * d * d / 400; }

std::string Leggi(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}
// A command made of the test's own folder names only.
int Comando(const std::string& c, const std::filesystem::path& uscita) {
    return std::system((c + " > '" + uscita.string() + "' 2>&1").c_str());
}

class RelazioneRovFinestra : public FinestraTraveRov {
protected:
    // The shipped beam run by the method of `opzione` (the main window's switch), its bars laid out.
    void esegui(platform::OptionButton& opzione) {
        apri_modulo();
        opzione.click();
        ASSERT_TRUE(salva("relazione.trv"));
        dunor().cmdElabora.click();
        ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
        ASSERT_GT(Armature.NumFerri, 2);
        ASSERT_GT(Armature.NumStaffe, 0);
        w().PicArm6.SetVisible(true);
        w().PaginaArmatura.RidisegnaFerri();
        ASSERT_NE(w().PaginaArmatura.trave_armatura, nullptr);
    }
    // "Aggiorna Calcoli" from the toolbar; the record it leaves.
    const RisultatiTraveRov& aggiorna() {
        segna();
        w().BarraArmature.click_button(27);
        return w().risultati_verifica();
    }
    // Two more bars in the first straight bottom bar across the axis of column c (editor frame).
    // Returns the diameter of that bar (0 when none crosses it).
    int aggiungi_due_ferri(int c) {
        const TraveRovArmature& t = *w().PaginaArmatura.trave_armatura;
        const double x = t.XA[z(c)];
        for (int j = 1; j <= Armature.NumFerri; ++j) {
            if (rt::trim(Armature.Ferri.TipoFerro(j).str()) != "dir_inf") continue;
            const double a = Armature.Ferri.XVertice(j, 1), b = Armature.Ferri.XVertice(j, Armature.Ferri.NumVertici(j));
            if (std::min(a, b) > x || std::max(a, b) < x) continue;
            Armature.Ferri.NumFerriGruppo(j) += 2;
            AggiornaValori(Armature, t, "dir_inf", j);
            return Armature.Ferri.Diametro(j);
        }
        return 0;
    }
    // The report converted: its text with each run of blanks and tabs made one blank, its pictures
    // counted, its pages as "<nome>-N.png" in DUNOR_SCREENSHOTS_DIR when that is set.
    void converti(const std::string& nome, std::string& testo, int& immagini) {
        ASSERT_EQ(std::system("command -v pdftotext > /dev/null 2>&1"), 0) << "poppler-utils is not installed";
        ASSERT_FALSE(Percorsi.FileRelazione.empty());
        const std::filesystem::path dir = lavori() / "Doc", rtf = dir / Percorsi.FileRelazione;
        ASSERT_TRUE(std::filesystem::exists(rtf)) << rtf;
        const std::filesystem::path pdf = dir / (rtf.stem().string() + ".pdf");
        std::filesystem::remove(pdf);
        const dunor::testing::ConversionePdf conversione = dunor::testing::converti_in_pdf(rtf, dir);
        ASSERT_TRUE(conversione) << conversione.uscita;
        ASSERT_TRUE(std::filesystem::exists(pdf)) << conversione.uscita;
        ASSERT_EQ(Comando("pdftotext -layout '" + pdf.string() + "' -", lavori() / "testo.txt"), 0);
        testo.clear();
        for (char ch : Leggi(lavori() / "testo.txt")) {
            if (ch == '\t') ch = ' ';
            if (ch == ' ' && !testo.empty() && testo.back() == ' ') continue;
            testo += ch;
        }
        ASSERT_EQ(Comando("pdfimages -list '" + pdf.string() + "'", lavori() / "immagini.txt"), 0);
        std::istringstream s(Leggi(lavori() / "immagini.txt"));
        immagini = 0;
        for (std::string l; std::getline(s, l);) {
            std::istringstream campi(l);
            std::string pagina, num, tipo;
            campi >> pagina >> num >> tipo;
            immagini += tipo == "image" ? 1 : 0;
        }
        if (const char* d = std::getenv("DUNOR_SCREENSHOTS_DIR"))
            Comando("pdftoppm -r 80 -png '" + pdf.string() + "' '" + (std::filesystem::path(d) / nome).string() + "'",
                    lavori() / "ppm.txt");
    }

    // The run by `opzione`, a first "Aggiorna Calcoli", two bars added at the column with the
    // largest moment, a second one whose report is read back: the column's steel grows by the
    // two bars' area, and the report holds its five pictures.
    void ricontrolla(platform::OptionButton& opzione, int metodo, const std::string& nome) {
        esegui(opzione);
        ASSERT_EQ(w().risultati().Parametri.MetodoCalcolo, metodo);
        c1 = w().risultati().AppoggioMomentoMax;
        prima = aggiorna();
        ASSERT_TRUE(prima.Riuscito) << prima.Messaggio;
        const int fi = aggiungi_due_ferri(c1);
        ASSERT_GT(fi, 0) << "no bottom bar crosses column " << c1;
        r = aggiorna();
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        ASSERT_TRUE(r.Verifiche.Eseguite);
        EXPECT_NEAR(r.AreaInfAppoggio[z(c1)] - prima.AreaInfAppoggio[z(c1)], Area(2, fi), 1e-4);
        int immagini = 0;
        converti(nome, testo, immagini);
        EXPECT_EQ(immagini, 5);
    }
    int c1 = 0;
    RisultatiTraveRov prima, r;  // the first and the second re-check
    std::string testo;           // the second report's PDF text

    // Block J worked from the typed sizes (cm): V = Σ A·L, the bed as long as the beam plus its
    // two projections and as wide as the widest flange plus two, the projection thick.
    void quantita(const std::string& testo, double P) {
        const DatiTraveRov& d = w().dati();
        double V = 0, lunghezza = 0, larghezza = 0;
        for (int i = 0; i <= d.NumCampate + 1; ++i) {
            const double bw = d.BaseAnima[z(i)], B = d.BaseMaggiore[z(i)], hf = d.AltezzaAla[z(i)], h = d.AltezzaTotale[z(i)];
            const double L = d.LuceCampata[z(i)];
            if (L <= 0) continue;
            V += (bw * (h - hf) + B * hf) * L / 1e6;
            lunghezza += L;
            larghezza = std::max(larghezza, B);
        }
        const double s = d.SporgenzaSottofond;
        const double magrone = (lunghezza + 2 * s) * (larghezza + 2 * s) * s / 1e6;
        ASSERT_GT(P, 0) << "the sheet's pass totals the bars before the report";
        for (const std::string& x : {" [kg] " + F(P, "0"), " [m\xC2\xB3] " + F(V, "0.00"),
                                     "Magrone (sottofondazione) [m\xC2\xB3] " + F(magrone, "0.00"),
                                     // The soil's width of the run, for its equilibrium by hand.
                                     "Larghezza di appoggio sul terreno [m] " + F((larghezza + 2 * s) / 100, "0.00"),
                                     "Percentuale di armatura in peso [%] " + F(100 * P / (2500 * V), "0.00"),
                                     "Incidenza peso armatura sul volume cls [kg/m\xC2\xB3] " + F(P / V, "0.00")})
            EXPECT_NE(testo.find(x), std::string::npos) << x;
    }
};

TEST_F(RelazioneRovFinestra, LimitStateReportShowsTheRecheckOfTheEditedBars) {
    ASSERT_NO_FATAL_FAILURE(ricontrolla(dunor().OpzSL, 1, "relazione_rov_sl"));
    const VerificheTraveRov& v = r.Verifiche;
    // The re-check saw the two bars: more steel at the column, a larger MRd.
    EXPECT_GT(std::fabs(v.MuPositivo), std::fabs(prima.Verifiche.MuPositivo));
    const MaterialiCalcolo& m = r.MaterialiProgetto;
    const std::string P = rt::left(r.Trave.NomeAppoggio[z(c1)], 3);
    const std::string cm2 = " [cm\xC2\xB2] ", tm = " [t\xC2\xB7m] ", t = " [t] ", kgcm2 = " [kg/cm\xC2\xB2] ";
    const auto segno = [](bool ok) { return ok ? " < " : " > "; };
    // The flange bars: one stirrup bar's area per metre at the smaller spacing of the flange span.
    const int cs = static_cast<int>(rt::val(r.PosizioneCedimentoMax));
    ASSERT_GE(cs, 1);
    ASSERT_LE(cs, r.n);
    const double p = std::min(r.PassoStaffeSin[z(cs)], r.PassoStaffeDes[z(cs)]);
    const double fiStaffe = rt::val(r.TestoFiStaffe.substr(rt::left(r.TestoFiStaffe, 1).size()));
    ASSERT_GT(p, 0);
    EXPECT_NEAR(v.AreaFerriAla, Area(1, fiStaffe) * 100 / p, 1e-3);
    std::vector<std::string> attese = {
        "TRAVE ROVESCIA", "Tab. 1 - ", "Tab. 2 - ", "Tab. 3 - ",
        "Armatura necessaria inferiore" + cm2 + F(r.AreaInfAppoggio[z(c1)], "0.0") + " (" + r.FerriInfAppoggio[z(c1)] + ")",
        "Armatura necessaria superiore" + cm2 + F(r.AreaSupCampata[z(r.CampataMomentoNegativo)], "0.0"),
        "Momento resistente ultimo (MRd)" + tm + W00(v.MuNegativo, v.MuNegativo / 1000),
        "Resistenza a taglio del cls non armato (VRd)" + t + W00(v.VRdTaglio, v.VRdTaglio / 1000),
        "Resistenza con armatura a taglio (VRsd)" + t + W00(v.VRsdTaglio, v.VRsdTaglio / 1000),
        "Resistenza a taglio bielle di cls compresse (VRcd)" + t + W00(v.VRcdTaglio, v.VRcdTaglio / 1000),
        "Tensione nel ferro (comb. rara) (\xCF\x83s)" + kgcm2 + F(v.SigSRaraNegativo, "0.0") +
            segno(v.SigSRaraNegativo <= m.SigSLim2) + rt::number_text(m.SigSLim2),
        "Armatura a flessione" + cm2 + F(v.AreaFerriAla, "0.0"),
        "Resistenza con armatura a taglio (VRsd)" + t + W00(v.VRsdAla, v.VRsdAla / 1000),
        "Tensione nel cls (comb. rara) (\xCF\x83" "c)" + kgcm2 + F(v.SigCRaraAla, "0.0"),
    };
    if (r.MomentoMaxPositivo > 0) {
        attese.push_back("Momento massimo positivo (appoggio " + P + ")" + tm + F(r.MomentoMaxPositivo, "0.00"));
        attese.push_back("Momento resistente ultimo (MRd)" + tm + W00(v.MuPositivo, v.MuPositivo / 1000));
    }
    if (r.MomentoMaxAppoggi != 0)
        attese.push_back("Tensione nel ferro (comb. rara) (\xCF\x83s)" + kgcm2 + F(v.SigSRaraPositivo, "0.0"));
    // The stirrups of the line are those the re-check's shear counted, and the design's own
    // stirrups resist the largest shear: its spacing does not pass the one the shear requires.
    ASSERT_GT(v.BracciTaglio, 0);
    attese.push_back("Armatura staffe a " + std::to_string(v.BracciTaglio) + " bracci [cm\xC2\xB2/m] ");
    attese.push_back("(\xC3\xB8" + std::to_string(v.FiStaffeTaglio) + "/" + F(v.PassoTaglio, "0"));
    const RisultatiTraveRov& progetto = w().risultati();
    EXPECT_GE(progetto.Verifiche.VRsdTaglio, 1000 * std::fabs(progetto.TaglioMaxAppoggi));
    // A subscript may come out of the PDF with a blank before it or not, as the font runs.
    const auto senza_spazi = [](std::string s) {
        s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
        return s;
    };
    const std::string compatto = senza_spazi(testo);
    for (const std::string& x : attese)
        EXPECT_NE(compatto.find(senza_spazi(x)), std::string::npos) << x << "\nin:\n" << testo;
    // Nothing of the first re-check is left where the bars changed.
    EXPECT_EQ(testo.find("Armatura necessaria inferiore" + cm2 + F(prima.AreaInfAppoggio[z(c1)], "0.0") + " ("),
              std::string::npos);
    quantita(testo, Armature.PesoTotaleFerri);
}

TEST_F(RelazioneRovFinestra, AllowableStressReportShowsTheRecheckOfTheEditedBars) {
    ASSERT_NO_FATAL_FAILURE(ricontrolla(dunor().OpzTA, 0, "relazione_rov_ta"));
    const VerificheTraveRov& v = r.Verifiche;
    // More tensioned steel at the column: less stress in it.
    EXPECT_LT(v.SigmaFPositivo, prima.Verifiche.SigmaFPositivo);
    const std::string P = rt::left(r.Trave.NomeAppoggio[z(c1)], 3), kgcm2 = " [kg/cm\xC2\xB2] ";
    const std::string T = rt::left(r.Trave.NomeAppoggio[z(r.AppoggioTaglioMax)], 3);
    const std::string L = "(campata " + std::to_string(static_cast<int>(rt::val(r.PosizioneCedimentoMax))) + ")";
    for (const std::string& x : {
             std::string("(Metodo di calcolo e verifica: Tensioni Ammissibili)"), std::string("Tab. 9 - "),
             "Tensione massima nel cls (appoggio " + P + ")" + kgcm2 + F(v.SigmaCPositivo, "0.0"),
             "Tensione massima nel ferro (appoggio " + P + ")" + kgcm2 + F(v.SigmaFPositivo, "0.0"),
             "Tensione massima tangenziale (appoggio " + T + ")" + kgcm2 + F(v.TauTaglio, "0.00"),
             "Tensione massima nel ferro " + L + kgcm2 + F(v.SigmaFAla, "0.0"),
             "Tensione massima nel terreno " + L + kgcm2 + F(r.PressioneMax, "0.00"),
         })
        EXPECT_NE(testo.find(x), std::string::npos) << x << "\nin:\n" << testo;
    EXPECT_EQ(testo.find("Tensione massima nel ferro (appoggio " + P + ")" + kgcm2 +
                         F(prima.Verifiche.SigmaFPositivo, "0.0")),
              std::string::npos);
    quantita(testo, Armature.PesoTotaleFerri);
}

}  // namespace
}  // namespace dunor::testing
