#include "tests/modules/continuous_beam/drawings/tavola_support.h"

#include <cstdio>
#include <regex>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/display_list.h"
#include "common/drawing/stato_disegno.h"
#include "common/materials/stato_materiali.h"
#include "common/stato.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "modules/continuous_beam/reinforcement/da_risultati.h"
#include "modules/continuous_beam/reinforcement/predisposizione_ferri.h"
#include "runtime/paths.h"
#include "tests/modules/continuous_beam/trave_analisi_prova.h"

namespace tavola_test {

using namespace dunor;

void TavolaTest::SetUp() {
    test::PreparaMateriali();
    Materiali.PesoSpecAcciaio = 0.007845;
    std::filesystem::create_directories(rt::settings_dir());
    Percorsi.PercorsoProgramma = std::string(DUNOR_DATA_DIR) + "/";
    Percorsi.PercorsoConfig = "C:\\Dunor\\";
    Percorsi.PercorsoLavori = "C:\\Dunor\\Lavori";
    Percorsi.NomeFileBase = "trave";
    std::filesystem::create_directories(doc());
    std::filesystem::create_directories(img());
    ui.accept_ok_only_messages(true);
    PicArm6.resize(820, 400);
    w.larghezza = [] { return 1200.0; };
    w.altezza = [] { return 800.0; };
    settaggio = [this] {
        const VistaTavola v = SettaggioVista(1200, 800, 17, 17);
        Picture1.resize(static_cast<int>(v.PicLarghezza), static_cast<int>(v.PicAltezza));
        Vista.XOrigineSalv = v.XOrigineSalv;
        Vista.YOrigineSalv = v.YOrigineSalv;
    };
    w.settaggio = settaggio;
    w.disegna = [this] {
        ++disegni;
        esito = EseguiTavola(tavola, Picture1);
    };
}

void TavolaTest::TearDown() { AzzeraStatoProgramma(); }

std::filesystem::path TavolaTest::doc() const { return rt::map_path("C:\\Dunor\\Lavori\\Doc"); }
std::filesystem::path TavolaTest::img() const { return rt::map_path("C:\\Dunor\\Lavori\\Img"); }

void TavolaTest::Calcola(const DatiTrave& d) {
    r = test::AnalizzaTrave(d, test::Opzioni());
    ASSERT_TRUE(r.Riuscito) << r.Messaggio;
    OpzioniArmature o;
    o.UltimoImpalcato = d.UltimoImpalcato == 1;
    t = TraveArmatureDa(d, r, o);
    t.AltezzaTestoPx = 13;
    t.LarghezzaTestoPx = [](std::string_view s) { return 6.0 * static_cast<double>(s.size()); };
    EditorTrave e;
    PreparaTabelle(Armature, e, t.n);
    PredisposizioneFerri(Armature, e, t, r);
    tavola.Trave = &t;
    tavola.Risultati = &r;
    tavola.PicArm6 = &PicArm6;
    tavola.PicArm5 = &PicArm5;
    tavola.AltTitolo = 20;
    OpzioniModulo.AltQuote = 8;  // the support widths' texts
}

void TavolaTest::SvuotaArmature() {
    Armature.NumFerri = 0;
    Armature.NumStaffe = 0;
}

std::vector<RecordDis> TavolaTest::PassoSchermo() {
    EXPECT_TRUE(PredisposizioneDisegni(w, Picture1, settaggio));
    return LeggiDisplayList();
}

DatiTrave TraveConSbalzo155() {
    test::Trave tr(3, 500, 30, 50, 2500);
    tr.campata(0, 155, 30, 40, 2500);
    tr.coppia(2, 500, 52.6);
    return tr.d;
}

InfoPdf info_pdf(const std::string& percorso) {
    InfoPdf info;
    std::string q = "'";
    for (char c : percorso) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    std::string out;
    if (FILE* p = ::popen(("pdfinfo " + q + "' 2>/dev/null").c_str(), "r")) {
        char buf[4096];
        std::size_t n = 0;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        ::pclose(p);
    }
    std::smatch m;
    if (std::regex_search(out, m, std::regex("Pages:\\s+(\\d+)"))) info.pagine = std::stoi(m[1]);
    if (std::regex_search(out, m, std::regex("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"))) {
        info.larghezza = std::stod(m[1]);
        info.altezza = std::stod(m[2]);
    }
    return info;
}

int conta(const std::vector<RecordDis>& v, const std::string& tipo) {
    int n = 0;
    for (const auto& x : v) n += tipo_record(x) == tipo ? 1 : 0;
    return n;
}

}  // namespace tavola_test
