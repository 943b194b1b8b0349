#pragma once
// A continuous beam run and written up as the re-check writes its report: the working folder
// with its "\Doc" and "\Img" folders and the three pictures of the views, the bars and stirrup
// blocks of the editor, the weight of the bar schedule, and the report box of a window.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/bars/tabelle_ferri.h"
#include "common/materials/stato_materiali.h"
#include "common/report/stato_relazione.h"
#include "common/stato_modulo.h"
#include "common/stato_percorsi.h"
#include "common/stato_unita.h"
#include "common/report/testo_relazione.h"
#include "modules/continuous_beam/report/trave_con_relazione.h"
#include "platform/headless/headless_backend.h"
#include "platform/image.h"
#include "platform/ui/ui.h"
#include "common/bars/stringhe_ferri.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "tests/modules/continuous_beam/trave_analisi_prova.h"

namespace dunor::test {

struct FinestraRelazione : platform::Form {
    FinestraRelazione() : platform::Form("TraveCon") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

// The three-span beam of the reports: 500 cm spans 30 × 50, a variable load on every span, a
// force and a couple on span 2.
inline Trave TraveTreCampate(bool sl) {
    Trave t(3, 500, 30, 50, 375);
    t.d.NomeAppoggio = {"", "1", "2", "3", "4"};
    for (int i = 1; i <= 3; ++i) t.distribuito(i, 1500, 1500, 0, 500, 2);
    t.forza(2, 2000, 250, 3);
    t.coppia(2, 500, 100, 3, true);
    if (sl) t.sl();
    return t;
}

class Relazioni : public ::testing::Test {
protected:
    void SetUp() override {
        PreparaMateriali();
        rt::set_decimal_separator(',');
        c.UMForza = "[kg";
        c.SistemaUniMis = "ST";
        c.TitoloModulo = "TRAVE CONTINUA";
        c.PercorsoLavori = "C:\\Dunor\\Lavori";
        c.NomeFile = "trave.a.trc";
        c.NomeFileBase = "trave.a";
        c.Intestazione = "Studio Alfa - Milano";
        c.Committente = "Comune di Prova";
        c.StampaIntest = 1;
        lavori = rt::map_path(c.PercorsoLavori);
        std::filesystem::create_directories(lavori / "Doc");
        std::filesystem::create_directories(lavori / "Img");
        for (const char* s : {"_CdC.bmp", "_DiagMom.bmp", "_DiagTag.bmp"}) {
            platform::Image img(60, 40, 0xFFFFFFFFu);
            for (int x = 0; x < 60; ++x) img.set_pixel(x, 20, 0xFF0000FFu);
            ASSERT_TRUE(img.save_bmp((lavori / "Img" / (std::string("trave.a") + s)).string()));
        }
    }
    void TearDown() override { rt::set_decimal_separator('.'); }

    // Runs the beam and lays out bars and stirrups as the editor would leave them.
    void esegui(const Trave& t) {
        r = AnalizzaTrave(t.d, Opzioni());
        ASSERT_TRUE(r.Riuscito) << r.Messaggio;
        Materiali.ClasseCls = "C25/30";
        Materiali.WLim1 = 0.4;
        Materiali.WLim2 = 0.3;
        Armature.Ferri.Dimensiona(10, 8);
        Armature.Staffe.Dimensiona(6);
        auto ferro = [](const char* tipo, int n, int d, double L, double x1, double x2) {
            const int f = AggiungiFerro();
            Armature.Ferri.TipoFerro(f) = tipo;
            Armature.Ferri.NumFerriGruppo(f) = n;
            Armature.Ferri.Diametro(f) = d;
            Armature.Ferri.TestoFerro(f) = std::to_string(n) + "\xC3\xB8" + std::to_string(d) + "   L=" +
                                           std::to_string(static_cast<int>(L));
            Armature.Ferri.XVertice(f, 1) = x1;
            Armature.Ferri.XVertice(f, 2) = x2;
        };
        const double x0 = r.XInizioCampata[1];
        ferro("dir_inf", 3, 16, 1540, x0 - 20, x0 + 1520);
        ferro("dir_sup", 2, 14, 1540, x0 - 20, x0 + 1520);
        ferro("dir_par", 2, 12, 1500, x0, x0 + 1500);
        ferro("dir_sup", 3, 16, 300, x0 + 350, x0 + 650);
        for (int j = 1; j <= 3; ++j) {
            const int s = AggiungiStaffa();
            Armature.Staffe.FiBloc(s) = 8;
            Armature.Staffe.PasBloc(s) = 20;
            Armature.Staffe.BracBloc(s) = 2;
            Armature.Staffe.LunghezzaStaffa(s) = 150;
            Armature.Staffe.TestoBlocco(s) = "25 \xC3\xB8" "8/20";
            Armature.Staffe.XVerticeBlocco(s, 1) = x0 + 500 * (j - 1);
            Armature.Staffe.XVerticeBlocco(s, 2) = x0 + 500 * j;
        }
        const long fine = static_cast<long>(r.XInizioCampata[z(r.n + 2)]) + 1;
        Armature.SezioniVerifica.TestoStaffeX.redim(0, fine);
        for (long x = 0; x <= fine; ++x) Armature.SezioniVerifica.TestoStaffeX(x) = "\xC3\xB8" "8/20";
        Armature.PesoTotaleFerri = 201.3;
        c.Risultati = &r;
        c.Armature = &Armature;
        c.NumSezCampata = 5;
        c.TestoAcciaio = "B450C";
        c.MaterialiProgetto = Materiali;
        c.Font = FontImpostazioni();
    }
    // The saved report read back as text.
    std::string letta(const EsitoRelazione& e) {
        FinestraRelazione f;
        std::string errore;
        EXPECT_TRUE(f.RTBox.LoadFile(rt::map_path(e.File).string(), &errore)) << errore;
        return f.RTBox.Text();
    }
    static std::string n(double v, const char* p) { return rt::format_number(v, p); }

    platform::HeadlessBackend ui;
    std::filesystem::path lavori;
    RisultatiTrave r;
    ContestoRelazione c;
};

}  // namespace dunor::test
