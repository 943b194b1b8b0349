#include "modules/floor_slab/drawings/viste_resistenti.h"

#include <algorithm>
#include <cmath>

#include "common/bars/parti_momento.h"
#include "common/drawing/disegna_inviluppo.h"
#include "common/drawing/mirino.h"
#include "common/drawing/snap.h"
#include "common/drawing/stato_disegno.h"
#include "common/drawing/testi_viste.h"
#include "modules/floor_slab/drawings/diagrammi.h"
#include "runtime/format.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

std::size_t u(int i) { return static_cast<std::size_t>(i); }

// What the resisting values depend on, as numbers: the slab of the run at these abscissae and,
// for the moment, every bar that can feed a face.
std::vector<double> Chiave(const SolaioResistente& t, const StatoArmature* a) {
    std::vector<double> k;
    k.reserve(64);
    k.push_back(t.n);
    for (const auto* v : {&t.XAppoggi, &t.Luce, &t.BaseAppoggio}) k.insert(k.end(), v->begin(), v->end());
    const MaterialiCalcolo& m = t.MaterialiProgetto;
    k.insert(k.end(), {t.AltezzaSolaio, t.AltezzaSbalzoSin, t.AltezzaSbalzoDes, t.SpessoreSoletta,
                       t.LarghezzaNervatura, t.InterasseTravetti, t.FasciaPiena, t.AltezzaUtile,
                       t.AltezzaUtileSbalzoSin, t.AltezzaUtileSbalzoDes, double(t.TipoSezione),
                       double(t.MetodoCalcolo), t.Copriferro, t.SigmaFeAmm, t.TauC0, t.TauRd, m.Fcd, m.Fyd,
                       m.EAcciaio, m.EpsYd, m.EpsUk});
    if (a) {
        const int nf = std::min(a->NumFerri, a->Ferri.Capacita());
        const int nv = std::min(6, a->Ferri.VerticiMax());
        for (int f = 1; f <= nf; ++f) {
            const TipoFerroMomento tipo = TipoPerMomento(*a, f);
            if (tipo == TipoFerroMomento::Altro) continue;
            k.push_back(static_cast<double>(tipo));
            for (int v = 1; v <= nv; ++v) k.push_back(a->Ferri.XVertice(f, v));
            for (unsigned char ch : a->Ferri.TestoFerro(f).str()) k.push_back(ch);
            k.push_back(-1);
        }
    }
    return k;
}

const InviluppoResistente& DaMemoria(StatoPicArm5Solaio::Memoria& m, std::vector<double> chiave, long& ricalcoli,
                                     const auto& calcola) {
    if (!m.valida || m.chiave != chiave) {
        m.inviluppo = calcola();
        m.chiave = std::move(chiave);
        m.valida = true;
        ++ricalcoli;
    }
    return m.inviluppo;
}

std::string UnitaMomento(const ContestoViste& c) { return c.SI() ? " daN\xC2\xB7m" : " kg\xC2\xB7m"; }
std::string UnitaTaglio(const ContestoViste& c) { return c.SI() ? " daN" : " kg"; }

void Vista(platform::Surface& p, const RisultatiSolaio& r, const SolaioArmature& t, const StatoArmature* a,
           const ContestoViste& c, StatoPicArm5Solaio& s, bool momento) {
    const char* tag = momento ? "01-VA.M " : "01-VA.T ";
    rt::run_trapped(tag, [&](int& cl) {
        cl = 1;
        p.set_auto_redraw(true);
        p.cls();
        p.set_draw_style(platform::DrawStyle::Solid);
        ImpostaPicArm5Solaio(s, t, p.width_pixels(), p.height_pixels());
        p.scale(0, 0, s.ScaleWidth, s.ScaleHeight);
        const double S = s.ScalaPicArm5, ya = s.YAssePicArm5;
        const int n = t.N;
        const double fine = s.XAppoggiVista.empty() ? 0 : s.XAppoggiVista.back() + s.LuceSbalzoDes;
        cl = 2;
        // Axis and supports.
        const auto asse = [&] {
            if (s.XAppoggiVista.empty()) return;
            p.set_draw_width(2);
            p.line(s.XAppoggiVista[0], -ya, fine, -ya, platform::qb_color(0));
            p.set_draw_width(1);
        };
        asse();
        {
            const platform::Font prima = p.font();
            platform::Font f = prima;
            f.name = "Arial";
            f.size = 7;
            p.set_font(f);
            const platform::Color g = platform::qb_color(8);
            for (int i = 1; i <= n + 1 && u(i) < s.XAppoggiVista.size(); ++i) {
                const double x = s.XAppoggiVista[u(i)], y = -ya;
                p.line(x, y, x - 10 * S, y + 10 * S, g);
                p.line(x - 10 * S, y + 10 * S, x + 10 * S, y + 10 * S, g);
                p.line(x + 10 * S, y + 10 * S, x, y, g);
                const std::string nome = u(i) < t.NomeAppoggio.size() ? t.NomeAppoggio[u(i)] : "";
                if (!nome.empty()) ScriviVista(p, x - p.text_width(nome) / 2, y + 10 * S, nome, g);
            }
            p.set_font(prima);
        }
        cl = 3;
        // The resisting values first: the scale takes the larger of both maxima.
        const InviluppoResistente* inv = nullptr;
        if (r.Riuscito) {
            inv = momento ? &MomentoResistenteVista(s, r, *a) : &TaglioResistenteVista(s, r);
            s.CampataCorrente = inv->CampataUltima;
        }
        s.MomentoMaxDiagramma = MomentoMassimoDiagrammaSolaio(r);
        s.TaglioMax = TaglioMassimoDiagrammaSolaio(r);
        const double progetto = r.Riuscito ? (momento ? s.MomentoMaxDiagramma : s.TaglioMax) : 0;
        double& resistente = momento ? s.MomentoResistenteMax : s.TaglioResistenteMax;
        // The maximum of the previous drawing sets this one's scale; this drawing leaves its own.
        const double massimo = std::max(progetto, resistente);
        const double utile = s.ScaleHeight - 19 * S;
        double& scala = momento ? s.ScalaMomentoPicArm5 : s.ScalaTaglioPicArm5;
        scala = massimo > 0 && utile > 0 && std::isfinite(massimo) ? 2 * 1.02 * massimo / utile : 0;
        resistente = inv ? inv->Massimo : 0;
        if (!momento && inv && r.Solaio.MetodoCalcolo != 0) {
            const auto& v = inv->Superiore;
            s.VRd = v.size() > 1 ? v[v.size() - 2] : 0;
        }
        cl = 4;
        if (scala > 0) {
            platform::Surface* prima = Disegno.PicDisegno;
            Disegno.PicDisegno = &p;
            Disegno.ColoreDis = 12;
            if (momento)
                Diagramma_Momento(r, s.XPrimoAppoggioPicArm5, ya, scala);
            else
                Diagramma_Taglio(r, s.XPrimoAppoggioPicArm5, ya, scala);
            Disegno.PicDisegno = prima;
            cl = 5;
            if (inv) DisegnaInviluppo(SegmentiInviluppo(*inv, scala, ya), &p, false);
        }
        cl = 6;
        asse();
        cl = 7;
        platform::Font f = p.font();
        f.size = 6.75;
        f.bold = true;
        p.set_font(f);
        const std::string titolo =
            momento ? "Diagramma inviluppo del momento resistente." : "Diagramma inviluppo del taglio resistente.";
        const double tx = (s.ScaleWidth - p.text_width(titolo)) / 2;
        const double ty = s.ScaleHeight - 1.5 * p.text_height(titolo);
        // The caption only in the bitmap: drawn outside the persistent image, wiped after the save.
        p.set_auto_redraw(false);
        ScriviVista(p, tx, ty, titolo, platform::qb_color(0));
        cl = 8;
        SalvaImmagineVista(p, c, momento ? "_MomRes.bmp" : "_TagRes.bmp", tag);
        p.refresh();
        p.set_auto_redraw(true);
        cl = 9;
        DisegnaBandaTitolo(p, S, ColoreRGB(120, 120, 120), ColoreRGB(147, 147, 147), 0, 18 * S, 18 * S);
        f.name = "Arial";
        f.size = 8.25;
        f.bold = true;
        p.set_font(f);
        const platform::Color bianco = ColoreRGB(255, 255, 255);
        const bool slu = r.Solaio.MetodoCalcolo != 0;
        if (!slu) {
            ScriviVista(p, 15 * S, 3 * S,
                        momento ? "Momento Resistente " + c.UMForza + "\xC2\xB7m]"
                                : "Taglio Resistente del solo cls" + c.UMForza + "]",
                        bianco);
        } else if (momento) {
            ScriviVista(p, 15 * S, 3 * S, "Momento Resistente Ultimo (M", bianco);
            ScriviVista(p, 200 * S, 3 * S, ") " + c.UMForza + "\xC2\xB7m]", bianco);
            p.set_font_size(6.75);
            ScriviVista(p, 185 * S, 7 * S, "Rd", bianco);
        } else {
            ScriviVista(p, 15 * S, 3 * S, "Taglio Resistente del solo cls SLU (V", bianco);
            ScriviVista(p, 235 * S, 3 * S, ") " + c.UMForza + "]", bianco);
            p.set_font_size(7);
            ScriviVista(p, 216 * S, 7 * S, "Rd", bianco);
        }
    });
}

}  // namespace

void ImpostaPicArm5Solaio(StatoPicArm5Solaio& s, const SolaioArmature& t, double w, double h) {
    s.ScaleWidth = LarghezzaScalaPicArm6(t);
    s.ScaleHeight = w > 0 ? s.ScaleWidth * h / w : 0;
    s.ScalaPicArm5 = w > 0 ? s.ScaleWidth / w : 1;
    s.XOrigine = s.ScaleWidth / 2;
    s.XAppoggiVista = t.L.size() == u(t.N + 2) ? AscisseAppoggiSolaio(t.L) : std::vector<double>{};
    s.LuceSbalzoDes = t.LuceSbalzoDes();
    s.XPrimoAppoggioPicArm5 = s.XAppoggiVista.size() > 1 ? s.XAppoggiVista[1] : 0;
    s.YOrigine = -h / 2 * s.ScalaPicArm5;
    s.YAssePicArm5 = s.YOrigine - 9 * s.ScalaPicArm5;
}

const InviluppoResistente& MomentoResistenteVista(StatoPicArm5Solaio& s, const RisultatiSolaio& r,
                                                  const StatoArmature& a) {
    const SolaioResistente t = SolaioResistenteDa(r, s.XAppoggiVista);
    return DaMemoria(s.MemoriaMomento, Chiave(t, &a), s.Ricalcoli, [&] { return MomentoResistenteSolaio(t, a); });
}

const InviluppoResistente& TaglioResistenteVista(StatoPicArm5Solaio& s, const RisultatiSolaio& r) {
    const SolaioResistente t = SolaioResistenteDa(r, s.XAppoggiVista);
    return DaMemoria(s.MemoriaTaglio, Chiave(t, nullptr), s.Ricalcoli, [&] { return TaglioResistenteSolaio(t); });
}

void VistaArm_Mom(platform::Surface& p, const RisultatiSolaio& r, const SolaioArmature& t, const StatoArmature& a,
                  const ContestoViste& c, StatoPicArm5Solaio& s) {
    Vista(p, r, t, &a, c, s, true);
}

void VistaArm_Taglio(platform::Surface& p, const RisultatiSolaio& r, const SolaioArmature& t, const ContestoViste& c,
                     StatoPicArm5Solaio& s) {
    Vista(p, r, t, nullptr, c, s, false);
}

int DisegnaVistaMomento(platform::Surface& p, const RisultatiSolaio& r, const SolaioArmature& t,
                        const StatoArmature& a, const ContestoViste& c, StatoPicArm5Solaio& s) {
    // The first drawing's scale comes from the design maximum and the last resisting one.
    s.MomentoResistenteMax = 0;
    VistaArm_Mom(p, r, t, a, c, s);
    if (!(s.MomentoResistenteMax > s.MomentoMaxDiagramma)) return 1;
    VistaArm_Mom(p, r, t, a, c, s);
    return 2;
}

int DisegnaVistaTaglio(platform::Surface& p, const RisultatiSolaio& r, const SolaioArmature& t,
                       const ContestoViste& c, StatoPicArm5Solaio& s) {
    s.TaglioResistenteMax = 0;
    VistaArm_Taglio(p, r, t, c, s);
    if (!(s.TaglioResistenteMax > s.TaglioMax)) return 1;
    VistaArm_Taglio(p, r, t, c, s);
    return 2;
}

std::string PicArm5_Click(platform::Surface& p, const RisultatiSolaio& r, const SolaioArmature& t,
                          const StatoArmature& a, const ContestoViste& c, StatoPicArm5Solaio& s) {
    std::string tip;
    rt::run_trapped("01-PA5.C ", [&](int& cl) {
        cl = 1;
        p.set_auto_redraw(true);
        ++s.SceltaDiagrammaPicArm5;
        cl = 2;
        if (s.SceltaDiagrammaPicArm5 % 2 == 0) {
            tip = "Aggiorna Momento Resistente";
            DisegnaVistaMomento(p, r, t, a, c, s);
        } else {
            tip = "Aggiorna Taglio Resistente";
            DisegnaVistaTaglio(p, r, t, c, s);
        }
    });
    return tip;
}

std::string PicArm5_Menu(platform::Surface& p, const RisultatiSolaio& r, const SolaioArmature& t,
                         const StatoArmature& a, const ContestoViste& c, StatoPicArm5Solaio& s, bool taglio) {
    // The click raises the counter: from 1 it reaches the moment view, from 0 the shear view.
    s.SceltaDiagrammaPicArm5 = taglio ? 0 : 1;
    return PicArm5_Click(p, r, t, a, c, s);
}

LetturaPicArm5Solaio PicArm5_MouseMove(platform::Surface& p, const StatoPicArm5Solaio& s, double x, double y,
                                       std::string& testo_snap, bool chkSnap, const ContestoViste& c) {
    LetturaPicArm5Solaio l;
    rt::run_trapped("01-PA5.MM ", [&](int& cl) {
        cl = 1;
        l.BarraStato = rt::format_number(x, "0") + "; " + rt::format_number(y, "0");
        l.XCursore = x;
        l.YCursore = -y;
        cl = 2;
        const double passo = PassoSnapDaTesto(testo_snap, chkSnap);
        if (chkSnap) {
            l.XCursore = SnapValore(x, passo);
            l.YCursore = SnapValore(-y, passo);
        }
        cl = 3;
        const double S = s.ScalaPicArm5, xc = l.XCursore, yc = -l.YCursore;
        MirinoCursore(p, xc, yc, S, s.ScaleWidth, s.ScaleHeight);
        cl = 4;
        if (s.XAppoggiVista.size() < 2) return;
        const double fine = s.XAppoggiVista.back() + s.LuceSbalzoDes;
        if (!(s.XAppoggiVista[0] <= l.XCursore && l.XCursore <= fine)) return;
        l.SulSolaio = true;
        if (s.SceltaDiagrammaPicArm5 % 2 == 0) {
            const double v = s.ScalaMomentoPicArm5 * (s.YAssePicArm5 - l.YCursore);
            l.ToolTip = " [" + rt::format_number(v, "0.0") + UnitaMomento(c) + "]";
        } else {
            const double v = s.ScalaTaglioPicArm5 * (l.YCursore - s.YAssePicArm5);
            l.ToolTip = " [" + rt::format_number(v, "0.0") + UnitaTaglio(c) + "]";
        }
    });
    return l;
}

}  // namespace dunor
