#pragma once
// A footing run, its bars laid out and checked again, and the report's frame, for the report
// tests: 200 × 200, H 60, step 30, cover 4, column 40 × 40, blinding 10 projecting 10, sand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/materials/materiali.h"
#include "common/plinto/analysis/plinto_analisi.h"
#include "common/plinto/analysis/plinto_geometria.h"
#include "common/plinto/reinforcement/plinto_ferri.h"
#include "common/plinto/reinforcement/riesegui_plinto.h"
#include "common/plinto/report/relazione_plinto.h"
#include "platform/image.h"
#include "platform/ui/ui.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "runtime/text.h"
#include "tests/support/pdf_prova.h"

namespace dunor::test {

struct FinestraRelazionePlinto : platform::Form {
    FinestraRelazionePlinto() : platform::Form("PlintoDir") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

inline std::string n(double v, const char* p) { return rt::format_number(v, p); }

class RelazionePlinto : public ::testing::Test {
protected:
    void SetUp() override {
        rt::set_decimal_separator(',');
        c.UMForza = "[kg";
        c.SistemaUniMis = "ST";
        c.TitoloModulo = "Plinto diretto";
        c.PercorsoLavori = "C:\\Dunor\\Lavori";
        c.NomeFile = "Plinto.a.pls";
        c.NomeFileBase = "Plinto.a";
        c.Intestazione = "Studio Tecnico - Via Roma 1";
        c.StampaIntest = 0;
        c.CheckSigTer = false;
        lavori = rt::map_path(c.PercorsoLavori);
        std::filesystem::create_directories(lavori / "Doc");
        std::filesystem::create_directories(lavori / "Img");
        platform::Image img(70, 25, 0xFFFFFFFFu);
        for (int x = 0; x < 70; ++x) img.set_pixel(x, 12, 0xFF0000FFu);
        ASSERT_TRUE(img.save_bmp((lavori / "Img" / "Plinto.a_Pianta.bmp").string()));
        d.LarghezzaPlinto = d.ProfonditaPlinto = 200;
        d.AltezzaPlinto = 60;
        d.AltezzaRisega = 30;
        d.AltezzaMagrone = 10;
        d.SporgenzaMagrone = 10;
        d.LarghezzaPilastro = d.ProfonditaPilastro = 40;
        d.TipoTerreno = "Sabbia";
        d.FiTerreno = 30;
        d.PesoTerreno = 1800;
        d.PesoTerrenoSaturo = 2000;
        d.ProfonditaPosa = 100;
        d.CoeffSicurezza = 3;
        d.ForzaVertG1 = 50000;
        d.ForzaVertQ = 20000;
        d.MomentoYG1 = 2000;
        d.Copriferro = 4;
        d.CoeffOmog = 15;
        d.Rck = 300;
        d.SigmaCAmm = 97.5;
        d.TauC0 = 6;
        d.TauC1 = 18;
        d.SigmaFeAmm = 2600;
    }
    void TearDown() override { rt::set_decimal_separator('.'); }

    // The run in method `metodo`, the layout and the re-check; false when any of them stopped.
    bool esegui(int metodo) {
        d.MetodoCalcolo = metodo;
        DatiMateriali dm;
        dm.Rck = d.Rck;
        dm.TipoAcciaio = "B450C";
        dm.ClasseCls = "C25/30";
        dm.Fyk = 4500;
        dm.CoeffOmog = 15;
        dm.Copriferro = d.Copriferro;
        dm.SigmaCAmm = d.SigmaCAmm;
        dm.SigmaFeAmm = d.SigmaFeAmm;
        dm.TauC0 = d.TauC0;
        dm.TauC1 = d.TauC1;
        OpzioniPlinto o;
        o.CartellaProgramma = DUNOR_DATA_DIR;
        run = AnalisiPlinto(d, CalcolaMateriali(dm), o);
        if (!run.Riuscito || !run.Progetto.Riuscito) return false;
        a = {};
        a.Ferri.Dimensiona(100, 8);
        a.Staffe.Dimensiona(10);
        VisteFerriPlinto v;
        v.LarghezzaScalaArmY = 400;
        v.AltoArmY = 100;
        v.TestoX = v.TestoY = MisuraTestoPlinto{[](std::string_view) { return 3.0; },
                                                [](std::string_view t) { return 1.5 * rt::len(t); }};
        FerriPlinto p = FerriPlintoDa(d, GeometriaPlinto(d), run, OpzioniFerriPlinto{}, v);
        PredisposizioneFerri(a, p, run);
        e = RiEseguiPlinto(run, d, a, p.NumFerriDirX);
        c.Dati = &d;
        c.Riverifica = &e;
        c.Armature = &a;
        return e.Riuscito;
    }

    static std::string leggi(const std::filesystem::path& p) {
        std::ifstream f(p, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    static int comando(const std::string& cmd, const std::filesystem::path& uscita) {
        return std::system((cmd + " > '" + uscita.string() + "' 2>&1").c_str());
    }
    // The saved report as LibreOffice lays it out, tabs and runs of blanks as one blank.
    std::string pdf(const EsitoRelazione& r) {
        const std::filesystem::path rtf = rt::map_path(r.File), dir = rtf.parent_path();
        const dunor::testing::ConversionePdf conversione = dunor::testing::converti_in_pdf(rtf, dir);
        EXPECT_TRUE(conversione) << conversione.uscita;
        const std::filesystem::path p = rtf.parent_path() / (rtf.stem().string() + ".pdf");
        EXPECT_TRUE(std::filesystem::exists(p)) << conversione.uscita;
        EXPECT_EQ(comando("pdftotext -layout '" + p.string() + "' -", lavori / "testo.txt"), 0);
        std::string t;
        for (char ch : leggi(lavori / "testo.txt")) {
            if (ch == '\t') ch = ' ';
            if (ch == ' ' && !t.empty() && t.back() == ' ') continue;
            t += ch;
        }
        return t;
    }
    static std::string piatto(std::string s) {
        std::string t;
        for (char ch : s) {
            if (ch == '\t' || ch == '\r' || ch == '\n') ch = ' ';
            if (ch == ' ' && !t.empty() && t.back() == ' ') continue;
            t += ch;
        }
        return t;
    }

    ContestoRelazionePlinto c;
    std::filesystem::path lavori;
    DatiPlinto d;
    RisultatiPlinto run;
    StatoArmature a;
    RiverificaPlinto e;
};

}  // namespace dunor::test
