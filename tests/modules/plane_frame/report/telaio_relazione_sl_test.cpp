// The frame's limit-state report: the numbered tables and the chapters by the load switches, the
// standard by the steel, the beam chapter against independent methods (a fibre integration of
// the parabola-rectangle block for MRd and x/d, the shear resistances by NTC 2018 4.1.2.3.5 by
// hand, the service stresses by the cracked rectangle's closed form), the two shear resistances
// under their own names, the column chapter with the segment nearest its resistance and its
// resistances by a fibre integration, the bill without concrete, and the report that cannot be
// saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "common/bar_areas/stringhe_ferri.h"
#include "modules/plane_frame/analysis/telaio_analisi.h"
#include "modules/plane_frame/report/telaio_relazione_sl.h"
#include "platform/ui/ui.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "tests/modules/plane_frame/analysis/telaio_prova.h"
#include "tests/support/pdf_prova.h"

namespace dunor {
namespace {

using prova_telaio::Materiali;
using prova_telaio::Opzioni;
using prova_telaio::Telaio;

struct Finestra : platform::Form {
    Finestra() : platform::Form("TelPia") { RTBox.Move(0, 0, 11400, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

bool ha(const std::string& t, const std::string& x) { return t.find(x) != std::string::npos; }

DatiTelaio TrePianiSL(bool nodi = true, bool forze = true) {
    DatiTelaio d = Telaio({500, 450}, {320, 300, 300});
    d.MetodoCalcolo = 1;
    d.CarichiNodali = nodi ? 1 : 0;
    d.CarichiOrizzontali = forze ? 1 : 0;
    for (int i = 1; i <= 3; ++i) {
        d.ForzaOrizzontale[i] = 1500.0 * i;
        d.CodiceForzaOrizz[i] = 1;
        d.MomentoNodo[i][3] = 800;
        d.CodiceMomentoNodo[i][3] = 1;
        for (int j = 1; j <= 2; ++j) d.CaricoVarTrave[i][j] = 600, d.CodiceCaricoTrave[i][j] = 2;
    }
    FormaCaricoTotale(d);
    return d;
}

class RelazioneSL : public ::testing::Test {
protected:
    void SetUp() override {
        separatore = rt::decimal_separator();
        rt::set_decimal_separator(',');
        c.UMForza = "[kg";
        c.PercorsoLavori = "C:\\Dunor\\LavoriTelaioSL";
        c.NomeFile = "Telaio2.tlp";
        c.NomeFileBase = "Telaio2";
        c.TitoloModulo = "Telaio Piano";
        c.TestoAcciaio = "B450C";
        m.ClasseCls = "C25/30";
        m.WLim1 = 0.4;
        m.WLim2 = 0.3;
        lavori = rt::map_path(c.PercorsoLavori);
        std::filesystem::remove_all(lavori);
        std::filesystem::create_directories(lavori / "Doc");
        std::filesystem::create_directories(lavori / "Img");
    }
    void TearDown() override {
        rt::set_decimal_separator(separatore);
        std::filesystem::remove_all(lavori);
    }
    RelazioneSLTelaio Scrivi(const DatiTelaio& dd) {
        d = dd;
        r = AnalizzaTelaio(d, m, Opzioni());
        EXPECT_TRUE(r.Riuscito) << r.Messaggio;
        return Riscrivi();
    }
    RelazioneSLTelaio Riscrivi() {
        computo = ComputoFerriTelaio(r, ParametriComputoTelaio{});
        c.Risultati = &r;
        c.Dati = &d;
        c.Computo = &computo;
        c.MaterialiRun = m;
        return CreaFileRTF_SL_Telaio(w.RTBox, c);
    }
    char separatore = '.';
    Finestra w;
    ContestoRelazioneTelaio c;
    MaterialiCalcolo m = Materiali();
    DatiTelaio d;
    RisultatiTelaio r;
    ComputoTelaio computo;
    std::filesystem::path lavori;
};

std::vector<std::string> Titoli(const RelazioneSLTelaio& x) {
    std::vector<std::string> t;
    for (const auto& s : x.Tabelle) t.push_back(s.Didascalia);
    return t;
}

TEST_F(RelazioneSL, CapitoliETabelleNellOrdine) {
    RelazioneSLTelaio x = Scrivi(TrePianiSL());
    ASSERT_TRUE(x.Esito.Salvata) << (x.Esito.Messaggi.empty() ? "" : x.Esito.Messaggi[0]);
    EXPECT_TRUE(x.Schema);
    EXPECT_TRUE(std::filesystem::exists(lavori / "Img" / "Telaio2_Schema.png"));
    EXPECT_TRUE(x.Esito.ImmaginiMancanti.empty());
    std::vector<std::string> t = Titoli(x);
    ASSERT_GE(t.size(), 9u);
    EXPECT_EQ(t[3], "Tab. 4 - Carichi verticali distribuiti");
    EXPECT_EQ(t[4], "Tab. 5 - Momenti concentrati nei nodi");
    EXPECT_EQ(t[5], "Tab. 6 - Forze orizzontali sui traversi");
    EXPECT_EQ(t[6], "Tab. 7 - Spostamento degli impalcati");
    EXPECT_EQ(t.back(), "Tab. 16 - Armatura nei pilastri");
    std::string s = w.RTBox.Text();
    EXPECT_TRUE(ha(s, "Elaborazioni eseguite secondo le norme italiane (D.M. 17/01/2018)\r\n"));
    EXPECT_TRUE(ha(s, "Schema Telaio"));
    // Characteristic as entered beside the design loads of the run: 2000 and 1.3 × 2000.
    const TableCells& v = x.Tabelle[3].Celle;
    EXPECT_EQ(v(3, 4), "{\\f1 2000}10");
    EXPECT_EQ(v(5, 4), "{\\f1 2600}10");
    EXPECT_EQ(v(6, 4), "{\\f1 900}11");
    // Without node moments and storey forces: only the vertical loads, then the legend; without
    // vertical loads either, the legend right after the column geometry.
    x = Scrivi(TrePianiSL(false, false));
    t = Titoli(x);
    EXPECT_EQ(t[3], "Tab. 4 - Carichi verticali distribuiti");
    EXPECT_EQ(t[4], "Tab. 5 - Spostamento degli impalcati");
    // (The run always takes the beam loads: the record of one that did not.)
    r.Telaio.CarichiVerticali = 0;
    x = Riscrivi();
    s = w.RTBox.Text();
    EXPECT_LT(s.find("GEOMETRIA DEI PILASTRI"), s.find(": valori caratteristici"));
    EXPECT_FALSE(ha(s, "CARICHI VERTICALI"));
    // A steel other than Fyk 4500: the earlier standard.
    EXPECT_EQ(NormaTelaio(4500), "(D.M. 17/01/2018)");
    EXPECT_EQ(NormaTelaio(4400), "(D.M. 14/9/2005)");
    EXPECT_EQ(NormaTelaio(4500.5), "(D.M. 14/9/2005)");
}

TEST_F(RelazioneSL, UnitaSIEIntestazione) {
    c.SistemaUniMis = "SI";
    c.UMForza = "[daN";
    c.NomeFile = "a.b.tlp";
    c.NomeFileBase = "a.b";
    const RelazioneSLTelaio x = Scrivi(TrePianiSL());
    EXPECT_EQ(x.Esito.FileRelazione, "a.b.rtf");
    const std::string s = w.RTBox.Text();
    EXPECT_TRUE(ha(s, "[daN/cm\xC2\xB2] "));
    EXPECT_TRUE(ha(s, "[daN\xC2\xB7m] "));
    EXPECT_TRUE(ha(x.Tabelle[3].Celle(3, 2), "[daN/m]"));
    // The integral fck prints whole (0.83 × 300 = 249), fcd with one decimal.
    EXPECT_TRUE(ha(s, "\t[daN/cm\xC2\xB2] 249\r\n"));
    EXPECT_TRUE(ha(s, "\t[daN/cm\xC2\xB2] " + rt::format_number(m.Fcd, "0.0") + "\r\n"));
}

// The concrete's parabola-rectangle law (EC2 3.1.7: σ = fcd [1 − (1 − ε/εc2)²] up to εc2, fcd to
// εcu, nothing in tension) and the elastic-perfectly plastic steel, compression positive.
double SigmaParabolaRettangolo(double e, const MaterialiCalcolo& m) {
    if (e <= 0) return 0.0;
    if (e < m.EpsC2) return m.Fcd * (1 - (1 - e / m.EpsC2) * (1 - e / m.EpsC2));
    return m.Fcd;
}
double SigmaAcciaio(double e, const MaterialiCalcolo& m) { return std::clamp(m.EAcciaio * e, -m.Fyd, m.Fyd); }

// The ultimate moment of a rectangle with two layers in pure bending, by a fibre integration of
// the parabola-rectangle block (EC2 3.1.7: σ = fcd [1 − (1 − ε/εc2)²] up to εc2, fcd to εcu) and
// an elastic-perfectly plastic steel, the neutral axis found by bisection. Returns x and MRd.
std::pair<double, double> FibreMRd(double b, double h, double As, double As1, double c, const MaterialiCalcolo& m) {
    const double d = h - c;
    const auto sigma_c = [&](double e) { return SigmaParabolaRettangolo(e, m); };
    const auto sigma_s = [&](double e) { return SigmaAcciaio(e, m); };
    const auto forze = [&](double x, double& Mx) {
        double et = m.EpsCu;
        if (m.EpsCu * (d - x) / x > m.EpsUd) et = m.EpsUd * x / (d - x);
        const auto eps = [&](double y) { return et * (x - y) / x; };  // y from the top
        double N = 0;
        Mx = 0;
        const int n = 4000;
        for (int k = 0; k < n; ++k) {
            const double y = (k + 0.5) * x / n, f = sigma_c(eps(y)) * b * x / n;
            N += f;
            Mx += f * (h / 2 - y);
        }
        const double fs1 = sigma_s(eps(c)) * As1, fs = sigma_s(eps(d)) * As;
        N += fs1 + fs;
        Mx += fs1 * (h / 2 - c) + fs * (h / 2 - d);
        return N;
    };
    double a = 1e-3, z = d, Mx = 0;
    for (int i = 0; i < 200; ++i) {
        const double x = (a + z) / 2;
        (forze(x, Mx) > 0 ? z : a) = x;
    }
    forze((a + z) / 2, Mx);
    return {(a + z) / 2, Mx / 100};
}

TEST_F(RelazioneSL, TraviControMetodiIndipendenti) {
    const RelazioneSLTelaio x = Scrivi(TrePianiSL());
    const ProgettoTelaio& p = r.Progetto;
    // Midspan bending of the beam of the largest span moment.
    const SezioneTraveTelaio s = SezioneCampata(r, p.PosMomentoCampataMax);
    ASSERT_TRUE(s.Valida);
    const RisultatoTrave& t = r.RisultatiTrave[s.Piano][s.Campata];
    const auto [xf, Mf] = FibreMRd(t.Base, t.Altezza, t.AreaInf[3], t.AreaSup[3], m.Copriferro, m);
    EXPECT_NEAR(t.MomentoUltimo[3], Mf, 0.02 * Mf);
    EXPECT_NEAR(t.AsseNeutroSLU[3], xf, 0.05 * xf + 0.2);
    const std::string testo = w.RTBox.Text();
    EXPECT_TRUE(ha(testo, "Momento massimo positivo " + s.Luogo + "\t[kg\xC2\xB7m] " + rt::format_number(t.MomentoCampata, "0.0")));
    // Shear at the end of the largest shear: NTC 2018 4.1.2.3.5 with vertical stirrups and cot θ = 1.
    const SezioneTraveTelaio q = SezioneEstremo(r, p.PosTaglioMax);
    ASSERT_TRUE(q.Valida);
    const RisultatoTrave& u = r.RisultatiTrave[q.Piano][q.Campata];
    const int k = q.Elemento;
    const double dd = u.Altezza - m.Copriferro;
    const double Asw = 2 * AreaFerro(p.DiametroStaffe);
    const double VRsd = 0.9 * dd * Asw / u.PassoStaffe[k] * m.Fyd;
    const double VRcd = 0.9 * dd * u.Base * 0.5 * m.Fcd * 0.5;
    EXPECT_NEAR(u.VRsd[k], VRsd, 0.005 * VRsd);
    EXPECT_NEAR(u.VRcd[k], VRcd, 0.005 * VRcd);
    // Each under its own name: the stirrups' VRsd, the strut's VRcd.
    const std::string vs = "Resistenza con armatura a taglio (V", vc = "Resistenza a taglio bielle di cls compresse (V";
    const auto valore = [&](const std::string& et, const char* ped) {
        const auto i = testo.find(et + ped + ")\t");
        EXPECT_NE(i, std::string::npos) << et;
        const auto a = testo.find("] ", i) + 2;
        return testo.substr(a, testo.find("\r\n", a) - a);
    };
    EXPECT_EQ(valore(vs, "Rsd"), relazione::ScrittoreRelazione::W(u.VRsd[k]));
    EXPECT_EQ(valore(vc, "Rcd"), relazione::ScrittoreRelazione::W(u.VRcd[k]));
    // The service lines: the rare moment and the deflection times their ratios.
    EXPECT_TRUE(ha(testo, "Abbassamento max per comb. rara\t[mm] " + rt::format_number(p.FrecciaMax * r.CoeffRara, "0.0")));
    EXPECT_TRUE(ha(testo, "Momento massimo positivo per comb. rara\t[kg\xC2\xB7m] " +
                              rt::format_number(t.MomentoCampata * r.CoeffRara, "0.0")));
    // No check of a good frame fails.
    for (const auto& v : x.Travi) EXPECT_FALSE(v.Fallita) << v.Etichetta;
}

// The elastic stresses of the cracked rectangle (concrete in tension neglected, steel n times the
// concrete, both layers): the neutral axis from b x²/2 + n As1 (x − c) = n As (d − x), then
// I = b x³/3 + n As (d − x)² + n As1 (x − c)², σc = M x / I, σs = n M (d − x) / I. M in kg·m,
// As the bars on the stretched side; returns σc and σs in kg/cm².
std::pair<double, double> TensioniRettangoloFessurato(double b, double h, double As, double As1, double c, double n, double M) {
    const double d = h - c;
    const double nA = n * (As + As1), nS = n * (As * d + As1 * c);
    const double x = (-nA + std::sqrt(nA * nA + 2 * b * nS)) / b;
    const double I = b * x * x * x / 3 + n * As * (d - x) * (d - x) + n * As1 * (x - c) * (x - c);
    const double Mc = std::abs(M) * 100;
    return {Mc * x / I, n * Mc * (d - x) / I};
}

// The number printed after the unit of the next line that starts with `etichetta` past `da`.
double ValoreStampato(const std::string& testo, std::size_t da, const std::string& etichetta) {
    const auto i = testo.find(etichetta, da);
    if (i == std::string::npos) return std::nan("");
    const auto a = testo.find("] ", i) + 2;
    std::string v = testo.substr(a, testo.find_first_of(" \r\n", a) - a);
    std::replace(v.begin(), v.end(), ',', '.');
    return std::stod(v);
}

TEST_F(RelazioneSL, TensioniDiEsercizioDelRettangoloFessurato) {
    Scrivi(TrePianiSL());
    const std::string testo = w.RTBox.Text();
    const ProgettoTelaio& p = r.Progetto;
    // The midspan stretches the bottom bars, the node section the top ones.
    for (const SezioneTraveTelaio& s : {SezioneCampata(r, p.PosMomentoCampataMax), SezioneEstremo(r, p.PosMomentoNodoMax)}) {
        ASSERT_TRUE(s.Valida);
        const RisultatoTrave& t = r.RisultatiTrave[s.Piano][s.Campata];
        const int k = s.Elemento;
        const double M = k == 1 ? t.MomentoSin : k == 2 ? t.MomentoDes : t.MomentoCampata;
        ASSERT_NE(M, 0);
        const double As = M > 0 ? t.AreaInf[k] : t.AreaSup[k], As1 = M > 0 ? t.AreaSup[k] : t.AreaInf[k];
        const auto [cR, sR] = TensioniRettangoloFessurato(t.Base, t.Altezza, As, As1, m.Copriferro, m.CoeffOmog, M * r.CoeffRara);
        const auto [cQ, sQ] = TensioniRettangoloFessurato(t.Base, t.Altezza, As, As1, m.Copriferro, m.CoeffOmog, M * r.CoeffQP);
        const auto da = testo.find(" Verifica SLE " + s.Luogo + " - Stato limite di limitazione delle tensioni");
        ASSERT_NE(da, std::string::npos) << s.Luogo;
        // Printed with one decimal: within half a unit of the last digit and 0.5 %.
        const struct {
            const char* etichetta;
            double atteso;
        } casi[] = {{"Tensione nel cls per comb. rara (", cR},
                    {"Tensione nel ferro per comb. rara (", sR},
                    {"Tensione nel cls per comb. quasi perm. (", cQ},
                    {"Tensione nel ferro per comb. quasi perm. (", sQ}};
        for (const auto& caso : casi) {
            EXPECT_NEAR(ValoreStampato(testo, da, caso.etichetta), caso.atteso, 0.05 + 0.005 * caso.atteso)
                << s.Luogo << ": " << caso.etichetta;
        }
        EXPECT_GT(cR, cQ);
    }
}

TEST_F(RelazioneSL, TaglioCheNonPassaSegnatoEContato) {
    Scrivi(TrePianiSL());
    const SezioneTraveTelaio q = SezioneEstremo(r, r.Progetto.PosTaglioMax);
    RisultatoTrave& u = r.RisultatiTrave[q.Piano][q.Campata];
    // Stirrups below the shear, the strut above it: VRsd fails alone (and VRd with it).
    const double W = std::abs(q.Elemento == 1 ? u.TaglioSin : u.TaglioDes);
    u.VRsd[q.Elemento] = 0.5 * W;
    u.VRcd[q.Elemento] = 3 * W;
    u.VRd[q.Elemento] = 0.2 * W;
    const RelazioneSLTelaio x = Riscrivi();
    int fallite = 0;
    for (const auto& v : x.Travi) {
        if (v.Etichetta == "VRsd" || v.Etichetta == "VRd") {
            EXPECT_TRUE(v.Fallita) << v.Etichetta;
        }
        if (v.Etichetta == "VRcd") {
            EXPECT_FALSE(v.Fallita);
        }
        fallite += v.Fallita;
    }
    EXPECT_EQ(fallite, 2);
    EXPECT_GE(x.Esito.Fallimenti, 2);
    EXPECT_EQ(std::count(x.Esito.Messaggi.begin(), x.Esito.Messaggi.end(), "Una o pi\xC3\xB9 verifiche non sono soddisfatte!"), 1);
    EXPECT_EQ(FerriPiegatiInDue("4\xC3\xB8" "12"), "(2+2\xC3\xB8" "12)");
    EXPECT_EQ(FerriPiegatiInDue(""), "");
}

// The resisting pair of a symmetric column section on the ray of its load (N compression
// positive in kg, M in kg·m), by a fibre integration of the parabola-rectangle block (EC2 3.1.7)
// with an elastic-perfectly plastic steel: the strain profile turns about the concrete's εcu (or
// the steel's εud) while the neutral axis lies in the section, about εc2 at (1 − εc2/εcu) h once
// it leaves it (EC2 6.1 fig. 6.1). The depth is found by bisection on the pair's angle, which falls
// from pure tension to pure compression as the axis goes down. Returns NRd [kg] and MRd [kg·m];
// at a fixed N (`al_raggio` false) the depth matches N instead and MRd is the moment there.
std::pair<double, double> FibreColonna(double b, double h, double Ap, double c, double N, double M, const MaterialiCalcolo& m,
                                       bool al_raggio = true) {
    const double d = h - c, As = Ap / 2;
    const auto sigma_c = [&](double e) { return SigmaParabolaRettangolo(e, m); };
    const auto sigma_s = [&](double e) { return SigmaAcciaio(e, m); };
    const auto coppia = [&](double x) {
        std::function<double(double)> eps;
        if (x <= h) {
            double et = m.EpsCu;
            if (m.EpsCu * (d - x) / x > m.EpsUd) et = m.EpsUd * x / (d - x);
            eps = [=](double y) { return et * (x - y) / x; };
        } else {
            const double yc = (1 - m.EpsC2 / m.EpsCu) * h;
            eps = [=, &m](double y) { return m.EpsC2 * (x - y) / (x - yc); };
        }
        double Nx = 0, Mx = 0;
        const int n = 4000;
        for (int k = 0; k < n; ++k) {
            const double y = (k + 0.5) * h / n, f = sigma_c(eps(y)) * b * h / n;
            Nx += f;
            Mx += f * (h / 2 - y);
        }
        const double f1 = sigma_s(eps(c)) * As, f2 = sigma_s(eps(d)) * As;
        Nx += f1 + f2;
        Mx += f1 * (h / 2 - c) + f2 * (h / 2 - d);
        return std::pair<double, double>{Nx, Mx};
    };
    const double bersaglio = std::atan2(std::abs(M) * 100, N);
    double a = 1e-4, z = 100 * h;
    for (int i = 0; i < 200; ++i) {
        const double x = (a + z) / 2;
        const auto [Nx, Mx] = coppia(x);
        const bool oltre = al_raggio ? std::atan2(Mx, Nx) < bersaglio : Nx > N;
        (oltre ? z : a) = x;
    }
    const auto [Nr, Mr] = coppia((a + z) / 2);
    return {Nr, Mr / 100};
}

// Every printed column segment: its NRd and MRd against the fibre pair on the load's ray, and
// its verdict against the fibre moment at the printed N.
void PilastriControFibre(const RelazioneSLTelaio& x, const RisultatiTelaio& r, const MaterialiCalcolo& m, const std::string& testo) {
    ASSERT_FALSE(x.Pilastri.Segmenti.empty());
    for (const SegmentoPilastroTelaio& s : x.Pilastri.Segmenti) {
        const RisultatoRitto& rr = r.RisultatiRitto[s.Piano][s.Ritto];
        const int e = s.Estremo;
        const double b = 100 * r.Telaio.BaseRitto[s.Piano][s.Ritto], h = 100 * r.Telaio.AltezzaRitto[s.Piano][s.Ritto];
        const double M = e == 1 ? rr.MomentoTesta : rr.MomentoPiede;
        const std::string luogo = "(ritto " + std::to_string(s.Ritto) + ", piano " + std::to_string(s.Piano) + ")";
        const auto da = testo.find(" Verifica SLU " + luogo + (e == 1 ? " - testa" : " - piede"));
        ASSERT_NE(da, std::string::npos) << luogo;
        const auto [NRd, MRd] = FibreColonna(b, h, rr.AreaFerri, m.Copriferro, rr.SforzoNormale, M, m);
        EXPECT_NEAR(ValoreStampato(testo, da, "Sforzo normale resistente ultimo (N"), NRd, 0.02 * std::abs(NRd) + 1) << luogo;
        EXPECT_NEAR(std::abs(ValoreStampato(testo, da, "Momento resistente ultimo (M")), MRd, 0.02 * MRd + 1) << luogo;
        // At the printed N: the moment the section takes there decides as the ray does.
        const double MN = FibreColonna(b, h, rr.AreaFerri, m.Copriferro, rr.SforzoNormale, M, m, false).second;
        if (std::abs(std::abs(M) - MN) > 0.02 * MN) {
            EXPECT_EQ(std::abs(M) <= MN, rr.Verificato) << luogo;
        }
        bool fallita = false;
        for (const auto& v : x.Pilastri.Verifiche)
            if (v.Etichetta == "MRd" || v.Etichetta == "NRd") fallita = fallita || v.Fallita;
        if (std::abs(M) > 1.02 * MN) {
            EXPECT_TRUE(fallita) << luogo;
        }
    }
}

TEST_F(RelazioneSL, PilastriControLaSezioneAFibre) {
    RelazioneSLTelaio x = Scrivi(TrePianiSL());
    PilastriControFibre(x, r, m, w.RTBox.Text());
    // The portal under a storey force: the columns' ends far from pure compression.
    DatiTelaio dd = Telaio({500}, {350});
    dd.MetodoCalcolo = 1;
    dd.CarichiOrizzontali = 1;
    dd.ForzaOrizzontale[1] = 6000;
    dd.CodiceForzaOrizz[1] = 1;
    x = Scrivi(dd);
    PilastriControFibre(x, r, m, w.RTBox.Text());
}

TEST_F(RelazioneSL, PilastroPiuVicinoAllaResistenza) {
    // A portal whose left column's foot is the one nearest its resistance under a storey force,
    // while the largest axial force stands in another column.
    DatiTelaio dd = Telaio({500}, {350});
    dd.MetodoCalcolo = 1;
    dd.CarichiOrizzontali = 1;
    dd.ForzaOrizzontale[1] = 6000;
    dd.CodiceForzaOrizz[1] = 1;
    Scrivi(dd);
    const SegmentoPilastroTelaio a = SegmentoSforzoMassimo(r), b = SegmentoPiuSollecitato(r);
    ASSERT_TRUE(a.Valido && b.Valido);
    // The search by hand: the largest |M| / MRd of every designed end.
    double massimo = 0;
    for (int p = 1; p <= 2; ++p)
        for (int e = 1; e <= 2; ++e) {
            const RisultatoRitto& rr = r.RisultatiRitto[1][p];
            massimo = std::max(massimo, std::abs(e == 1 ? rr.MomentoTesta : rr.MomentoPiede) / std::abs(rr.MomentoUltimo[e]));
        }
    const RisultatoRitto& rb = r.RisultatiRitto[b.Piano][b.Ritto];
    EXPECT_NEAR(std::abs(b.Estremo == 1 ? rb.MomentoTesta : rb.MomentoPiede) / std::abs(rb.MomentoUltimo[b.Estremo]), massimo, 1e-12);
    // Make that end fail as the design would find it: the chapter prints it and counts it.
    r.RisultatiRitto[b.Piano][b.Ritto].MomentoUltimo[b.Estremo] *= 0.5;
    r.RisultatiRitto[b.Piano][b.Ritto].Verificato = false;
    const RelazioneSLTelaio x = Riscrivi();
    bool stampato = false;
    for (const auto& s : x.Pilastri.Segmenti) stampato = stampato || (s.Ritto == b.Ritto && s.Piano == b.Piano);
    EXPECT_TRUE(stampato);
    int fallite = 0;
    for (const auto& v : x.Pilastri.Verifiche) fallite += v.Fallita;
    EXPECT_GE(fallite, 1);
    EXPECT_EQ(x.Pilastri.AltriFalliti, 0);
    const std::string s = w.RTBox.Text();
    EXPECT_TRUE(ha(s, " Verifica SLU (ritto " + std::to_string(b.Ritto) + ", piano 1) - " + (b.Estremo == 1 ? "testa" : "piede")));
}

TEST_F(RelazioneSL, SenzaCalcestruzzoENonSalvata) {
    Scrivi(TrePianiSL());
    // The beams of storey 2 without section: the volume without them, still a report.
    for (int j = 1; j <= 2; ++j) r.Telaio.BaseTrave[2][j] = r.Telaio.AltezzaTrave[2][j] = 0;
    RelazioneSLTelaio x = Riscrivi();
    EXPECT_TRUE(x.Esito.Salvata);
    EXPECT_GT(x.Computo.Volume, 0);
    // No concrete at all: "—" for both ratios, no division by zero.
    for (auto* a : {&r.Telaio.BaseTrave, &r.Telaio.BaseRitto})
        for (auto& riga : *a) std::fill(riga.begin(), riga.end(), 0.0);
    x = Riscrivi();
    EXPECT_TRUE(x.Esito.Salvata);
    EXPECT_EQ(x.Computo.Volume, 0);
    const std::string s = w.RTBox.Text();
    EXPECT_TRUE(ha(s, "Percentuale di armatura in peso\t[%] \xE2\x80\x94\r\n"));
    EXPECT_TRUE(ha(s, "Incidenza peso armatura sul volume cls\t[kg/m\xC2\xB3] \xE2\x80\x94\r\n"));
    // "\Doc" that cannot be written.
    std::filesystem::remove_all(lavori / "Doc");
    { std::ofstream(lavori / "Doc") << "x"; }
    x = Riscrivi();
    EXPECT_FALSE(x.Esito.Salvata);
    ASSERT_FALSE(x.Esito.Messaggi.empty());
    EXPECT_EQ(x.Esito.Messaggi[0].rfind("Relazione non salvata: ", 0), 0u);
}

TEST_F(RelazioneSL, CasiLimiteDelCapitoloTravi) {
    Scrivi(TrePianiSL());
    // A node section without moment: its bending and service checks are left out, the span's,
    // the shear and the deflection stay.
    const SezioneTraveTelaio n = SezioneEstremo(r, r.Progetto.PosMomentoNodoMax);
    RisultatoTrave& t = r.RisultatiTrave[n.Piano][n.Campata];
    (n.Elemento == 1 ? t.MomentoSin : t.MomentoDes) = 0;
    // A cracked midspan with no crack width: no width line.
    const SezioneTraveTelaio c = SezioneCampata(r, r.Progetto.PosMomentoCampataMax);
    RisultatoTrave& m3 = r.RisultatiTrave[c.Piano][c.Campata];
    m3.MomentoFessurazione[3] = m3.MomentoFessurazioneFreq[3] = 0;
    m3.AperturaQP[3] = m3.AperturaFreq[3] = 0;
    Riscrivi();
    const std::string s = w.RTBox.Text();
    EXPECT_FALSE(ha(s, "Momento massimo negativo (piano"));
    EXPECT_FALSE(ha(s, " Verifica SLE " + n.Luogo));
    EXPECT_TRUE(ha(s, "Momento massimo positivo " + c.Luogo));
    EXPECT_TRUE(ha(s, "Taglio massimo (piano"));
    EXPECT_TRUE(ha(s, "Abbassamento max per comb. rara"));
    EXPECT_FALSE(ha(s, "Ampiezza delle fessure per comb. quasi perm."));
    EXPECT_FALSE(ha(s, "Ampiezza delle fessure per comb. freq."));
    // A right end's shear prints with its sign, checked by its size.
    EXPECT_EQ(FerriPiegatiInDue("3\xC3\xB8" "14"), "(2+1\xC3\xB8" "14)");
}

// The central column of a symmetric frame under its vertical loads: a force all but centred,
// whose neutral axis the check finds kilometres below the section (it printed "Asse neutro
// [cm] 13524002,0"). The row says the section is wholly compressed; an eccentric column's row
// keeps its depth.
TEST_F(RelazioneSL, PilastroCentratoSezioneTuttaCompressa) {
    DatiTelaio dd = Telaio({500, 500}, {350, 300});
    dd.MetodoCalcolo = 1;
    Scrivi(dd);
    std::vector<std::string> righe;
    {
        std::istringstream in(w.RTBox.Text());
        for (std::string l; std::getline(in, l);) righe.push_back(l.substr(0, l.find_last_not_of('\r') + 1));
    }
    // The "Asse neutro" row after a segment's heading.
    auto asse_neutro = [&](const SegmentoPilastroTelaio& g) {
        const std::string titolo = " Verifica SLU (ritto " + std::to_string(g.Ritto) + ", piano " + std::to_string(g.Piano) + ")" +
                                   (g.Estremo == 1 ? " - testa" : " - piede");
        auto it = std::find(righe.begin(), righe.end(), titolo);
        EXPECT_NE(it, righe.end()) << titolo;
        it = std::find_if(it, righe.end(), [](const std::string& l) { return l.rfind("Asse neutro", 0) == 0; });
        return it == righe.end() ? std::string() : *it;
    };
    const SegmentoPilastroTelaio a = SegmentoSforzoMassimo(r), b = SegmentoPiuSollecitato(r);
    ASSERT_TRUE(a.Valido && b.Valido);
    ASSERT_EQ(a.Ritto, 2);
    const RisultatoRitto& ra = r.RisultatiRitto[a.Piano][a.Ritto];
    ASSERT_TRUE(ra.Verificato);
    EXPECT_GE(ra.AsseNeutro[a.Estremo], 40);
    EXPECT_EQ(asse_neutro(a), "Asse neutro\tSezione tutta compressa");
    ASSERT_NE(b.Ritto, 2);
    const double xb = r.RisultatiRitto[b.Piano][b.Ritto].AsseNeutro[b.Estremo];
    ASSERT_GT(xb, 0);
    ASSERT_LT(xb, 40);
    EXPECT_EQ(asse_neutro(b), "Asse neutro\t[cm] " + rt::format_number(xb, "0.0"));
}

TEST_F(RelazioneSL, PilastroAMomentiUgualiLaTesta) {
    Scrivi(TrePianiSL());
    const PosizioneTelaio p = LeggiPosizioneTelaio(r.Progetto.PosSforzoNormaleMax);
    RisultatoRitto& rr = r.RisultatiRitto[p.Piano][p.Primo];
    rr.MomentoPiede = -rr.MomentoTesta;
    EXPECT_EQ(SegmentoSforzoMassimo(r).Estremo, 1);
    rr.MomentoPiede = 2 * rr.MomentoTesta + 1;
    EXPECT_EQ(SegmentoSforzoMassimo(r).Estremo, 2);
}

TEST_F(RelazioneSL, LettaDaLibreOffice) {
    const RelazioneSLTelaio x = Scrivi(TrePianiSL());
    ASSERT_TRUE(x.Esito.Salvata);
    const auto doc = lavori / "Doc";
    const dunor::testing::ConversionePdf pdf = dunor::testing::converti_in_pdf(doc / "Telaio2.rtf", doc);
    ASSERT_TRUE(pdf) << pdf.uscita;
    const std::string testo_file = (doc / "testo.txt").string();
    ASSERT_EQ(std::system(("pdftotext -layout '" + pdf.pdf.string() + "' '" + testo_file + "'").c_str()), 0);
    std::ifstream f(testo_file);
    std::stringstream ss;
    ss << f.rdbuf();
    const std::string t = ss.str();
    for (const char* s : {"RELAZIONE DI CALCOLO", "(D.M. 17/01/2018)", "Schema Telaio", "Tab. 4 - Carichi verticali distribuiti",
                          "VERIFICA SEZIONI MAGGIORMENTE SOLLECITATE NELLE TRAVI", "Resistenza con armatura a taglio",
                          "SEZIONI MAGGIORMENTE SOLLECITATE NEI PILASTRI", "Tab. 16 - Armatura nei pilastri",
                          "COMPUTO MATERIALI"})
        EXPECT_TRUE(ha(t, s)) << s;
    // The sketch is a picture of the document.
    const std::string lista = (doc / "immagini.txt").string();
    ASSERT_EQ(std::system(("pdfimages -list '" + pdf.pdf.string() + "' > '" + lista + "'").c_str()), 0);
    std::ifstream li(lista);
    std::stringstream sl;
    sl << li.rdbuf();
    EXPECT_TRUE(ha(sl.str(), " image ")) << sl.str();
    if (const char* d = std::getenv("DUNOR_SCREENSHOTS_DIR")) {
        EXPECT_EQ(std::system(("pdftoppm -r 60 -png '" + pdf.pdf.string() + "' '" + (std::filesystem::path(d) / "telaio-relazione-sl-pdf").string() + "'").c_str()), 0);
    }
}

}  // namespace
}  // namespace dunor
