// The footing's construction sheet as a user meets it, headless: the run of the shipped footing,
// the sheet prepared, the drawing view with its zoom, scroll and pan words, the DXF named after
// the project's base name and read back by ezdxf's recovering reader (the hoop against the test's
// own polygon of the section inset by the cover, the dots and the plan's main bars against the
// bar records), the view at the sheet's own scale after the export, the print, and a "\Doc"
// that cannot be written.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "common/bars/disegna_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/display_list.h"
#include "common/drawing/record_dis.h"
#include "common/drawing/stato_disegno.h"
#include "common/impostazioni.h"
#include "common/stato_mouse.h"
#include "common/stato_opzioni.h"
#include "common/stato_percorsi.h"
#include "common/stato_vista.h"
#include "dialogs/frm_ferri_long.h"
#include "common/plinto/analysis/plinto_geometria.h"
#include "platform/ui/constants.h"
#include "runtime/files.h"
#include "runtime/text.h"
#include "tests/common/drawing/drawing_support.h"
#include "tests/modules/spread_footing/plinto_prova.h"
#include "tests/common/bars/etichette_prova.h"

namespace dunor {
namespace {

namespace fs = std::filesystem;
using testing::FinestraPlinto;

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

bool HaLinea(const std::vector<Linea>& v, int colore, double x1, double y1, double x2, double y2) {
    const auto vicino = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
    for (const Linea& l : v) {
        if (l.colore != colore) continue;
        if ((vicino(l.x1, x1) && vicino(l.y1, y1) && vicino(l.x2, x2) && vicino(l.y2, y2)) ||
            (vicino(l.x1, x2) && vicino(l.y1, y2) && vicino(l.x2, x1) && vicino(l.y2, y1)))
            return true;
    }
    return false;
}

// The corners of a convex polygon (counter-clockwise) moved inside by c.
std::vector<std::pair<double, double>> Rientro(const std::vector<std::pair<double, double>>& p, double c) {
    const std::size_t n = p.size();
    std::vector<std::pair<double, double>> q;
    for (std::size_t i = 0; i < n; ++i) {
        const auto a0 = p[(i + n - 1) % n], a1 = p[i], b1 = p[(i + 1) % n];
        const auto retta = [c](std::pair<double, double> u, std::pair<double, double> w) {
            const double l = std::hypot(w.first - u.first, w.second - u.second);
            const double dx = (w.first - u.first) / l, dy = (w.second - u.second) / l;
            return std::array<double, 4>{u.first - dy * c, u.second + dx * c, dx, dy};
        };
        const auto A = retta(a0, a1), B = retta(a1, b1);
        const double det = A[2] * -B[3] + A[3] * B[2];
        const double t = ((B[0] - A[0]) * -B[3] + (B[1] - A[1]) * B[2]) / det;
        q.push_back({A[0] + t * A[2], A[1] + t * A[3]});
    }
    return q;
}

class TavolaPlintoFinestra : public FinestraPlinto {
protected:
    void esegui(const std::string& nome) {
        apri();
        ASSERT_TRUE(salva(nome));
        dunor().BarraStrum.click_button(27);
        ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
        ASSERT_TRUE(w().risultati().Progetto.Riuscito) << w().risultati().Progetto.Messaggio;
        ASSERT_GT(Armature.NumFerri, 2);
    }
    // A run in end style `stile` (line 7 of the module's block of "Dunor.cfg", as the run reads
    // it) of the shipped footing with boxes typed over, saved as `nome`.
    void esegui_in_stile(const std::string& nome, int stile, const std::vector<std::pair<int, std::string>>& caselle) {
        std::vector<std::string> cfg = righe(FileConfig());
        const auto blocco = std::find_if(cfg.begin(), cfg.end(), [](const std::string& r) { return rt::trim(r) == "***7"; });
        ASSERT_LT(blocco + 7, cfg.end());
        *(blocco + 7) = " " + std::to_string(stile) + " ";
        scrivi_file(FileConfig(), cfg);
        apri();
        for (const auto& [casella, valore] : caselle) scrivi(casella, valore, 1);
        ASSERT_TRUE(salva(nome));
        dunor().BarraStrum.click_button(27);
        ASSERT_TRUE(w().risultati().Riuscito) << w().risultati().Messaggio;
        ASSERT_TRUE(w().risultati().Progetto.Riuscito) << w().risultati().Progetto.Messaggio;
        ASSERT_EQ(OpzioniModulo.TipoEstremi, stile);
    }
    fs::path dxf() { return lavori() / "Doc" / (Percorsi.NomeFileBase + ".dxf"); }
    // The palette's button `twips` down its bar pressed and dropped on the middle of the view of
    // X or Y, its bar dialog confirmed: the bar kind it carried.
    std::string lascia_dalla_palette(bool x, double twips) {
        auto& barra = w().Pagina.Toolbar1;
        ui.on_modal("frmFerriLong", [](platform::Form& f) { dynamic_cast<FrmFerriLong&>(f).cmdOK.click(); });
        const float y = static_cast<float>(twips / barra.event_unit_twips_y());
        barra.mouse_down(platform::vbLeftButton, 0, 10, y);
        barra.mouse_up(platform::vbLeftButton, 0, 10, y);
        const std::string tipo = w().Comandi.TipoTrascinato;
        const auto& p = w().Pagina.Ferri();
        platform::PictureBox& pic = x ? w().Pagina.PicArm5 : w().Pagina.PicArm6;
        const double x0 = x ? p.XPlintoArmX + p.LarghezzaPlinto / 2 : p.XPlintoArmY + p.ProfonditaPlinto / 2;
        pic.mouse_move(0, 0, static_cast<float>(x0), 400);
        return tipo;
    }
    // The first section's schedule close up, for a person to look at its legs' and hooks'
    // figures: about its `sagome` totals ("L="), which stand at the shapes' middle.
    void foto_distinta(const std::string& nome, std::size_t sagome) {
        std::vector<const OpTavolaPlinto*> totali;
        for (const OpTavolaPlinto& o : w().UltimaTavola().Op)
            if (o.tipo == OpTavolaPlinto::Tipo::Testo && o.testo.rfind("L=", 0) == 0 && totali.size() < sagome)
                totali.push_back(&o);
        if (totali.size() < sagome) return;
        double y1 = totali[0]->y1, y2 = y1;
        for (const OpTavolaPlinto* o : totali) y1 = std::min(y1, o->y1), y2 = std::max(y2, o->y1);
        const double x = totali[0]->x1 + 12;
        etichette_test::FotoZonaTavola(nome, {x - 135, y1 - 15, x + 135, y2 + 75});
    }
    // The bar counts of the records of one direction by kind.
    int conta(bool x, const std::string& tipo) {
        int n = 0;
        const int K = w().Pagina.Ferri().NumFerriDirX;
        for (int i = 1; i <= Armature.NumFerri; ++i)
            if ((i <= K) == x && rt::trim(Armature.Ferri.TipoFerro(i).str()) == tipo) n += Armature.Ferri.NumFerriGruppo(i);
        return n;
    }
};

TEST_F(TavolaPlintoFinestra, SheetOnScreenInDxfAndOnPaper) {
    esegui("a.b.pls");
    // Before the sheet is prepared the drawing words say so and do nothing.
    const std::size_t prima = messaggi().size();
    w().Invia("Disegno");
    ASSERT_EQ(messaggi().size(), prima + 1);
    EXPECT_EQ(messaggi().back(), kTavolaPlintoNonDisponibile);
    EXPECT_FALSE(fs::exists(dxf()));

    ASSERT_TRUE(w().PredisposizioneDisegni());
    EXPECT_TRUE(fs::exists(lavori() / "Img" / "a.b.bmp"));
    const std::vector<RecordDis> lista = LeggiDisplayList();
    ASSERT_GT(lista.size(), 300u);
    w().Invia("Disegno");
    ASSERT_TRUE(w().Picture1.Visible());
    auto& p = w().Picture1;
    const double l0 = p.scale_left(), w0 = p.scale_width();
    w().Invia("Zoom Piu");
    EXPECT_NEAR(p.scale_width(), w0 * 2 / 3, 1e-6 * w0);
    w().Invia("Zoom Estensione");
    EXPECT_NEAR(p.scale_width(), w0, 1e-6 * w0);
    w().HScroll1.SetValue(50);
    EXPECT_NEAR(p.scale_left(), Disegno.XMinDis + 0.5 * Disegno.XMaxDis, 1e-6 * w0);
    w().Invia("Zoom Estensione");
    EXPECT_NEAR(p.scale_left(), l0, 1e-6 * w0);
    // A pan from the main toolbar keeps the grabbed point under the pointer.
    dunor().BarraStrum.click_button(8);
    ASSERT_TRUE(Mouse.PanAttivo);
    const float mx = static_cast<float>(l0 + w0 / 2), my = static_cast<float>(p.scale_top() + p.scale_height() / 2);
    const float dx = static_cast<float>(w0 / 10);
    p.mouse_down(platform::vbLeftButton, 0, mx, my);
    p.mouse_move(platform::vbLeftButton, 0, mx + dx, my);
    p.mouse_up(platform::vbLeftButton, 0, mx + dx, my);
    EXPECT_NEAR(p.scale_left(), l0 - dx, 1e-3 * w0);
    dunor().BarraStrum.click_button(8);
    w().Invia("Zoom Estensione");

    // "DXF": the project's base name, not cut at its first dot; the completion message.
    const std::size_t m0 = messaggi().size();
    const double l1 = p.scale_left(), t1 = p.scale_top(), w1 = p.scale_width(), h1 = p.scale_height();
    w().Invia("DXF");
    ASSERT_TRUE(fs::exists(lavori() / "Doc" / "a.b.dxf"));
    etichette_test::NessunTestoSuLinee(lavori() / "Doc" / "a.b.dxf", "plinto-tavola.png");
    foto_distinta("plinto-tavola-distinta.png", 5);
    EXPECT_FALSE(fs::exists(lavori() / "Doc" / "a.dxf"));
    ASSERT_EQ(messaggi().size(), m0 + 1);
    EXPECT_EQ(messaggi().back().rfind("Creazione del file completata.", 0), 0u) << messaggi().back();
    // The export lays the sheet out at its own scale; the user's view comes back after it.
    EXPECT_DOUBLE_EQ(p.scale_left(), l1);
    EXPECT_DOUBLE_EQ(p.scale_top(), t1);
    EXPECT_DOUBLE_EQ(p.scale_width(), w1);
    EXPECT_DOUBLE_EQ(p.scale_height(), h1);

    const drawing_test::LetturaDxf l = drawing_test::leggi_dxf(dxf());
    ASSERT_TRUE(l.ok) << l.errors;
    std::size_t letti = 0, registrati = 0, polilinee = 0, archi = 0;
    for (const std::string& e : l.entities) {
        letti += !e.starts_with("VERTEX");
        polilinee += e.starts_with("POLYLINE");
        archi += e.starts_with("ARC");
    }
    for (const RecordDis& r : lista) registrati += tipo_record(r) != "LineaT";
    EXPECT_EQ(letti, registrati);  // every recorded entity once, the file read without error

    // The shipped footing, centred: its sections as the Part places them.
    const DatiPlinto& d = w().dati();
    ASSERT_EQ(d.EccentricitaX, 0);
    ASSERT_EQ(d.EccentricitaY, 0);
    const double X0 = Vista.XOrigineSalv, Y0 = Vista.YOrigineSalv;
    const double Lpl = d.LarghezzaPlinto, Ppl = d.ProfonditaPlinto, H = d.AltezzaPlinto, c = d.Copriferro;
    const double k = d.CordoloReggiCassero, Hr = w().risultati().Progetto.AltezzaRisega;
    ASSERT_LT(Hr, H) << "a footing with sloped faces";
    const std::vector<Linea> linee = Linee(l);
    int punti_attesi = 0;
    for (int dir = 0; dir < 2; ++dir) {
        const bool x = dir == 0;
        const double a = x ? Lpl : Ppl, w_ = x ? d.LarghezzaPilastro : d.ProfonditaPilastro;
        const double Xrif = x ? X0 - 2 * Lpl : X0 + Lpl / 2, Yrif = Y0 + Lpl;
        const double x0 = Xrif - w_ / 2, yT = Yrif - 20, yB = yT - H;
        const double xKL = Xrif - w_ - k, xKR = Xrif + k;
        const std::vector<std::pair<double, double>> poligono = {
            {x0 - a / 2, yB}, {x0 + a / 2, yB}, {x0 + a / 2, yB + Hr}, {xKR, yT}, {xKL, yT}, {x0 - a / 2, yB + Hr}};
        const auto q = Rientro(poligono, c);
        for (std::size_t i = 0; i < q.size(); ++i) {
            const auto u = q[i], v = q[(i + 1) % q.size()];
            EXPECT_TRUE(HaLinea(linee, 1, u.first, u.second, v.first, v.second))
                << dir << ": hoop leg " << u.first << "," << u.second << " - " << v.first << "," << v.second;
        }
        // Dots: the main row of n + 2, the hoop's two upper corners and the distribution bars of
        // both overhangs, (s − c − 2)/20 to the nearest whole number each.
        const int n = conta(x, "dir_inf");
        const double s = a / 2 - w_ / 2;
        const int rip = static_cast<int>(std::nearbyint((s - c - 2) / 20));
        punti_attesi += n + 2 + 2 + 2 * std::max(rip, 1);
        // The main bars' schedule total: the straight length and two hooks of Lu + 2π.
        const double Lu = w().risultati().Progetto.LunghezzaUncino;
        const double L = a - 2 * c - 4 + 2 * std::nearbyint(Lu + 2 * std::numbers::pi);
        bool trovato = false;
        for (const std::string& e : l.entities)
            trovato = trovato || (e.starts_with("TEXT") && e.ends_with(" L=" + std::to_string(static_cast<long>(L))));
        EXPECT_TRUE(trovato) << dir << ": L=" << L;
    }
    EXPECT_EQ(static_cast<int>(polilinee), punti_attesi);
    EXPECT_GT(archi, 8u);

    // The plan's main bars of X: one line at each of the n + 2 positions over the kerb band,
    // the bent ones (as many as the records hold) shorter than the straight ones.
    {
        const double S = X0 + 3 * Lpl, P = Y0, Ppil = d.ProfonditaPilastro, Cx = S - d.LarghezzaPilastro / 2;
        const int n = conta(true, "dir_inf"), m = conta(true, "pie_inf");
        const double dritto = Lpl - 2 * c + 2;
        int posizioni = 0, corte = 0;
        for (int i = 0; i <= n + 1; ++i) {
            const double y = (P - Ppil - k) + i * (Ppil + 2 * k) / (n + 1);
            for (const Linea& t : linee) {
                if (t.colore != 1 || std::fabs(t.y1 - y) > 1e-6 || std::fabs(t.y2 - y) > 1e-6) continue;
                if (t.x1 < Cx - Lpl / 2 - 1e-6 || t.x2 > Cx + Lpl / 2 + 1e-6) continue;
                ++posizioni;
                corte += std::fabs(t.x2 - t.x1) < dritto - 1e-6;
            }
        }
        EXPECT_EQ(posizioni, n + 2);
        EXPECT_EQ(corte, std::min(m, n));
    }

    // The print: one page to the PDF printer, the list untouched.
    w().Invia("Stampa Disegno");
    ASSERT_FALSE(w().UltimaStampaTavola.empty());
    EXPECT_TRUE(fs::exists(w().UltimaStampaTavola)) << w().UltimaStampaTavola;
    EXPECT_EQ(LeggiDisplayList().size(), lista.size());

    // A "\Doc" that cannot be written: the message, no completion message. Where permissions do
    // not hold (a superuser), a folder standing where the file goes does the same.
    fs::remove(dxf());
    const fs::path doc = lavori() / "Doc";
    fs::permissions(doc, fs::perms::owner_read | fs::perms::owner_exec);
    if (std::FILE* f = std::fopen((doc / "prova").c_str(), "w")) {
        std::fclose(f);
        fs::remove(doc / "prova");
        fs::create_directories(dxf() / "x");
    }
    const std::size_t m1 = messaggi().size();
    w().Invia("DXF");
    fs::permissions(doc, fs::perms::owner_all);
    ASSERT_EQ(messaggi().size(), m1 + 1);
    EXPECT_EQ(messaggi().back().rfind("Impossibile creare il file:", 0), 0u) << messaggi().back();
    EXPECT_FALSE(fs::is_regular_file(dxf()));
    fs::remove_all(dxf());

    // A new run drops the sheet: it belongs to the old bars.
    dunor().BarraStrum.click_button(27);
    EXPECT_FALSE(w().Comandi.TavolaPronta);
}

// Fault pinned: the editor, the report's bill and the sheet gave the bars different lengths. On
// the shipped footing (sloped faces, flexible) the bent bars were one record "14ø12 L=196" while
// the sheet split them into groups of 196, 216, 238 and 259 (4.3 kg of steel a direction
// missing from the bill); the hoop was 557 in the editor and 562 on the sheet, the straight bar
// 242 in the report and 240 in the DXF. Each group is now a record of its own, and every record,
// every "L=" of the DXF and every row of the bill carry the length of the bar's shape, computed
// here by hand from the section's geometry: the hoop inset by the cover (its top run doubled),
// the straight bar between the covers less the two bends, each group's 45° legs from the kerb's
// edge, Q further out and R lower group by group, under the sloped face; every leg rounded, two
// hooks of Lu + 2π each.
TEST_F(TavolaPlintoFinestra, UnaLunghezzaPerFerroInEditorDistintaETavola) {
    esegui("sagome.pls");
    w().AggiornaCalcoli();
    ASSERT_TRUE(w().riverifica().Riuscito) << w().riverifica().Messaggio;
    ASSERT_TRUE(w().Comandi.TavolaPronta);
    w().Invia("DXF");
    const drawing_test::LetturaDxf l = drawing_test::leggi_dxf(dxf());
    ASSERT_TRUE(l.ok) << l.errors;
    const auto nel_dxf = [&](long L) {
        for (const std::string& e : l.entities)
            if (e.starts_with("TEXT") && e.ends_with(" L=" + std::to_string(L))) return true;
        return false;
    };

    const DatiPlinto& d = w().dati();
    const auto g = GeometriaPlinto(d);
    const auto& pr = w().risultati().Progetto;
    const double H = d.AltezzaPlinto, Hr = pr.AltezzaRisega, c = d.Copriferro, r = 2;
    const double gancio = std::nearbyint(pr.LunghezzaUncino + 2 * std::numbers::pi);
    const double kPi = std::numbers::pi, q2 = std::numbers::sqrt2;
    ASSERT_LT(Hr, H);
    const auto& F = Armature.Ferri;
    const int K = w().Pagina.Ferri().NumFerriDirX;
    double massa = 0;
    int gruppi_visti = 0;
    for (int dir = 0; dir < 2; ++dir) {
        const bool x = dir == 0;
        const double a = x ? d.LarghezzaPlinto : d.ProfonditaPlinto;
        const double w_ = x ? d.LarghezzaPilastro : d.ProfonditaPilastro;
        const double kL = x ? g.CordoloSin : g.CordoloBasso, kR = x ? g.CordoloDes : g.CordoloAlto;
        const double t1 = x ? g.InclinazioneSin : g.InclinazioneBasso, t2 = x ? g.InclinazioneDes : g.InclinazioneAlto;
        const double s = a / 2 - w_ / 2, e = x ? g.EccentricitaXConSegno : g.EccentricitaYConSegno;
        ASSERT_EQ(e, 0);
        ASSERT_LE(t1, kPi / 4);  // flexible: the bent bars rise at 45° on both sides
        ASSERT_LE(t2, kPi / 4);
        // The hoop: top run between the kerbs' edges less the cover's bevel, the sloped legs down
        // to the edges' tops less the cover, the edges, the bottom.
        const double xa = -w_ / 2 - kL + c * std::tan(t1 / 2), xb = w_ / 2 + kR - c * std::tan(t2 / 2);
        const double yT = H - c, yb = c;
        const double ySx = Hr - c * std::tan(kPi / 4 - t1 / 2), yDx = Hr - c * std::tan(kPi / 4 - t2 / 2);
        const double top = std::nearbyint(xb - xa);
        const double staffa = 2 * top + std::nearbyint(std::hypot(a / 2 - c - xb, yT - yDx)) +
                              std::nearbyint(yDx - yb) + std::nearbyint(a - 2 * c) + std::nearbyint(ySx - yb) +
                              std::nearbyint(std::hypot(xa + a / 2 - c, yT - ySx)) + 2 * gancio;
        const double dritto = std::nearbyint(a - 2 * c - 2 * r) + 2 * gancio;
        // The bent groups, as many as this direction's "pie_inf" records.
        std::vector<int> piegati;
        for (int i = 1; i <= Armature.NumFerri; ++i)
            if ((i <= K) == x && rt::trim(F.TipoFerro(i).str()) == "pie_inf") piegati.push_back(i);
        const int J = static_cast<int>(piegati.size());
        ASSERT_GE(J, 2) << dir;
        const auto lato = [&](double th, double k, double& Dj, double& Qj, double& Rj) {
            const double set_back = r / (q2 * std::tan((3 * kPi / 4 - th) / 2));  // the hook's bend
            const double N = std::min(Hr, s) - c - c * std::tan(kPi / 4 - th / 2);
            const double O = std::max(s - c - N - k, 0.0);
            const double f = std::tan(th) / (1 + std::tan(th));
            Qj = std::max((O - k - c) / (J - 1), 0.0);
            Rj = Qj * f;
            Dj = N - set_back + O * f;
        };
        double DL, QL, RL, DR, QR, RR;
        lato(t1, kL, DL, QL, RL);
        lato(t2, kR, DR, QR, RR);
        std::vector<double> L_piegati;
        for (int j = 0; j < J; ++j)
            L_piegati.push_back(std::nearbyint(q2 * (DR - j * RR)) + std::nearbyint(w_ + kL + kR + j * (QL + QR)) +
                                std::nearbyint(q2 * (DL - j * RL)) + 2 * gancio);
        // Groups further along the faces are longer: different positions, different lengths.
        EXPECT_LT(L_piegati.front(), L_piegati.back()) << dir;

        for (int i = 1; i <= Armature.NumFerri; ++i) {
            if ((i <= K) != x) continue;
            const std::string tipo = rt::trim(F.TipoFerro(i).str());
            double L = 0;
            if (tipo == "dir_inf") L = dritto;
            else if (tipo == "sta_pli") L = staffa;
            else if (tipo == "pie_inf")
                L = L_piegati[static_cast<std::size_t>(std::find(piegati.begin(), piegati.end(), i) - piegati.begin())];
            else continue;
            gruppi_visti += tipo == "pie_inf";
            const int n = F.NumFerriGruppo(i), fi = F.Diametro(i);
            const std::string testo = std::to_string(n) + std::string(rt::kDiameterSign) + std::to_string(fi) + "   L=" +
                                      std::to_string(static_cast<long>(L));
            EXPECT_EQ(rt::trim(F.TestoFerro(i).str()), testo) << dir << " " << tipo << " " << i;
            EXPECT_TRUE(nel_dxf(static_cast<long>(L))) << dir << " " << tipo << ": L=" << L;
            // The bill's row: n bars of fi mm, L cm, π fi²/400 · L · 0.007845 kg/cm³, to the hundredth.
            massa += std::round(n * kPi * fi * fi / 400 * L * 0.007845 * 100) / 100;
        }
    }
    EXPECT_GE(gruppi_visti, 4);
    // The bill's total as the report prints it, rounded up to the kg.
    const std::string t = w().RTBox.Text();
    const auto k = t.find("Acciaio tipo ");
    ASSERT_NE(k, std::string::npos);
    const std::string riga = t.substr(k, t.find('\r', k) - k);
    EXPECT_TRUE(riga.ends_with("[kg] " + std::to_string(static_cast<long>(std::ceil(massa - 1e-9))))) << riga << " " << massa;
}

// The figures the editor writes beside record i, drawn alone on its view: its whole numbers, and
// the length its label gives after "L=".
struct CifreFerro {
    std::vector<long> cifre;
    long L = -1;
};
CifreFerro CifreDisegnate(Plinto& w, int i) {
    const bool x = i <= w.Pagina.Ferri().NumFerriDirX;
    platform::PictureBox& pic = x ? w.Pagina.PicArm5 : w.Pagina.PicArm6;
    const auto& v = w.Pagina.Ferri().Viste;
    pic.cls();
    Vista.PicArmatura = &pic;
    DisegnaFerro(rt::trim(Armature.Ferri.TipoFerro(i).str()), i, "Long", x ? v.UnitaPixelArmX : v.UnitaPixelArmY);
    CifreFerro c;
    for (const auto& op : pic.ops()) {
        const auto* t = std::get_if<platform::TextOp>(&op);
        if (!t) continue;
        const std::string s = rt::trim(t->text);
        if (!s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char ch) { return std::isdigit(ch); }))
            c.cifre.push_back(std::stol(s));
        else if (const auto k = s.find("L="); k != std::string::npos)
            c.L = std::stol(s.substr(k + 2));
    }
    w.Pagina.RidisegnaFerri();
    return c;
}

// The length of bent group j of J of one direction, worked out on the section's own lines: the
// sloped face from the kerb's edge (height H) down to the footing's edge (height Hr), and its
// cover line, the face moved in by the cover. The last group's foot lies where a 45° line from the
// bottom bars reaches the hoop's corner (the cover line over the edge less its cover), the first
// at the kerb's edge, the others evenly between, less a kerb and a cover; each leg rises at 45°
// from its foot to the cover line, short by the bend of its hook, and is as long as Pythagoras
// gives; the bottom run joins the two feet. Every leg to the whole centimetre, two hooks of
// Lu + 2π.
double LunghezzaGruppo(const DatiPlinto& d, const GeometriaDelPlinto& g, const ProgettoPlinto& pr, bool x, int j,
                       int J) {
    const double a = x ? d.LarghezzaPlinto : d.ProfonditaPlinto, w = x ? d.LarghezzaPilastro : d.ProfonditaPilastro;
    const double e = x ? g.EccentricitaXConSegno : g.EccentricitaYConSegno;
    const double H = d.AltezzaPlinto, Hr = pr.AltezzaRisega, c = d.Copriferro, r = 2, kPi = std::numbers::pi;
    const double gancio = std::nearbyint(pr.LunghezzaUncino + 2 * kPi);
    double somma = 2 * gancio;
    double fondo = 0;
    for (const double verso : {1.0, -1.0}) {
        const double k = verso > 0 ? (x ? g.CordoloDes : g.CordoloAlto) : (x ? g.CordoloSin : g.CordoloBasso);
        // Abscissae outwards from the footing's centre on this side; heights from its underside.
        const double uK = w / 2 + verso * e + k, uE = a / 2;
        const double tanT = (H - Hr) / (uE - uK), secT = std::hypot(1.0, tanT);
        const auto copertura = [&](double u) { return H - (u - uK) * tanT - c * secT; };
        const auto incontro = [&](double u0) {  // the 45° line from (u0, c) meets the cover line
            return (H - c * secT + uK * tanT - c + u0) / (1 + tanT);
        };
        const double piede_ultimo = (uE - c) - (copertura(uE - c) - c);
        const double Q = (piede_ultimo - uK - k - c) / (J - 1);
        const double u0 = uK + j * Q;
        const double theta = std::atan(tanT);
        const double d45 = incontro(u0) - u0 - r / (std::numbers::sqrt2 * std::tan((3 * kPi / 4 - theta) / 2));
        somma += std::nearbyint(std::hypot(d45, d45));
        fondo += u0;
    }
    return somma + std::nearbyint(fondo);
}

// The mid-height bar of one direction on a footing whose faces are no steeper than 45°, worked out
// on the section's own lines: the run between the column's faces at half the height H/2; on each
// side a leg rising at 45° from the column's face to the cover line of the sloped face (the face
// from the kerb's edge at H down to the footing's edge at Hr, moved in by the cover), short by the
// bend of its hook, as long as Pythagoras gives. Every leg to the whole centimetre, two hooks of
// Lu + 2π.
double LunghezzaMedio(const DatiPlinto& d, const GeometriaDelPlinto& g, const ProgettoPlinto& pr, bool x) {
    const double a = x ? d.LarghezzaPlinto : d.ProfonditaPlinto, w = x ? d.LarghezzaPilastro : d.ProfonditaPilastro;
    const double e = x ? g.EccentricitaXConSegno : g.EccentricitaYConSegno;
    const double H = d.AltezzaPlinto, Hr = pr.AltezzaRisega, c = d.Copriferro, r = 2, kPi = std::numbers::pi;
    double somma = std::nearbyint(w) + 2 * std::nearbyint(pr.LunghezzaUncino + 2 * kPi);
    for (const double verso : {1.0, -1.0}) {
        const double k = verso > 0 ? (x ? g.CordoloDes : g.CordoloAlto) : (x ? g.CordoloSin : g.CordoloBasso);
        // Abscissae outwards from the footing's centre on this side; heights from its underside.
        const double uC = w / 2 + verso * e, uK = uC + k, uE = a / 2;
        const double tanT = (H - Hr) / (uE - uK), secT = std::hypot(1.0, tanT);
        EXPECT_LE(tanT, 1 + 1e-9) << "a face steeper than 45°";
        // The 45° line from (uC, H/2) meets H − (u − uK) tan θ − c sec θ.
        const double u = (H / 2 + uC + uK * tanT - c * secT) / (1 + tanT);
        EXPECT_GT(u, uK) << "the leg meets the top, not the sloped face";
        const double d45 = u - uC - r / (std::numbers::sqrt2 * std::tan((3 * kPi / 4 - std::atan(tanT)) / 2));
        somma += std::nearbyint(std::hypot(d45, d45));
    }
    return somma;
}

// Fault pinned: the editor drew every bent group with one shape, from the column faces, the end
// bends of the end style: on the shipped footing a group read 15+53+40+53+15 = 176 beside its
// label L=207. Each group's record now has its own shape as the sheet draws it: the figures the
// editor writes beside it add up to its label's L, and that L is the group's length worked out
// here from the section's lines; in every end style, on the shipped footing and on one 80 high
// with a kerb, and after a deleted group has moved the others along the faces.
TEST_F(TavolaPlintoFinestra, OgniGruppoPiegatoConLaSuaSagoma) {
    struct Caso {
        const char* nome;
        std::string altezza, cordolo;
        int stile;
    };
    const std::vector<Caso> casi = {{"sagoma1.pls", "60", "0", 3}, {"sagoma2.pls", "60", "0", 1},
                                    {"sagoma3.pls", "60", "0", 2}, {"sagoma4.pls", "60", "0", 4},
                                    {"sagoma5.pls", "80", "10", 3}};
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        ASSERT_NO_FATAL_FAILURE(esegui_in_stile(
            caso.nome, caso.stile, {{kPlAltezzaPlinto, caso.altezza}, {kPlCordoloReggiCassero, caso.cordolo}}));
        const DatiPlinto& d = w().dati();
        const GeometriaDelPlinto g = GeometriaPlinto(d);
        const ProgettoPlinto& pr = w().risultati().Progetto;
        ASSERT_LT(pr.AltezzaRisega, d.LarghezzaPlinto / 2 - d.LarghezzaPilastro / 2);
        const auto verifica = [&](const char* quando) {
            SCOPED_TRACE(quando);
            const int K = w().Pagina.Ferri().NumFerriDirX;
            for (const bool x : {true, false}) {
                std::vector<int> gruppi;
                for (int i = x ? 1 : K + 1; i <= (x ? K : Armature.NumFerri); ++i)
                    if (rt::trim(Armature.Ferri.TipoFerro(i).str()) == "pie_inf") gruppi.push_back(i);
                const int J = static_cast<int>(gruppi.size());
                ASSERT_GE(J, 2) << x;
                for (int j = 0; j < J; ++j) {
                    const CifreFerro c = CifreDisegnate(w(), gruppi[static_cast<std::size_t>(j)]);
                    long somma = 0;
                    for (long v : c.cifre) somma += v;
                    EXPECT_EQ(somma, c.L) << x << " group " << j;
                    EXPECT_EQ(c.L, LunghezzaGruppo(d, g, pr, x, j, J)) << x << " group " << j;
                }
            }
        };
        verifica("after the run");
        // The last X group deleted: the sheet's shapes of the others move along the faces.
        Armature.TipoSelezione = "Long";
        Armature.FerroSel = w().Pagina.Ferri().NumFerriDirX - 1;
        ASSERT_EQ(rt::trim(Armature.Ferri.TipoFerro(Armature.FerroSel).str()), "pie_inf");
        w().Invia("Long_Elimina");
        ASSERT_TRUE(w().PredisposizioneDisegni());
        verifica("after a deletion and the sheet");
        Modulo.DatiModificati = false;
        ui.answer_message(platform::vbNo);  // the edited bars are not kept
        dunor().MNU_File_ChiudiMod.click();
    }
}

// The hoop of one direction worked out on the section's own outline: the footing from its left
// edge (0) to its right edge (a), the faces from the step Hr at each edge up to the kerbs' edges
// at the top H (a face that reaches the edge is vertical, no step corner on it), moved in by the
// cover (Rientro); each leg to the whole centimetre, halves to even, the top run twice, two
// hooks of Lu + 2π.
double LunghezzaStaffa(const DatiPlinto& d, const GeometriaDelPlinto& g, const ProgettoPlinto& pr, bool x) {
    const double a = x ? d.LarghezzaPlinto : d.ProfonditaPlinto, w = x ? d.LarghezzaPilastro : d.ProfonditaPilastro;
    const double e = x ? g.EccentricitaXConSegno : g.EccentricitaYConSegno;
    const double kL = x ? g.CordoloSin : g.CordoloBasso, kR = x ? g.CordoloDes : g.CordoloAlto;
    const double H = d.AltezzaPlinto, Hr = pr.AltezzaRisega;
    const double uL = std::max(a / 2 + e - w / 2 - kL, 0.0), uR = std::min(a / 2 + e + w / 2 + kR, a);
    std::vector<std::pair<double, double>> sezione = {{0, 0}, {a, 0}};
    if (uR < a - 1e-9) sezione.push_back({a, Hr});
    sezione.push_back({uR, H});
    sezione.push_back({uL, H});
    if (uL > 1e-9) sezione.push_back({0, Hr});
    const auto q = Rientro(sezione, d.Copriferro);
    const std::size_t alto = uR < a - 1e-9 ? 3 : 2;  // the top run's right end
    double L = 2 * std::nearbyint(pr.LunghezzaUncino + 2 * std::numbers::pi);
    for (std::size_t k = 0; k < q.size(); ++k) {
        const auto u = q[k], v = q[(k + 1) % q.size()];
        L += (k == alto ? 2 : 1) * std::nearbyint(std::hypot(v.first - u.first, v.second - u.second));
    }
    return L;
}

// The straight bar: the footing less both covers and the bend (radius 2) of each hook, to the
// whole centimetre, halves to even, two hooks of Lu + 2π.
double LunghezzaDiritto(const DatiPlinto& d, const ProgettoPlinto& pr, bool x) {
    const double a = x ? d.LarghezzaPlinto : d.ProfonditaPlinto;
    return std::nearbyint(a - 2 * d.Copriferro - 2 * 2) + 2 * std::nearbyint(pr.LunghezzaUncino + 2 * std::numbers::pi);
}

// Every straight bar and hoop of both views as the editor draws it: its figures add up to its
// label's L, the L worked out above from the footing.
void VerificaDirittiEStaffe(Plinto& w) {
    const DatiPlinto& d = w.dati();
    const GeometriaDelPlinto g = GeometriaPlinto(d);
    const ProgettoPlinto& pr = w.risultati().Progetto;
    const int K = w.Pagina.Ferri().NumFerriDirX;
    int visti = 0;
    for (int i = 1; i <= Armature.NumFerri; ++i) {
        const std::string tipo = rt::trim(Armature.Ferri.TipoFerro(i).str());
        if (tipo != "dir_inf" && tipo != "sta_pli") continue;
        SCOPED_TRACE(tipo + " " + std::to_string(i));
        const bool x = i <= K;
        const CifreFerro c = CifreDisegnate(w, i);
        long somma = 0;
        for (long v : c.cifre) somma += v;
        EXPECT_EQ(somma, c.L);
        EXPECT_EQ(c.L, tipo == "dir_inf" ? LunghezzaDiritto(d, pr, x) : LunghezzaStaffa(d, g, pr, x));
        ++visti;
    }
    EXPECT_GE(visti, 4);
}

// Fault pinned: the editor drew the straight bar from cover to cover with hooks of the end
// bend and the hoop with its own corners, not the sheet's: on the shipped footing a straight bar
// read 15+192+15 = 222 beside its L=220 and a hoop 504 beside L=512. Each is now the sheet's
// shape: its figures add up to its L, and that L is the one worked out from the footing; in every
// end style, on the shipped footing, on one 80 high with a kerb, on one of 198.5 × 160.5 (whose
// runs the sheet writes halves to even and the editor halves away from zero), and with the
// column at the footing's edge (a vertical face), after the run and after the sheet.
TEST_F(TavolaPlintoFinestra, DirittiEStaffeConLaSagomaDellaTavola) {
    struct Caso {
        const char* nome;
        int stile;
        std::vector<std::pair<int, std::string>> caselle;
    };
    const std::vector<Caso> casi = {{"staffa1.pls", 3, {}},
                                    {"staffa2.pls", 1, {}},
                                    {"staffa3.pls", 2, {}},
                                    {"staffa4.pls", 4, {}},
                                    {"staffa5.pls", 3, {{kPlAltezzaPlinto, "80"}, {kPlCordoloReggiCassero, "10"}}},
                                    {"staffa6.pls", 3, {{kPlLarghezzaPlinto, "198,5"}, {kPlProfonditaPlinto, "160,5"}}},
                                    {"staffa7.pls", 2, {{kPlEccentricitaX, "80"}}}};
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        ASSERT_NO_FATAL_FAILURE(esegui_in_stile(caso.nome, caso.stile, caso.caselle));
        {
            SCOPED_TRACE("after the run");
            VerificaDirittiEStaffe(w());
        }
        ASSERT_TRUE(w().PredisposizioneDisegni());
        {
            SCOPED_TRACE("after the sheet");
            VerificaDirittiEStaffe(w());
        }
        Modulo.DatiModificati = false;
        ui.answer_message(platform::vbNo);  // the edited bars are not kept
        dunor().MNU_File_ChiudiMod.click();
    }
}

// Fault pinned: in each section's schedule the straight bar's run figure ("188" on the shipped
// footing) stood on its own "L=220", the count written above the bar and the total under it
// where the figure goes. Every text of the sheet's DXF is now clear of every other: on the
// shipped footing, on other sizes (whose bars and bent groups differ) and with a mid-height bar
// dropped on each view.
TEST_F(TavolaPlintoFinestra, NessunTestoDellaTavolaSuUnAltro) {
    struct Caso {
        const char* nome;
        int stile;
        std::vector<std::pair<int, std::string>> caselle;
        bool medio = false;
    };
    const std::vector<Caso> casi = {
        {"testi1.pls", 3, {}},
        {"testi2.pls", 3, {{kPlAltezzaPlinto, "80"}, {kPlCordoloReggiCassero, "10"}}},
        {"testi3.pls", 1, {{kPlLarghezzaPlinto, "320"}, {kPlProfonditaPlinto, "140"}, {kPlEccentricitaX, "40"}}},
        {"testi4.pls", 3, {}, true},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        ASSERT_NO_FATAL_FAILURE(esegui_in_stile(caso.nome, caso.stile, caso.caselle));
        // "Piegato medio", the palette's top button, dropped on each view.
        if (caso.medio) {
            for (const bool x : {true, false}) ASSERT_EQ(lascia_dalla_palette(x, 500), "pie_med");
        }
        ASSERT_TRUE(w().PredisposizioneDisegni());
        if (caso.medio) {
            int medi = 0;
            for (const OpTavolaPlinto& o : w().UltimaTavola().Op) medi += o.tipo == OpTavolaPlinto::Tipo::Testo && o.testo.find("L=") == 0;
            ASSERT_EQ(medi, 2 * 6) << "each section's schedule with its mid-height bar";
        }
        w().Invia("DXF");
        ASSERT_TRUE(fs::exists(dxf()));
        etichette_test::NessunTestoSovrapposto(dxf());
        etichette_test::NessunTestoSuLinee(dxf());
        if (caso.medio) foto_distinta("plinto-tavola-distinta-medio.png", 6);
        Modulo.DatiModificati = false;
        if (w().ArmatureDaSalvare()) ui.answer_message(platform::vbNo);  // the edited bars are not kept
        dunor().MNU_File_ChiudiMod.click();
    }
}

// Fault pinned: a "Piegato inferiore" dropped from the palette kept a shape of its own, from the
// column faces, until the sheet was next prepared. At the drop it is the view's last group, in
// that group's shape, and the view's other groups move along the faces to make room: on both
// views every group's figures add up to its L, and that L is the group's length of J + 1 groups.
// Fault pinned too: a "Piegato medio" dropped from the palette kept a shape of its own, from the
// column faces, while the sheet gave its label the schedule's L: its figures did not add up to
// it (on this footing 122 at the drop beside L=123). At the drop, and again once the sheet is
// prepared, it has the schedule's shape: its figures add up to its L, the mid-height bar's length
// worked out from the footing.
TEST_F(TavolaPlintoFinestra, PiegatoDallaPaletteConLaSuaSagoma) {
    esegui("palette.pls");
    const DatiPlinto& d = w().dati();
    const GeometriaDelPlinto g = GeometriaPlinto(d);
    const ProgettoPlinto& pr = w().risultati().Progetto;
    const auto medi = [&](bool x) {
        std::vector<int> v;
        const int K = w().Pagina.Ferri().NumFerriDirX;
        for (int i = x ? 1 : K + 1; i <= (x ? K : Armature.NumFerri); ++i)
            if (rt::trim(Armature.Ferri.TipoFerro(i).str()) == "pie_med") v.push_back(i);
        return v;
    };
    const auto VerificaMedio = [&](int i, bool x, const char* quando) {
        SCOPED_TRACE(quando);
        const CifreFerro c = CifreDisegnate(w(), i);
        long somma = 0;
        for (long v : c.cifre) somma += v;
        EXPECT_EQ(somma, c.L);
        EXPECT_EQ(c.L, LunghezzaMedio(d, g, pr, x));
    };
    for (const bool x : {true, false}) {
        SCOPED_TRACE(x ? "X" : "Y");
        const auto gruppi = [&] {
            std::vector<int> v;
            const int K = w().Pagina.Ferri().NumFerriDirX;
            for (int i = x ? 1 : K + 1; i <= (x ? K : Armature.NumFerri); ++i)
                if (rt::trim(Armature.Ferri.TipoFerro(i).str()) == "pie_inf" && Armature.Ferri.NumFerriGruppo(i) > 0)
                    v.push_back(i);
            return v;
        };
        const std::size_t prima = gruppi().size();
        ASSERT_GE(prima, 2u);
        // "Piegato inferiore", between 1130 and 2265 twips down the palette, dropped on the view.
        ASSERT_EQ(lascia_dalla_palette(x, 1700), "pie_inf");
        const std::vector<int> dopo = gruppi();
        ASSERT_EQ(dopo.size(), prima + 1);
        const int J = static_cast<int>(dopo.size());
        for (int j = 0; j < J; ++j) {
            const CifreFerro c = CifreDisegnate(w(), dopo[static_cast<std::size_t>(j)]);
            long somma = 0;
            for (long v : c.cifre) somma += v;
            EXPECT_EQ(somma, c.L) << "group " << j;
            EXPECT_EQ(c.L, LunghezzaGruppo(d, g, pr, x, j, J)) << "group " << j;
        }
        // "Piegato medio", the palette's top button, dropped on the view.
        ASSERT_EQ(lascia_dalla_palette(x, 500), "pie_med");
        ASSERT_EQ(medi(x).size(), 1u);
        VerificaMedio(medi(x).front(), x, "at the drop");
    }
    ASSERT_TRUE(w().PredisposizioneDisegni());
    for (const bool x : {true, false}) {
        SCOPED_TRACE(x ? "X" : "Y");
        ASSERT_EQ(medi(x).size(), 1u);
        VerificaMedio(medi(x).front(), x, "after the sheet");
    }
}

// Pins two faults of this window's own copy of the sheet plumbing: a pass whose display list
// could not be written left its bitmap as if it were the project's sheet, and a print that
// failed left the earlier print's page named as the last one.
TEST_F(TavolaPlintoFinestra, AFailedPassLeavesNoBitmapAndAFailedPrintNoPage) {
    esegui("fallita.pls");
    ASSERT_TRUE(w().PredisposizioneDisegni());
    const fs::path bmp = lavori() / "Img" / "fallita.bmp";
    ASSERT_TRUE(fs::exists(bmp));
    const fs::path lista = percorso_data_dis();
    fs::remove(lista);
    fs::create_directories(lista / "occupato");  // a folder where the list's file should go
    EXPECT_FALSE(w().PredisposizioneDisegni());
    EXPECT_FALSE(w().Comandi.TavolaPronta);
    EXPECT_FALSE(fs::exists(bmp));
    fs::remove_all(lista);

    ASSERT_TRUE(w().PredisposizioneDisegni());
    w().Invia("Stampa Disegno");
    ASSERT_FALSE(w().UltimaStampaTavola.empty());
    const std::size_t n = messaggi().size();
    drawing_test::senza_cartella_doc(lavori(), [&] { w().Invia("Stampa Disegno"); });
    ASSERT_GT(messaggi().size(), n);
    EXPECT_EQ(messaggi().back(), "Il disegno non è stato stampato.");
    EXPECT_TRUE(w().UltimaStampaTavola.empty()) << w().UltimaStampaTavola;
}

}  // namespace
}  // namespace dunor
