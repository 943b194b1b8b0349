#pragma once
// The lateral cantilever of the report tests: the run's shared case (C25/30, B450C; span 150,
// cantilever 20, floor 24, ribs 10 at 50, G1 450, G2 150, Q 400), its own bars laid one a row in
// the layout's order and re-checked, the bill of those bars, the report's frame on a temporary
// project "Balcone.v2.slt" with its plan picture in "\Img", the report box of a form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "modules/lateral_cantilever/analysis/sbalzo_lat_analisi.h"
#include "modules/lateral_cantilever/reinforcement/sbalzo_lat_riesegui.h"
#include "modules/lateral_cantilever/report/sbalzo_lat_relazione_comune.h"
#include "modules/lateral_cantilever/report/sbalzo_lat_relazione_sl.h"
#include "modules/lateral_cantilever/report/sbalzo_lat_relazione_ta.h"
#include "platform/image.h"
#include "platform/ui/ui.h"
#include "runtime/format.h"
#include "runtime/numbers.h"
#include "runtime/paths.h"
#include "tests/modules/lateral_cantilever/sbalzo_lat_calcolo_prova.h"

namespace dunor::test {

struct FinestraRelazioneSbalzoLat : platform::Form {
    FinestraRelazioneSbalzoLat() : platform::Form("SbalzoLat") { RTBox.Move(0, 0, 11000, 8000); }
    platform::RichTextBox RTBox{*this, "RTBox"};
};

inline std::string leggi(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}
inline int conta(const std::string& s, const std::string& t) {
    int n = 0;
    for (auto p = s.find(t); p != std::string::npos; p = s.find(t, p + 1)) ++n;
    return n;
}

// The report's paragraphs as text (Symbol runs as Greek letters), and those written in red.
struct Paragrafi {
    std::vector<std::string> Testi, Rossi;
    std::vector<int> Tab;  // the first tab stop of each paragraph [twips], -1 without
    // The index of the first paragraph that begins with `inizio`, -1 when none.
    int trova(const std::string& inizio, int da = 0) const {
        for (std::size_t i = static_cast<std::size_t>(da); i < Testi.size(); ++i)
            if (Testi[i].rfind(inizio, 0) == 0) return static_cast<int>(i);
        return -1;
    }
    const std::string& riga(const std::string& inizio) const {
        static const std::string nessuna = "<none>";
        const int i = trova(inizio);
        return i < 0 ? nessuna : Testi[static_cast<std::size_t>(i)];
    }
    int tab(const std::string& inizio) const {
        const int i = trova(inizio);
        return i < 0 ? -2 : Tab[static_cast<std::size_t>(i)];
    }
};

inline Paragrafi LeggiParagrafi(const platform::RichTextBox& box) {
    Paragrafi p;
    for (const platform::RichParagraph& par : box.document().paragraphs()) {
        std::string t;
        bool rosso = false;
        for (const platform::RichRun& r : par.runs) {
            if (r.kind != platform::RichRun::Kind::Text) continue;
            if (r.format.charset == 2 || r.format.font_name == "Symbol") {
                for (char ch : r.text) t += ch == 's' ? "\xCF\x83" : ch == 't' ? "\xCF\x84" : ch == 'g' ? "\xCE\xB3" : std::string(1, ch);
            } else {
                t += r.text;
            }
            rosso = rosso || (r.format.color == 0x0000FF && !r.text.empty());
        }
        p.Testi.push_back(t);
        if (rosso) p.Rossi.push_back(t);
        p.Tab.push_back(par.format.tabs.empty() ? -1 : par.format.tabs.front());
    }
    return p;
}

class RelazioneSbalzoLat : public ::testing::Test {
protected:
    void SetUp() override {
        rt::set_decimal_separator(',');
        c.Font = FontRelazione{};
        c.UMForza = "[kg";
        c.SistemaUniMis = "ST";
        c.TitoloModulo = "Sbalzo Laterale";
        c.PercorsoLavori = "C:\\Dunor\\LavoriSbalzoLat";
        c.NomeFile = "Balcone.v2.slt";
        c.NomeFileBase = "Balcone.v2";
        c.Intestazione = "Ing. Bianchi - Via Po 3";
        c.Committente = "Condominio Aurora";
        c.StampaIntest = 1;
        lavori = rt::map_path(c.PercorsoLavori);
        std::filesystem::create_directories(lavori / "Doc");
        std::filesystem::create_directories(lavori / "Img");
        platform::Image img(80, 50, 0xFFFFFFFFu);
        for (int x = 0; x < 80; ++x) img.set_pixel(x, 25, 0xFF0000FFu);
        ASSERT_TRUE(img.save_bmp((lavori / "Img" / "Balcone.v2_Pianta.bmp").string()));
        prepara(1, 0);
    }
    void TearDown() override { rt::set_decimal_separator('.'); }

    // A run of the shared case by `metodo` (1 limit states), solid or lightened, re-checked on its
    // own bars, and its bill.
    void prepara(int metodo, int alleggerito, DatiSbalzoLat dati = testing::SbalzoProva()) {
        d = dati;
        d.MetodoCalcolo = metodo;
        d.SbalzoAlleggerito = alleggerito;
        d.Rck = 300, d.Fyk = 4500, d.TauC0 = 6, d.TauC1 = 18.3, d.TauTorsione = 20.1;
        d.ClasseCls = "C25/30", d.TipoAcciaio = "B450C";
        MaterialiCalcolo m = testing::C25B450C();
        m.ClasseCls = "C25/30";
        m.WLim1 = 0.4, m.WLim2 = 0.3;  // ordinary environment, frequent and quasi-permanent
        run = AnalisiSbalzoLat(d, m, {});
        ASSERT_TRUE(run.Riuscito) << run.Messaggio;
        a = StatoArmature{};
        a.Ferri.Dimensiona(100, 20);
        a.Staffe.Dimensiona(10);
        const auto barra = [&](const char* tipo, int fi, int L) {
            const int i = ++a.NumFerri;
            a.Ferri.TipoFerro(i) = tipo;
            a.Ferri.NumPosizione(i) = i;
            a.Ferri.NumFerriGruppo(i) = 1;
            a.Ferri.Diametro(i) = fi;
            a.Ferri.TestoFerro(i) = "1\xC3\xB8" + std::to_string(fi) + "   L=" + std::to_string(L);
        };
        for (int k = 0; k < run.NumFerriSupTrave; ++k) barra("dir_sup", run.DiametroFerriTrave, 300);
        for (int k = 0; k < run.NumFerriInfTrave; ++k) barra("dir_inf", run.DiametroFerriInfTrave, 250);
        barra("inf_sup", run.DiametroFerriSbalzo, 200);
        barra("inf_sup", run.DiametroFerriSbalzo, 200);
        barra("pie_inf", run.DiametroFerriSbalzo, 180);
        a.NumStaffe = 1;
        a.Staffe.FiBloc(1) = run.DiametroStaffeTravetto;
        a.Staffe.PasBloc(1) = run.PassoStaffe;
        a.Staffe.BracBloc(1) = 2;
        a.Staffe.LunghezzaStaffa(1) = 90;
        const RiverificaSbalzoLat v = RiEseguiCalcoliSbalzoLat(d, run, a);
        ASSERT_TRUE(v.Risultati.Riuscito) << v.Risultati.Messaggio;
        r = v.Risultati;
        computo = ComputoSbalzoLatDa(d, r, a, r.MaterialiProgetto.PesoSpecAcciaio);
        c.Dati = &d;
        c.Risultati = &r;
        c.Computo = &computo;
    }
    EsitoRelazione scrivi() { return CreaFileRTFSbalzoLat(f.RTBox, c); }
    static std::string n(double v, const char* formato) { return rt::format_number(v, formato); }
    // The whole-or-decimal form of the reports.
    static std::string W(double v) { return relazione::ScrittoreRelazione::W(v); }

    DatiSbalzoLat d;
    RisultatiSbalzoLat run, r;
    StatoArmature a;
    ComputoSbalzoLat computo;
    ContestoRelazioneSbalzoLat c;
    FinestraRelazioneSbalzoLat f;
    std::filesystem::path lavori;
};

}  // namespace dunor::test
