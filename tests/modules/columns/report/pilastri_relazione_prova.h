#pragma once
// A column stack as the reports receive it, filled by hand: three storeys 400 / 300 / 300 cm of
// 30 × 30 with 8ø16 and ø6/18 stirrups (cover 3, floor band 40), laid out by the automatic
// layout, its labels brought up to date, its ties read from the sections drawing; results whose
// values name their storey (N = 10000 i + 1000 …), checks that pass; the picture of the
// construction drawing in "\Img" and the report box of a window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/materials/materiali.h"
#include "modules/columns/analysis/pilastri_calcolo.h"
#include "modules/columns/analysis/pilastri_input.h"
#include "modules/columns/reinforcement/pilastri_riesegui.h"
#include "modules/columns/drawings/pilastri_sezioni.h"
#include "modules/columns/reinforcement/pilastri_aggiorna_valori.h"
#include "modules/columns/reinforcement/pilastri_predisposizione.h"
#include "modules/columns/report/pilastri_relazione_sl.h"
#include "modules/columns/report/pilastri_relazione_ta.h"
#include "platform/image.h"
#include "platform/ui/ui.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "runtime/text.h"

namespace dunor::test {

struct FinestraRelazionePilastri : platform::Form {
    FinestraRelazionePilastri() : platform::Form("Pilastri") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

inline std::size_t z(int i) { return static_cast<std::size_t>(i); }
inline const std::string kFi = "\xC3\xB8";
// The text of a cell, its group's opening and blank count taken off.
inline std::string testo_cella(const std::string& cella) {
    const auto sp = cella.find(' '), chiusa = cella.rfind('}');
    if (cella.empty() || cella[0] != '{' || sp == std::string::npos || chiusa == std::string::npos) return cella;
    return cella.substr(sp + 1, chiusa - sp - 1);
}
inline bool rossa(const std::string& cella) { return cella.find("\\cf6") != std::string::npos; }

class RelazionePilastri : public ::testing::Test {
protected:
    DatiPilastri d;
    StatoPilastrata s;
    TelaioPilastri t;
    MaterialiCalcolo m;
    SezioniPilastri sez;
    ContestoRelazionePilastri c;
    std::filesystem::path lavori;

    void SetUp() override {
        rt::set_decimal_separator(',');
        Armature = {};
        c.UMForza = "[kg";
        c.SistemaUniMis = "ST";
        c.TitoloModulo = "Pilastri";
        c.PercorsoLavori = "C:\\Dunor\\Lavori";
        c.NomeFile = "Torre.v2.pil";
        c.NomeFileBase = "Torre.v2";
        c.Intestazione = "Studio Tecnico - Via Roma 1";
        c.Committente = "Comune di Prova";
        c.StampaIntest = 1;
        lavori = rt::map_path(c.PercorsoLavori);
        std::filesystem::create_directories(lavori / "Doc");
        std::filesystem::create_directories(lavori / "Img");
        platform::Image img(80, 50, 0xFFFFFFFFu);
        for (int x = 0; x < 80; ++x) img.set_pixel(x, 25, 0xFF0000FFu);
        ASSERT_TRUE(img.save_bmp((lavori / "Img" / "Torre.v2.bmp").string()));
        pilastrata(3, 1);
    }
    void TearDown() override {
        rt::set_decimal_separator('.');
        Armature = {};
    }

    // `piani` storeys, the method (1 limit states).
    void pilastrata(int piani, int metodo, int barre = 8, int fi = 16) {
        d = DatiPilastri{};
        d.MetodoCalcolo = metodo;
        d.MetodoCarichiVar = 3;
        d.NumPiani = piani;
        d.QuotaPrimoPiano = 400;
        d.Interpiano = 300;
        d.Copriferro = 3;
        d.CoeffOmog = 15;
        d.Rck = 300;
        d.SigmaCAmm = 97.5;
        d.SigmaFeAmm = 2600;
        d.TauC0 = 6;
        d.TauC1 = 18.3;
        d.TauTorsione = 20.1;
        d.RiduzioneTensione = 0;
        d.Fyk = 4500;
        d.TensioneRidotta = metodo == 1 ? 141.1 : 97.5;
        d.ClasseCls = "C25/30";
        d.TipoAcciaio = "B450C";
        m = MaterialiCalcolo{};
        m.Rck = 300, m.Fyk = 4500, m.Fck = 249, m.Fcd = 141.1, m.Fyd = 3913;
        m.GammaC = 1.5, m.GammaS = 1.15, m.EpsC2 = 0.002, m.EpsCu = 0.0035, m.EpsYd = 0.001863, m.EpsUd = 0.0675;
        m.LegameAcciaio = "elastico-perfettamente plastico";
        m.SigCLimRara = 149.4, m.SigCLimQP = 112.05;
        m.PesoSpecAcciaio = 0.007845, m.PesoSpecCls = 2500;
        s = PilastrataVuota(d);
        s.QuotaPiano[1] = 0;
        s.G1k = 12000, s.G2k = 5000, s.Qk = 6000;
        s.G1d = 15600, s.G2d = 7500, s.Qd = 9000;
        s.CoeffRara = 0.72, s.CoeffQP = 0.6;
        s.Riuscito = true;
        for (int i = 1; i <= piani; ++i) {
            const auto k = z(i);
            s.QuotaPiano[k + 1] = s.QuotaPiano[k] + AltezzaPiano(d, i);
            s.BaseSez[k] = 30;
            s.AltezzaSez[k] = 30;
            s.AreaCls[k] = 900;
            s.NumFerriLiv[k] = barre;
            s.AreaArmatura[k] = 16.08 + i / 100.0;
            s.StringaFerri[k] = std::to_string(barre) + kFi + std::to_string(fi);
            s.FiStaffe[k] = 6;
            s.PassoStaffe[k] = 18;
            s.StringaStaffe[k] = kFi + "6/18";
            s.SforzoNormale[k] = 10000.0 * (piani + 1 - i) + 1000 * i + 100;
            s.SforzoRara[k] = 0.72 * s.SforzoNormale[k], s.SforzoQP[k] = 0.6 * s.SforzoNormale[k];
            s.AreaNecessaria[k] = 500 + i;
            s.Momento[k] = 1000 + 10 * i;
            s.MomentoDebole[k] = 800 + 10 * i;
            s.MomentoPrimoH[k] = 900 + 10 * i, s.MomentoPrimoB[k] = 700 + 10 * i;
            s.EccMinima[k] = s.EccMinimaDebole[k] = 2;
            s.SigmaC[k] = 40 + i;
            s.SigmaCRara[k] = 30 + i, s.SigmaCQP[k] = 20 + i;
            s.SforzoUltimoLiv[k] = 2 * s.SforzoNormale[k] + 5;
            s.MomentoUltimoLiv[k] = 2 * s.Momento[k] + 7;
            s.GradoSicurezzaLiv[k] = s.GradoSicurezzaH[k] = 2.0 + i / 100.0;
            s.GradoSicurezzaB[k] = 1.5 + i / 100.0;
            s.SnellezzaH[k] = 40 + i, s.SnellezzaLimH[k] = 60;
            s.SnellezzaB[k] = 41 + i, s.SnellezzaLimB[k] = 50;
        }
        disponi();
    }
    // The stack C1 of the analysis tests (6 storeys, first 400, typical 320, G1 25000, G2 10000,
    // Q 12000 kg, n 15, cover 4, C25/30, B450C, rule 4) by the method and the fixed line, designed
    // by the run, its bars laid out, and checked again with them: what "Aggiorna Calcoli" reports.
    void calcolata(int metodo, int filo) {
        d = DatiPilastri{};
        d.MetodoCalcolo = metodo;
        d.FiloFisso = filo;
        d.MetodoCarichiVar = kCarichiVarAlfan;
        const char* testi[kNumCampiPilastri] = {"15", "300", "97.5", "2600", "6", "18.28", "20.1", "0", "12000",
                                                "6", "320", "4", "141.1", "2.98", "11.94", "4500", "3913.04",
                                                "25000", "400", "10000"};
        for (int i = 0; i < kNumCampiPilastri; ++i) CambioCasella(d, i, testi[i]);
        d.ClasseCls = "C25/30";
        d.TipoAcciaio = "B450C";
        DatiMateriali base;
        base.TipoAcciaio = "B450C";
        m = CalcolaMateriali(ValoriMaterialiModulo(d, base));
        s = ProgettoPilastrata(d, m, {});
        ASSERT_TRUE(s.Riuscito) << s.Messaggio;
        Armature = {};
        disponi();
        s = RiEseguiCalcoli(s, Armature, t, d, m).Stato;
        ASSERT_TRUE(s.Riuscito);
    }
    // The frame, the automatic layout, the labels and the ties of the stack `s`.
    void disponi() {
        t = TelaioPilastrata(s, d.FiloFisso);
        OpzioniFerriPilastri o;
        o.AncorDiritto = 60;
        o.AncorL = 15;
        o.AncStaf = 10;
        o.StafZonaTrave = true;  // the upper end zone through the floor band
        MisureTestoPilastri mt;
        mt.ScalaPixel = 1000.0 / 584;
        mt.AltezzaPos = 12;
        mt.Larghezza = [](std::string_view x) { return 6.0 * static_cast<double>(x.size()); };
        PredisposizioneFerriPilastri(s, d, t, o, mt);
        aggiorna_etichette();
        c.Dati = &d;
        c.Stato = &s;
        c.Materiali = &m;
        c.Armature = &Armature;
        c.Telaio = &t;
    }
    // The labels after an edit, and the ties the sections drawing records.
    void aggiorna_etichette() {
        for (int i = 1; i <= Armature.NumFerri; ++i) AggiornaValoriPilastri(Armature.Ferri.TipoFerro(i).str(), i);
        for (int j = 1; j <= Armature.NumStaffe; ++j) AggiornaValoriPilastri(Armature.Staffe.TipoBlocco(j).str(), j);
        platform::Surface pic(450, 700);
        OpzioniSezioniPilastri os;
        os.Copriferro = d.Copriferro;
        os.AncStaf = 10;
        sez = DisegnaSezioniPilastri(pic, s, t, Armature, os);
        c.Legature = LegatureDaSezioni(sez, s.NumPiani);
    }
    std::string n(double v, const char* p) const { return rt::format_number(v, p); }
};

}  // namespace dunor::test
