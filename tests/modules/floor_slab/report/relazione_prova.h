#pragma once
// A floor slab run, laid out and checked again as button 27 does, ready for its report: the
// working folder with "\Doc" and "\Img" and the three pictures of the views, the bars of the
// layout, the drawing's totals given here, and the report box of a window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/bars/stringhe_ferri.h"
#include "modules/floor_slab/analysis/solaio_analisi.h"
#include "modules/floor_slab/reinforcement/da_risultati.h"
#include "modules/floor_slab/reinforcement/predisposizione_ferri.h"
#include "modules/floor_slab/report/solaio_relazione.h"
#include "platform/headless/headless_backend.h"
#include "platform/image.h"
#include "platform/ui/ui.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "runtime/text.h"

namespace dunor::test {

struct FinestraRelazione : platform::Form {
    FinestraRelazione() : platform::Form("Solaio") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

inline std::size_t z(int i) { return static_cast<std::size_t>(i); }
inline std::string Ferri(int n, int d) { return std::to_string(n) + std::string(rt::kDiameterSign) + std::to_string(d); }

// H 24, topping 4, rib 10, spacing 50, cover 2; 30 cm supports named T1 …; G1 300, G2 150, Q 200
// on every span and cantilever.
inline DatiSolaio SolaioRelazione(const std::vector<double>& luci, double sin, double des, bool sl) {
    DatiSolaio d;
    DimensionaSolaio(d, static_cast<int>(luci.size()));
    const int n = d.NumCampate;
    d.MetodoCalcolo = sl ? 1 : 0;
    d.AnalisiTutteCdC = 1;
    d.CoeffOmog = 15;
    d.Rck = 300;
    d.Fyk = 4500;
    d.SigmaCAmm = 97.5;
    d.SigmaFeAmm = 2550;
    d.TauC0 = 6;
    d.TauC1 = 18;
    d.TauTorsione = 8;
    d.AltezzaSolaio = 24;
    d.SpessoreSoletta = 4;
    d.LarghezzaNervatura = 10;
    d.InterasseTravetti = 50;
    d.Copriferro = 2;
    d.FasciaPiena = 15;
    d.LuceSbalzoSin = sin;
    d.LuceSbalzoDes = des;
    for (double* h : {&d.AltezzaSbalzoSin, &d.AltezzaSbalzoDes}) *h = 24;
    if (sin == 0) d.AltezzaSbalzoSin = 0;
    if (des == 0) d.AltezzaSbalzoDes = 0;
    d.CaricoG1SbalzoSin = d.CaricoG1SbalzoDes = sin > 0 || des > 0 ? 300 : 0;
    d.CaricoG2SbalzoSin = d.CaricoG2SbalzoDes = 150;
    d.CaricoQSbalzoSin = d.CaricoQSbalzoDes = 200;
    for (int i = 1; i <= n; ++i) {
        d.LuceCampata[z(i)] = luci[z(i - 1)];
        d.CaricoG1[z(i)] = 300;
        d.CaricoG2[z(i)] = 150;
        d.CaricoQ[z(i)] = 200;
    }
    for (int j = 1; j <= n + 1; ++j) {
        d.NomeAppoggio[z(j)] = "T" + std::to_string(j) + "x";
        d.BaseAppoggio[z(j)] = 30;
        d.AltezzaAppoggio[z(j)] = 50;
    }
    return d;
}

class RelazioniSolaio : public ::testing::Test {
protected:
    void SetUp() override {
        rt::set_decimal_separator(',');
        c.UMForza = "[kg";
        c.SistemaUniMis = "ST";
        c.TitoloModulo = "SOLAIO";
        c.PercorsoLavori = "C:\\Dunor\\Lavori";
        c.NomeFile = "Solaio.a.sol";
        c.NomeFileBase = "Solaio.a";
        c.Intestazione = "Studio Beta - Torino";
        c.Committente = "Comune di Prova";
        c.StampaIntest = 1;
        c.TestoAcciaio = "B450C";
        c.NumSezCampata = 5;
        c.Lateriz = 25;
        lavori = rt::map_path(c.PercorsoLavori);
        std::filesystem::create_directories(lavori / "Doc");
        std::filesystem::create_directories(lavori / "Img");
        for (const char* s : {"_CdC.bmp", "_DiagMom.bmp", "_DiagTag.bmp"}) {
            platform::Image img(60, 40, 0xFFFFFFFFu);
            for (int x = 0; x < 60; ++x) img.set_pixel(x, 20, 0xFF0000FFu);
            ASSERT_TRUE(img.save_bmp((lavori / "Img" / (std::string("Solaio.a") + s)).string()));
        }
    }
    void TearDown() override { rt::set_decimal_separator('.'); }

    // Runs the slab, lays its bars out as the editor does and checks it again.
    void esegui(const DatiSolaio& d) {
        DatiMateriali base;
        base.TipoAcciaio = "B450C";
        OpzioniSolaio op;
        op.FiMinPrinc = 8;
        op.AncorDiritto = 40;
        op.InserisciArmature = true;
        r = AnalizzaSolaio(d, MaterialiSolaio(d, base), op);
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        r.MaterialiProgetto.ClasseCls = "C25/30";
        r.MaterialiProgetto.WLim2 = 0.3;
        s = SolaioArmatureDa(d, r, {40, 10, 2, 8});
        a = StatoArmature{};
        EditorSolaio e;
        ASSERT_GT(PredisposizioneFerri(a, e, s), 0);
        v = RiEseguiCalcoli(r, s, a);
        ASSERT_TRUE(v.Riuscito) << v.Messaggio;
        c.Risultati = &r;
        c.Riverifica = &v;
        c.Armature = &a;
        c.MaterialiProgetto = r.MaterialiProgetto;
        c.Totali.Validi = true;
        c.Totali.PesoTotaleFerri = 7.42;
        c.Totali.NumLateriziCampate = 68;
        c.Totali.NumRipartitoriSezB = 16;
    }
    std::string letta(const EsitoRelazione& e) {
        FinestraRelazione f;
        std::string errore;
        EXPECT_TRUE(f.RTBox.LoadFile(rt::map_path(e.File).string(), &errore)) << errore;
        return f.RTBox.Text();
    }
    static std::string n(double v, const char* p) { return rt::format_number(v, p); }

    ContestoRelazioneSolaio c;
    RisultatiSolaio r;
    SolaioArmature s;
    StatoArmature a;
    RiverificaSolaio v;
    std::filesystem::path lavori;
};

}  // namespace dunor::test
