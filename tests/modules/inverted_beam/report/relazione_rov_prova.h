#pragma once
// An inverted beam's results as the re-check hands them to the report, filled by hand: two spans
// of 5 m (a left cantilever of 1 m on request), an inverted T 40/140 × 30/80, three columns
// P01, P02, P03; the report set at NumSezCampata sections with values that name their place
// (moment = 10 × span + section …), checks that pass, the bar tables, the stirrup texts, the
// five pictures in "\Img" and the report box of a window.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "modules/inverted_beam/report/trave_rov_relazione.h"
#include "platform/image.h"
#include "platform/ui/ui.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "runtime/text.h"

namespace dunor::test {

struct FinestraRelazioneRov : platform::Form {
    FinestraRelazioneRov() : platform::Form("TraveRov") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

inline std::size_t z(int i) { return static_cast<std::size_t>(i); }
inline const std::string kFi = "\xC3\xB8";

class RelazioneRov : public ::testing::Test {
protected:
    void SetUp() override {
        rt::set_decimal_separator(',');
        c.UMForza = "[kg";
        c.SistemaUniMis = "ST";
        c.TitoloModulo = "TRAVE ROVESCIA";
        c.PercorsoLavori = "C:\\Dunor\\Lavori";
        c.NomeFile = "Trave.a.trv";
        c.NomeFileBase = "Trave.a";
        c.Intestazione = "Studio Tecnico - Via Roma 1";
        c.Committente = "Comune di Prova";
        c.StampaIntest = 1;
        c.TestoAcciaio = "B450C";
        c.PesoTotaleFerri = 812;
        lavori = rt::map_path(c.PercorsoLavori);
        std::filesystem::create_directories(lavori / "Doc");
        std::filesystem::create_directories(lavori / "Img");
        for (const char* s : {"_SezL.bmp", "_Mom.bmp", "_Tag.bmp", "_Pres.bmp", "_Abb.bmp"}) {
            platform::Image img(60, 40, 0xFFFFFFFFu);
            for (int x = 0; x < 60; ++x) img.set_pixel(x, 20, 0xFF0000FFu);
            ASSERT_TRUE(img.save_bmp((lavori / "Img" / (std::string("Trave.a") + s)).string()));
        }
        riempi(2, 0, 4, true);
    }
    void TearDown() override { rt::set_decimal_separator('.'); }

    // n spans of 5 m, a left cantilever of `sbalzo` cm, `ns` report sections per span.
    void riempi(int n, double sbalzo, int ns, bool sl) {
        DatiTraveRov d;
        DimensionaTraveRov(d, n);
        d.MetodoCalcolo = sl ? 1 : 0;
        d.SporgenzaSottofond = 10;
        for (int i = 0; i <= n + 1; ++i) {
            const bool esiste = (i >= 1 && i <= n) || (i == 0 && sbalzo > 0);
            d.LuceCampata[z(i)] = i == 0 ? sbalzo : esiste ? 500 : 0;
            d.BaseAnima[z(i)] = 40;
            d.BaseMaggiore[z(i)] = 140;
            d.AltezzaAla[z(i)] = 30;
            d.AltezzaTotale[z(i)] = esiste ? 80 : 0;
            d.PesoProprio[z(i)] = 1700;
            d.CodiceCarico[z(i)] = i == 2 ? 1 : 2;
        }
        for (int j = 1; j <= n + 1; ++j) {
            d.NomeAppoggio[z(j)] = "P0" + std::to_string(j);
            d.LarghezzaAppoggio[z(j)] = 40;
            d.CaricoG1Pilastro[z(j)] = 50000 + 1000 * j;
            d.CaricoG2Pilastro[z(j)] = 20000 + 100 * j;
            d.CaricoQPilastro[z(j)] = 30000 + 10 * j;
            d.MomentoPilastro[z(j)] = j == 2 ? -1500 : 500;
        }
        r = RisultatiTraveRov{};
        r.Riuscito = true;
        r.n = n;
        r.NumAppoggi = n + 1;
        // The working copy as the re-check hands it: lengths in metres, loads characteristic.
        TraveRovCalcolo& t = r.Trave;
        t = TraveRovCalcolo{};
        t.NumCampate = n;
        const auto metri = [](std::vector<double> x) {
            for (double& e : x) e /= 100;
            return x;
        };
        t.LuceCampata = metri(d.LuceCampata);
        t.BaseAnima = metri(d.BaseAnima);
        t.BaseMaggiore = metri(d.BaseMaggiore);
        t.AltezzaAla = metri(d.AltezzaAla);
        t.AltezzaTotale = metri(d.AltezzaTotale);
        t.LarghezzaAppoggio = metri(d.LarghezzaAppoggio);
        t.SporgenzaSottofond = d.SporgenzaSottofond / 100;
        t.PesoProprio = d.PesoProprio;
        t.NomeAppoggio = d.NomeAppoggio;
        t.CaricoG1Pilastro = d.CaricoG1Pilastro;
        t.CaricoG2Pilastro = d.CaricoG2Pilastro;
        t.CaricoQPilastro = d.CaricoQPilastro;
        t.MomentoPilastro = d.MomentoPilastro;
        t.CodiceCarico = d.CodiceCarico;
        if (sl) t.CoeffG1 = 1.3, t.CoeffG2 = 1.5, t.CoeffQ = 1.5;
        t.InMetri = true;
        t.RapportoCaricoRaro.assign(z(n + 2), 0.75);
        t.RapportoCaricoQP.assign(z(n + 2), 0.55);
        t.RapportoCaricoFreq.assign(z(n + 2), 0.6);
        r.Parametri.MetodoCalcolo = d.MetodoCalcolo;
        r.Parametri.Copriferro = 4;
        r.Parametri.CostanteElastica = 2.5;
        r.Parametri.SporgenzaSottofond = 10;
        r.Parametri.CaricoLimite = 3;
        r.Parametri.CoeffOmog = 15;
        r.Parametri.SigmaCAmm = 97.5;
        r.Parametri.SigmaFeAmm = 2550;
        r.Parametri.TauC0 = 6;
        r.Parametri.TauC1 = 18;
        r.Parametri.TauTorsione = 8;
        r.Parametri.Opzioni.NumSezCampata = ns;
        MaterialiCalcolo& m = r.MaterialiProgetto;
        m.ClasseCls = "C25/30";
        m.TipoAcciaio = "B450C";
        m.LegameAcciaio = "elastico-perfettamente plastico";
        m.Rck = 300;
        m.Fck = 249;
        m.Fcd = 141.1;
        m.TauRd = 2.85;
        m.Fcfm = 30.8;
        m.Fyk = 4500;
        m.Fyd = 3913;
        m.GammaC = 1.5;
        m.GammaS = 1.15;
        m.EpsC2 = 0.002;
        m.EpsCu = 0.0035;
        m.EpsYd = 0.00186;
        m.EpsUd = 0.01;
        m.RapportoAsseNeutroLim = 0.45;
        m.SigCLimRara = 149.4;
        m.SigCLimQP = 112.1;
        m.SigSLim = 3600;
        m.SigSLim2 = 3600;
        m.WLim1 = 0.4;
        m.WLim2 = 0.3;
        m.PesoSpecAcciaio = 0.007845;
        m.PesoSpecCls = 2500;
        r.LuceSbalzoSin = sbalzo;
        r.LuceSbalzoDes = 0;
        r.XInizioCampata.assign(z(n + 3), 0);
        const double x1 = std::ceil((75 + sbalzo) / 10) * 10;
        r.XInizioCampata[0] = x1 - sbalzo;
        for (int i = 1; i <= n + 2; ++i) r.XInizioCampata[z(i)] = x1 + 500 * (i - 1);
        r.NumeroAppoggio.resize(z(n + 2));
        r.TipoSezione.assign(z(n + 2), 2);
        for (int i = 0; i <= n + 1; ++i) r.NumeroAppoggio[z(i)] = i;
        r.AreaSezione.assign(z(n + 2), 0);
        r.InerziaSezione.assign(z(n + 2), 0);
        for (int i = 0; i <= n + 1; ++i)
            if (t.LuceCampata[z(i)] > 0) r.AreaSezione[z(i)] = 0.4 * 0.5 + 1.4 * 0.3, r.InerziaSezione[z(i)] = 0.0321456;
        r.LunghezzaComplessiva = 500.0 * n + sbalzo;
        r.LarghezzaFondazione = 1.4 + 2 * 0.1;
        r.Lambda = 0.41;
        r.LunghezzaCaratteristica = 7.66;
        // The report set: values that name their place.
        for (MatriceRov* a : {&r.AscissaSezioni, &r.MomentiSezioni, &r.TagliSezioni, &r.PressioniSezioni,
                              &r.CedimentiSezioni, &r.RotazioniSezioni})
            a->assign(z(n + 2), {});
        for (int i = 0; i <= n + 1; ++i) {
            const int k = i == 0 || i == n + 1 ? 2 : ns;
            for (int s = 0; s <= k; ++s) {
                r.AscissaSezioni[z(i)].push_back(t.LuceCampata[z(i)] * s / k);
                r.MomentiSezioni[z(i)].push_back(10.0 * i + s + 0.25);
                r.TagliSezioni[z(i)].push_back(-(20.0 * i + s));
                r.PressioniSezioni[z(i)].push_back(15.0 + i + s / 10.0);
                r.CedimentiSezioni[z(i)].push_back(0.006 + 0.0001 * s);
                r.RotazioniSezioni[z(i)].push_back(-0.0001234 * s);
            }
        }
        r.TaglioMax = -48.5;
        r.AppoggioTaglioMax = 2;
        r.PosizioneTaglioMax = "1,40";
        r.CedimentoMax = 0.0074;
        r.PosizioneCedimentoMax = "2,20";
        r.PosizioneMomentoMax = "1,40";
        r.PressioneMax = 1.85;
        r.AltezzaUtile.assign(z(n + 2), 76);
        r.MomentoMaxCampata.assign(z(n + 2), 35.5);
        r.AreaRichSup.assign(z(n + 2), 6.5);
        r.AreaRichAppoggio.assign(z(n + 2), 11.25);
        r.MomentoMaxPositivo = 35.5;
        r.MomentoMaxNegativo = -22.75;
        r.CampataMomentoPositivo = 1;
        r.CampataMomentoNegativo = 2;
        r.MomentoMaxAppoggi = 35500;
        r.AppoggioMomentoMax = 2;
        r.AreaAppoggioMax = 13.2;
        r.AreaCampataMax = 8.4;
        r.ArmSuperiore = {"", "4" + kFi + "16", "4" + kFi + "16"};
        r.ArmInferiore = {"", "3" + kFi + "16", ""};
        r.Cavallotti.assign(z(n + 2), "");
        r.Cavallotti[2] = "3" + kFi + "20";
        r.ArmSbalzoSin = "";
        r.MomentoAla = 6200;
        r.TaglioAla = 14500;
        r.NumBracciStaffe.assign(z(n + 2), 4);
        r.TestoFiStaffe = kFi + "10";
        r.PassoStaffe = 15;
        r.CampataPassoStaffe = 1;
        r.AreaStaffeSin.assign(z(n + 2), 20.94);
        r.AreaStaffeDes.assign(z(n + 2), 10.47);
        r.ArmPareteSx.assign(z(n + 1), "4" + kFi + "12");
        r.ArmPareteDx.assign(z(n + 1), "12" + kFi + "12");
        r.ArmPareteSx[0] = r.ArmPareteDx[0] = "";  // the design gives side bars to the spans only
        r.AreaPareteMax = 4.52;
        r.AppoggioPareteMax = 2;
        r.AreaSupAppoggio.assign(z(n + 2), 6.03);
        r.AreaInfAppoggio.assign(z(n + 2), 15.46);
        r.FerriSupAppoggio.assign(z(n + 2), "3" + kFi + "16");
        r.FerriInfAppoggio.assign(z(n + 2), "3" + kFi + "16+3" + kFi + "20");
        r.AreaSupCampata.assign(z(n + 1), 8.04);
        r.AreaInfCampata.assign(z(n + 1), 6.03);
        r.FerriSupCampata.assign(z(n + 1), "4" + kFi + "16");
        r.FerriInfCampata.assign(z(n + 1), "3" + kFi + "16");

        v = VerificheTraveRov{};
        v.Eseguite = true;
        v.MetodoCalcolo = d.MetodoCalcolo;
        v.MuPositivo = 41234.5;
        v.AsseNeutroPositivo = 12.3;
        v.MuNegativo = -30120;
        v.AsseNeutroNegativo = 9.8;
        v.VRdTaglio = 30000;
        v.VRsdTaglio = 61000;
        v.VRcdTaglio = 150000;
        v.BracciTaglio = 4, v.FiStaffeTaglio = 10, v.PassoTaglio = 15;
        v.SigCRaraPositivo = 80.4, v.SigSRaraPositivo = 2100, v.SigCQPPositivo = 60.2, v.SigSQPPositivo = 1500;
        v.MomFessPositivo = 15000, v.ApertQPPositivo = 0.12, v.MomFessPositivo2 = 15000, v.ApertFreqPositivo = 0.15;
        v.SigCRaraNegativo = 70.1, v.SigSRaraNegativo = 1900, v.SigCQPNegativo = 50.3, v.SigSQPNegativo = 1400;
        v.MomFessNegativo = 30000, v.ApertQPNegativo = 0, v.MomFessNegativo2 = 11000, v.ApertFreqNegativo = 0;
        v.MuAla = 9000, v.AsseNeutroAla = 2.1, v.AreaFerriAla = 5.65, v.AreaLongAla = 3.39;
        v.VRdAla = 20000, v.VRsdAla = 0, v.VRcdAla = 90000;
        v.SigCRaraAla = 40, v.SigSRaraAla = 1200, v.SigCQPAla = 30, v.SigSQPAla = 900;
        v.MomFessAla = 8000, v.ApertQPAla = 0, v.MomFessAla2 = 8000, v.ApertFreqAla = 0;
        v.SigmaCPositivo = 61.2, v.SigmaFPositivo = 1800, v.SigmaCNegativo = 55.1, v.SigmaFNegativo = 1700;
        v.TauTaglio = 7.25, v.SigmaCAla = 20.55, v.SigmaFAla = 1450, v.TauAla = 3.1;

        // Bars: one bar of each kind the bill tells apart, then two stirrup blocks.
        a = StatoArmature{};
        a.Ferri.Dimensiona(20, 6);
        a.Staffe.Dimensiona(10);
        ferro(1, "dir_inf", 3, 16, 1050);
        ferro(2, "dir_sup", 4, 16, 1050);
        ferro(3, "dir_par", 2, 12, 1000);
        a.NumFerri = 3;
        blocco(1, 10, 4, 200, 125, 12);
        blocco(2, 10, 4, 200, 125, 20);
        a.NumStaffe = 2;
        // The stirrup texts on the bar editor's abscissa, 10 cm to the right of the analysis' one.
        a.SezioniVerifica.DeltaAscisse = 10;
        a.SezioniVerifica.TestoStaffeX.redim(0, 2000);
        for (long x = 0; x <= 2000; ++x) a.SezioniVerifica.TestoStaffeX(x) = x < 400 ? kFi + "10/15" : kFi + "10/25";

        c.Risultati = &r;
        c.Verifiche = &v;
        c.Armature = &a;
    }
    void ferro(int i, const char* tipo, int n, int d, double L) {
        a.Ferri.TipoFerro(i) = tipo;
        a.Ferri.NumPosizione(i) = i;
        a.Ferri.NumFerriGruppo(i) = n;
        a.Ferri.Diametro(i) = d;
        a.Ferri.TestoFerro(i) = std::to_string(n) + kFi + std::to_string(d) + "   L=" + rt::format_number(L, "0");
    }
    void blocco(int b, int fi, int bracci, double L1, double L2, int conta) {
        a.Staffe.NumPosizioneBlocco(b) = b;
        a.Staffe.FiBloc(b) = fi;
        a.Staffe.BracBloc(b) = bracci;
        a.Staffe.LunghezzaStaffa(b) = L1;
        a.Staffe.LunghezzaStaffaAla(b) = L2;
        a.Staffe.TestoBlocco(b) = std::to_string(conta) + " " + kFi + std::to_string(fi) + "/15\"";
    }
    static std::string n(double x, const char* p) { return rt::format_number(x, p); }

    ContestoRelazioneRov c;
    RisultatiTraveRov r;
    VerificheTraveRov v;
    StatoArmature a;
    std::filesystem::path lavori;
};

}  // namespace dunor::test
