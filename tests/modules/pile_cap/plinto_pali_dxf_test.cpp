// The pile cap's construction sheet read back from its DXF by ezdxf's recovering reader, as an
// independent program reads it: every recorded entity once, the hoop of each section against the
// test's own outline inset by the cover, the schedule's "L=" of the straight bar and of the hoop
// worked out here from the legs and two hooks, the plan's bottom bars of X at their positions,
// the bent ones reaching past the kerb on both sides; a "\Doc" that cannot be written; one bent
// bar drawn as one.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "common/bars/tabelle_ferri.h"
#include "common/drawing/display_list.h"
#include "common/drawing/record_dis.h"
#include "common/plinto/analysis/plinto_geometria.h"
#include "common/plinto/reinforcement/aggiorna_valori_plinto.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "runtime/text.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/common/bars/etichette_prova.h"
#include "tests/modules/pile_cap/plinto_pali_prova.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;
using Punto = std::pair<double, double>;

struct Linea {
    int colore;
    double x1, y1, x2, y2;
};

std::vector<Linea> Linee(const drawing_test::LetturaDxf& l) {
    std::vector<Linea> v;
    for (const std::string& e : l.entities) {
        std::istringstream s(e);
        std::string k, lt;
        Linea x{};
        if (s >> k >> x.colore >> lt >> x.x1 >> x.y1 >> x.x2 >> x.y2 && k == "LINE") v.push_back(x);
    }
    return v;
}

bool HaLinea(const std::vector<Linea>& v, int colore, Punto a, Punto b) {
    const auto vicino = [](double p, double q) { return std::fabs(p - q) < 1e-6; };
    for (const Linea& l : v) {
        if (l.colore != colore) continue;
        if ((vicino(l.x1, a.first) && vicino(l.y1, a.second) && vicino(l.x2, b.first) && vicino(l.y2, b.second)) ||
            (vicino(l.x1, b.first) && vicino(l.y1, b.second) && vicino(l.x2, a.first) && vicino(l.y2, a.second)))
            return true;
    }
    return false;
}

// The corners of a convex polygon (counter-clockwise) moved inside by c: each side shifted along
// its inward normal, neighbouring sides intersected.
std::vector<Punto> Rientro(const std::vector<Punto>& p, double c) {
    const std::size_t n = p.size();
    std::vector<Punto> q;
    for (std::size_t i = 0; i < n; ++i) {
        const auto retta = [c](Punto u, Punto w) {
            const double l = std::hypot(w.first - u.first, w.second - u.second);
            const double dx = (w.first - u.first) / l, dy = (w.second - u.second) / l;
            return std::array<double, 4>{u.first - dy * c, u.second + dx * c, dx, dy};
        };
        const auto A = retta(p[(i + n - 1) % n], p[i]), B = retta(p[i], p[(i + 1) % n]);
        const double det = A[2] * -B[3] + A[3] * B[2];
        const double t = ((B[0] - A[0]) * -B[3] + (B[1] - A[1]) * B[2]) / det;
        q.push_back({A[0] + t * A[2], A[1] + t * A[3]});
    }
    return q;
}

// The "L=" figures written by the DXF at abscissae in [x1, x2].
std::vector<long> Lunghezze(const drawing_test::LetturaDxf& l, double x1, double x2) {
    std::vector<long> v;
    for (const std::string& e : l.entities) {
        if (!e.starts_with("TEXT")) continue;
        std::istringstream s(e);
        std::string k, testo;
        int colore;
        double x, y, h, r;
        if (!(s >> k >> colore >> x >> y >> h >> r >> testo) || !testo.starts_with("L=")) continue;
        if (x >= x1 && x <= x2) v.push_back(std::stol(testo.substr(2)));
    }
    return v;
}

class DxfPlintoPali : public testing::SessionePlintoPali {
protected:
    // 240 x 240, column 40 x 40 centred, no kerb, H 60, step 20, cover 5: sloped faces of
    // 21.8 degrees, the plan's bent lines reaching past the column's strip on both sides.
    void esegui(const std::string& nome) {
        apri();
        for (const auto& [casella, testo] :
             {std::pair{kPlLarghezzaPlinto, "240"}, std::pair{kPlProfonditaPlinto, "240"},
              std::pair{kPlAltezzaPlinto, "60"}, std::pair{kPlAltezzaRisega, "20"}, std::pair{kPlCopriferro, "5"},
              std::pair{kPlLarghezzaPilastro, "40"}, std::pair{kPlProfonditaPilastro, "40"},
              std::pair{kPlCordoloReggiCassero, "0"}, std::pair{kPlEccentricitaX, "0"},
              std::pair{kPlEccentricitaY, "0"}})
            scrivi(casella, testo);
        ASSERT_TRUE(salva(nome));
        dunor().BarraStrum.click_button(27);
        ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
        ASSERT_TRUE(w().risultati().Progetto.Riuscito) << w().risultati().Progetto.Messaggio;
    }
    fs::path dxf() { return lavori() / "Doc" / (Percorsi.NomeFileBase + ".dxf"); }
    drawing_test::LetturaDxf tavola() {
        EXPECT_TRUE(w().PredisposizioneDisegni());
        fs::remove(dxf());
        w().Invia("DXF");
        return drawing_test::leggi_dxf(dxf());
    }
    // The records of one direction of kind `tipo`: their number and their bars.
    std::pair<int, int> conta(bool x, const std::string& tipo) {
        int record = 0, barre = 0;
        const int K = w().Pagina.Ferri().NumFerriDirX;
        for (int i = 1; i <= Armature.NumFerri; ++i)
            if ((i <= K) == x && rt::trim(Armature.Ferri.TipoFerro(i).str()) == tipo) {
                ++record;
                barre += Armature.Ferri.NumFerriGruppo(i);
            }
        return {record, barre};
    }
    // The plan's lines of colour 1 at each of the n + 2 positions of X over the column's strip
    // (no kerb): all of them span the strip and end beyond it on both sides; how many are short.
    int piegati_in_pianta(const std::vector<Linea>& linee, int n) {
        const DatiPlinto& d = w().dati();
        const double Lpl = d.LarghezzaPlinto, c = d.Copriferro, Ppil = d.ProfonditaPilastro;
        const double Cx = Vista.XOrigineSalv + 3 * Lpl - d.LarghezzaPilastro / 2, P = Vista.YOrigineSalv;
        const double dritto = Lpl - 2 * c + 2, a = Cx - d.LarghezzaPilastro / 2, b = Cx + d.LarghezzaPilastro / 2;
        int posizioni = 0, corte = 0;
        for (int i = 0; i <= n + 1; ++i) {
            const double y = (P - Ppil) + i * Ppil / (n + 1);
            for (const Linea& t : linee) {
                if (t.colore != 1 || std::fabs(t.y1 - y) > 1e-6 || std::fabs(t.y2 - y) > 1e-6) continue;
                if (std::min(t.x1, t.x2) < Cx - Lpl / 2 - 1e-6 || std::max(t.x1, t.x2) > Cx + Lpl / 2 + 1e-6) continue;
                ++posizioni;
                EXPECT_LT(std::min(t.x1, t.x2), a - 1) << "position " << i << ": the line stops inside the strip";
                EXPECT_GT(std::max(t.x1, t.x2), b + 1) << "position " << i << ": the line stops inside the strip";
                corte += std::fabs(t.x2 - t.x1) < dritto - 1e-6;
            }
        }
        EXPECT_EQ(posizioni, n + 2);
        return corte;
    }
};

TEST_F(DxfPlintoPali, TavolaLettaDaUnLettoreIndipendente) {
    ASSERT_NO_FATAL_FAILURE(esegui("dxf.plp"));
    const drawing_test::LetturaDxf l = tavola();
    ASSERT_TRUE(l.ok) << l.errors;
    const std::vector<RecordDis> lista = LeggiDisplayList();
    etichette_test::NessunTestoSovrapposto(dxf());
    etichette_test::NessunTestoSuLinee(dxf());
    std::size_t letti = 0, registrati = 0;
    for (const std::string& e : l.entities) letti += !e.starts_with("VERTEX");
    for (const RecordDis& r : lista) registrati += tipo_record(r) != "LineaT";
    EXPECT_GT(registrati, 300u);
    EXPECT_EQ(letti, registrati);

    const DatiPlinto& d = w().dati();
    const double X0 = Vista.XOrigineSalv, Y0 = Vista.YOrigineSalv;
    const double Lpl = d.LarghezzaPlinto, H = d.AltezzaPlinto, c = d.Copriferro;
    const double Hr = w().risultati().Progetto.AltezzaRisega, Lu = w().risultati().Progetto.LunghezzaUncino;
    ASSERT_EQ(Hr, 20);
    const double uncini = 2 * std::nearbyint(Lu + 2 * std::numbers::pi);
    const std::vector<Linea> linee = Linee(l);
    for (const bool x : {true, false}) {
        SCOPED_TRACE(x ? "A-A" : "B-B");
        const double a = x ? d.LarghezzaPlinto : d.ProfonditaPlinto, w_ = x ? d.LarghezzaPilastro : d.ProfonditaPilastro;
        const double Xrif = x ? X0 - 2 * Lpl : X0 + Lpl / 2, yB = Y0 + Lpl - 20 - H;
        const double xc = Xrif - w_ / 2;  // the column's axis
        const std::vector<Punto> sezione = {{xc - a / 2, yB},     {xc + a / 2, yB},     {xc + a / 2, yB + Hr},
                                            {xc + w_ / 2, yB + H}, {xc - w_ / 2, yB + H}, {xc - a / 2, yB + Hr}};
        const std::vector<Punto> q = Rientro(sezione, c);
        double staffa = uncini;
        for (std::size_t i = 0; i < q.size(); ++i) {
            const Punto u = q[i], v = q[(i + 1) % q.size()];
            EXPECT_TRUE(HaLinea(linee, 1, u, v)) << "hoop leg " << i;
            staffa += (i == 3 ? 2 : 1) * std::nearbyint(std::hypot(v.first - u.first, v.second - u.second));
        }
        // The schedule below the section: the straight bar and the hoop among its lengths, as
        // many lengths as bars of the section (straight, hoop, one a bent record, distribution).
        const std::vector<long> L = Lunghezze(l, xc - a, xc + a);
        const double diritto = std::nearbyint(a - 2 * c - 4) + uncini;
        EXPECT_NE(std::find(L.begin(), L.end(), static_cast<long>(diritto)), L.end()) << "L=" << diritto;
        EXPECT_NE(std::find(L.begin(), L.end(), static_cast<long>(staffa)), L.end()) << "L=" << staffa;
        EXPECT_EQ(static_cast<int>(L.size()), 2 + conta(x, "pie_inf").first + conta(x, "pie_med").first);
    }
    const int n = conta(true, "dir_inf").second, m = conta(true, "pie_inf").second;
    ASSERT_GT(n, 2);
    ASSERT_GT(m, 0) << "the run designs bent bars in X";
    EXPECT_EQ(piegati_in_pianta(linee, n), std::min(m, n));

    // A "\Doc" that cannot be written: the message, no file, the sheet still standing. Where
    // permissions do not hold (a superuser), a folder standing where the file goes does the same.
    fs::remove(dxf());
    const fs::path doc = lavori() / "Doc";
    fs::permissions(doc, fs::perms::owner_read | fs::perms::owner_exec);
    if (std::FILE* f = std::fopen((doc / "prova").c_str(), "w")) {
        std::fclose(f);
        fs::remove(doc / "prova");
        fs::create_directories(dxf() / "x");
    }
    const std::size_t m1 = ui.messages().size();
    w().Invia("DXF");
    fs::permissions(doc, fs::perms::owner_all);
    ASSERT_EQ(ui.messages().size(), m1 + 1);
    EXPECT_EQ(ui.messages().back().text.rfind("Impossibile creare il file:", 0), 0u) << ui.messages().back().text;
    EXPECT_FALSE(fs::is_regular_file(dxf()));
    EXPECT_TRUE(w().Comandi.TavolaPronta);
    fs::remove_all(dxf());
}

// One bent bar in X (the records edited to a single bar): one group in section A-A's schedule
// and one short line in the plan, not two.
TEST_F(DxfPlintoPali, UnSoloPiegatoDisegnatoUnaVolta) {
    ASSERT_NO_FATAL_FAILURE(esegui("uno.plp"));
    auto piegati = [&] {
        std::vector<int> v;
        for (int i = 1; i <= w().Pagina.Ferri().NumFerriDirX; ++i)
            if (rt::trim(Armature.Ferri.TipoFerro(i).str()) == "pie_inf") v.push_back(i);
        return v;
    };
    ASSERT_FALSE(piegati().empty()) << "the run designs bent bars in X";
    while (piegati().size() > 1) {
        Armature.TipoSelezione = "Long";
        Armature.FerroSel = piegati().back();
        w().Invia("Long_Elimina");
    }
    const int i = piegati().front();
    Armature.Ferri.NumFerriGruppo(i) = 1;
    AggiornaValoriPlinto(Armature, "pie_inf", i);
    ASSERT_EQ(conta(true, "pie_inf"), (std::pair{1, 1}));
    const drawing_test::LetturaDxf l = tavola();
    ASSERT_TRUE(l.ok) << l.errors;
    const DatiPlinto& d = w().dati();
    const double xc = Vista.XOrigineSalv - 2 * d.LarghezzaPlinto - d.LarghezzaPilastro / 2;
    const std::vector<long> L = Lunghezze(l, xc - d.LarghezzaPlinto, xc + d.LarghezzaPlinto);
    EXPECT_EQ(static_cast<int>(L.size()), 2 + 1 + conta(true, "pie_med").first);
    EXPECT_EQ(piegati_in_pianta(Linee(l), conta(true, "dir_inf").second), 1);
}

}  // namespace
}  // namespace dunor
