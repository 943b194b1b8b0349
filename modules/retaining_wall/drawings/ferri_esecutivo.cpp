#include "modules/retaining_wall/drawings/ferri_esecutivo.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "common/bars/disegna_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/stato_disegno.h"
#include "common/finestra_calcolo.h"
#include "common/stato_modulo.h"
#include "common/stato_vista.h"
#include "modules/retaining_wall/reinforcement/editor_mouse.h"
#include "modules/retaining_wall/reinforcement/leggi_ferro.h"
#include "platform/draw/surface.h"
#include "runtime/text.h"

namespace dunor {

namespace {

std::string tipo(int i) { return rt::trim(std::string(Armature.Ferri.TipoFerro(i).str())); }

double DX(int i, int k) { return OffsetVerticeMuro(Armature.Ferri.XVertice(i, k) - Armature.Ferri.XVertice(i, 1)); }
double DY(int i, int k) { return OffsetVerticeMuro(Armature.Ferri.YVertice(i, k) - Armature.Ferri.YVertice(i, 1)); }

// The label metrics of the sheet: a new bar's places on views of kScalaEtichetteTavolaMuro units
// a pixel, the views' label font of 13 pixels and 7 a character.
ArmaturaMuro MetricaEtichette(const DatiMuro& d) {
    ArmaturaMuro m;
    m.ScalaVistaFondazione = m.ScalaVistaMensola = m.ScalaVistaRipartizione = kScalaEtichetteTavolaMuro;
    m.AltezzaTestoPx = 13;
    m.Copriferro = d.Copriferro;
    m.Sperone = d.Sperone;
    m.LunghezzaSperone = d.LunghezzaSperone;
    m.SpessoreSperoneIncastro = d.SpessoreSperoneIncastro;
    m.PosizioneSperone = d.PosizioneSperone;
    m.FerriAttesa = d.FerriAttesa;
    return m;
}

// The editor's table with every bar about its first vertex.
FerriLongTab FerriAttornoAlPrimoVertice() {
    FerriLongTab t = Armature.Ferri;
    const int n = std::min(Armature.NumFerri, t.Capacita());
    for (int i = 1; i <= n; ++i)
        for (int k = std::min(t.NumVertici(i), t.VerticiMax()); k >= 1; --k) {
            t.XVertice(i, k) = DX(i, k);
            t.YVertice(i, k) = DY(i, k);
        }
    return t;
}

// For its life the shared table holds the sheet's: every bar about its first vertex with its
// labels placed in drawing units, and the painter draws beside the sheet on the scratch picture.
// The editor's table and picture come back however it ends.
class TavolaFerriMuro {
public:
    TavolaFerriMuro(const DatiMuro& d, const FerriEsecutivoMuro& f) : scambio_(FerriAttornoAlPrimoVertice(), f.Tela) {
        const ArmaturaMuro m = MetricaEtichette(d);
        const int n = std::min(Armature.NumFerri, Armature.Ferri.Capacita());
        const int nf = std::clamp(f.NumFerriFondazione, 0, n);
        for (int i = 1; i <= n; ++i)
            PostiEtichetteFerroMuro(m, i, tipo(i), LunghezzaTotaleFerroMuro(i), i <= nf ? kVistaFondazione : kVistaMensola,
                                    FerroDivisoMuro(Armature.Ferri, i, d.FerriAttesa) && Armature.Ferri.NumVertici(i) >= 4);
    }

private:
    struct Scambio {
        FerriLongTab editor;
        platform::Control* tela;
        platform::Control* vista = Vista.PicArmatura;
        Scambio(FerriLongTab foglio, platform::Control* t) : editor(std::move(foglio)), tela(t) {
            std::swap(Armature.Ferri, editor);
        }
        ~Scambio() {
            std::swap(Armature.Ferri, editor);
            Vista.PicArmatura = vista;
            if (auto* s = dynamic_cast<platform::Surface*>(tela)) s->cls();
        }
        Scambio(const Scambio&) = delete;
        Scambio& operator=(const Scambio&) = delete;
    } scambio_;
};

}  // namespace

double OffsetVerticeMuro(double da_primo) { return std::round(da_primo * 1e6) / 1e6 + 0.0; }

IngombroFerroMuro IngombroFerroEsecutivoMuro(int i) {
    const auto& fe = Armature.Ferri;
    IngombroFerroMuro g;
    const auto punto = [&g](double x, double y) {
        g.x1 = std::min(g.x1, x);
        g.x2 = std::max(g.x2, x);
        g.y1 = std::min(g.y1, y);
        g.y2 = std::max(g.y2, y);
    };
    const int nv = std::min(fe.NumVertici(i), fe.VerticiMax());
    if (nv < 1) return g;
    for (int k = 1; k <= nv; ++k) punto(DX(i, k), DY(i, k));
    // The extensions along X and the legs as vectors from their ends, as the painter draws them.
    const double qx = -fe.LancSin(i), rx = DX(i, nv) + fe.LancDes(i), ry = DY(i, nv);
    punto(qx, 0);
    punto(qx + fe.DeltaXSin(i), fe.DeltaYSin(i));
    punto(qx, fe.DeltaYSin(i));
    punto(rx, ry);
    punto(rx + fe.DeltaXDes(i), ry + fe.DeltaYDes(i));
    punto(rx, ry + fe.DeltaYDes(i));
    return g;
}

std::vector<PosaFerroEsecutivo> PoseFerriEsecutivoMuro(const DatiMuro& d, const DatiRipartitoriMuro& v,
                                                       const FerriEsecutivoMuro& f) {
    const auto& fe = Armature.Ferri;
    const int n = std::min(Armature.NumFerri, fe.Capacita());
    const int nf = std::clamp(f.NumFerriFondazione, 0, n);
    const double B = d.LarghezzaFondazione, h = d.LarghezzaSbalzoMonte, sp = d.SpessorePiede, c = d.Copriferro;
    const double H = d.AltezzaMuro, fc = d.AltezzaFondCentro, l = d.AltezzaFondValle, fm = d.AltezzaFondMonte;
    const double u = d.PendenzaInterna, t = d.PendenzaEsterna, pi = std::numbers::pi;
    const double T = B - h - sp, yt = fc + H, xti = B - h - u * H, xtf = xti - d.SpessoreTesta;
    const double ps = d.PosizioneSperone;
    const bool sperone = d.Sperone == 1;
    const double g = sperone ? 0.0 : v.InclinazioneBase;
    const double av = v.AngoloSbalzoValle, am = v.AngoloSbalzoMonte;
    const double tau = std::tan((pi / 2 - v.AngoloSperone) / 2);
    // The top bar starts at the heel end over a spur at the toe edge.
    const bool sup_al_tallone = sperone && d.LunghezzaSperone > 0 && d.SpessoreSperoneIncastro > 0 && ps == 0;

    std::vector<PosaFerroEsecutivo> out;
    // A bar of a kind without a point stands to the bar posed before it as in the table; the
    // first one at the toe corner inside the cover.
    int prima = 0;
    double px = c, py = c;
    const auto posa = [&](int i, double x, double y) {
        prima = i;
        px = x;
        py = y;
    };
    const auto dopo = [&](int i) {
        if (prima == 0) return posa(i, c, c);
        posa(i, px + OffsetVerticeMuro(fe.XVertice(i, 1) - fe.XVertice(prima, 1)),
             py + OffsetVerticeMuro(fe.YVertice(i, 1) - fe.YVertice(prima, 1)));
    };

    // In the section: the foundation group.
    for (int i = 1; i <= nf; ++i) {
        const std::string k = tipo(i);
        if (k == "dir_inf") {
            posa(i, c, c / std::cos(g) - c * std::tan(g));
        } else if (k == "dir_sup") {
            posa(i, sup_al_tallone ? B - c : c, l - c * std::tan((pi / 2 - av) / 2));
        } else if (k == "fer_den") {
            const double x = ps + c * tau;
            const bool sotto_mensola = c * tau + ps < c * std::tan(av / 2) + T;
            const double yb = sotto_mensola ? l : fm, K = sotto_mensola ? av : am;
            posa(i, x, yb - c * std::tan((pi / 2 - K) / 2) + std::tan(K) * (B - ps - c * tau - c));
        } else {
            dopo(i);
            posa(i, c, py);
        }
        out.push_back({i, 1, true, px, py, 0});
    }
    // In the section: the stem group.
    const double th = std::atan(t);
    std::vector<double> y_sezione(static_cast<std::size_t>(n + 1), 0.0);
    for (int i = nf + 1; i <= n; ++i) {
        const std::string k = tipo(i);
        if (k == "dir_sin")
            posa(i, v.XPiedeFerriSin, -v.PiedeFerriSin);
        else if (k == "dir_des" || k == "pie_des")
            posa(i, v.XPiedeFerriDes, -v.PiedeFerriDes);
        else if (k == "fer_aeI")
            posa(i, xtf - t * (d.PosizioneMensolaAerea + c) + c / std::cos(th), yt - d.PosizioneMensolaAerea - c);
        else if (k == "fer_aeE")
            posa(i, xti + u * (d.PosizioneMensolaEs + c) - c / std::cos(th), yt - d.PosizioneMensolaEs - c);
        else
            dopo(i);
        y_sezione[static_cast<std::size_t>(i)] = py;
        out.push_back({i, 1, false, px, py, f.ScostamentoAttesa});
    }

    // The shapes: the foundation's under the section, bar 1's first vertex at y = −150, each
    // further one under the one before.
    double y = -150;
    for (int i = 1; i <= nf; ++i) {
        const std::string k = tipo(i);
        double x = c;
        if (k == "dir_sup" && sup_al_tallone) x = B - c;
        else if (k == "fer_den") x = ps + c;
        if (i > 1) y += IngombroFerroEsecutivoMuro(i - 1).y1 - kDistanzaSagomeMuro - IngombroFerroEsecutivoMuro(i).y2;
        out.push_back({i, 2, true, x, y, f.ScostamentoAttesa});
    }
    // The stem's right of the heel end, each at its height in the section, side by side.
    if (nf + 1 <= n) {
        const int p = nf + 1;
        double x = 250 + B - (p == 1 && sup_al_tallone ? DX(p, 2) : 0);
        for (int i = p; i <= n; ++i) {
            if (i > p) x += IngombroFerroEsecutivoMuro(i - 1).x2 + kDistanzaSagomeMuro - IngombroFerroEsecutivoMuro(i).x1;
            out.push_back({i, 2, false, x, y_sezione[static_cast<std::size_t>(i)], f.ScostamentoAttesa});
        }
    }
    return out;
}

void DisegnaFerriEsecutivoMuro(const DatiMuro& d, const DatiRipartitoriMuro& v, const FerriEsecutivoMuro& f) {
    FinestraCalcolo* muro = Modulo.FormModulo;
    struct Ripristino {
        FinestraCalcolo* muro;
        ~Ripristino() {
            if (muro) muro->SetTag("");
            Vista.NascondiTestiFerri = false;
        }
    } ripristino{muro};
    // The editor's bars brought up to date first, as the painter brings each bar before drawing
    // it: the sheet shows what the editor holds.
    if (auto* w = dynamic_cast<ConAggiornaValori*>(muro))
        for (int i = 1; i <= std::min(Armature.NumFerri, Armature.Ferri.Capacita()); ++i) w->AggiornaValori(tipo(i), i);
    const std::vector<PosaFerroEsecutivo> pose = PoseFerriEsecutivoMuro(d, v, f);
    const TavolaFerriMuro tavola(d, f);
    Disegno.ColoreDis = 12;
    Disegno.ColoreDXF = "     1";
    Vista.DisegnoEsecutivo = true;
    Vista.PicArmatura = f.Tela;
    for (const PosaFerroEsecutivo& p : pose) {
        Vista.NascondiTestiFerri = p.passo == 1;
        if (muro) muro->SetTag(p.passo == 1 && !p.fondazione ? "armatura interna" : "");
        Vista.YRifDis = p.y - 58;
        DisegnaFerro(tipo(p.indice), p.indice, "Long", kScalaEtichetteTavolaMuro, 0, p.x, p.scostamento);
    }
}

}  // namespace dunor
