#include "modules/retaining_wall/drawings/ferri_esecutivo.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "common/bars/disegna_ferro.h"
#include "common/bars/tabelle_ferri.h"
#include "common/drawing/stato_disegno.h"
#include "common/finestra_calcolo.h"
#include "common/stato_modulo.h"
#include "common/stato_vista.h"
#include "runtime/text.h"

namespace dunor {

namespace {

std::string tipo(int i) { return rt::trim(std::string(Armature.Ferri.TipoFerro(i).str())); }

}  // namespace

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
    const auto X1 = [&](int i) { return fe.XVertice(i, 1); };
    const auto Y1 = [&](int i) { return fe.YVertice(i, 1); };

    std::vector<PosaFerroEsecutivo> out;
    double b = 0, y_rif = 0;
    const auto posa = [&](int i, double px, double py) {
        b = px - X1(i);
        y_rif = py - Y1(i) - 58;
    };

    // In the section: the foundation group.
    for (int i = 1; i <= nf; ++i) {
        const std::string k = tipo(i);
        if (k == "dir_inf") {
            posa(i, c, c / std::cos(g) - c * std::tan(g));
        } else if (k == "dir_sup") {
            posa(i, sup_al_tallone ? B - c : c, l - c * std::tan((pi / 2 - av) / 2));
        } else if (k == "fer_den") {
            const double px = ps + c * tau;
            const bool sotto_mensola = c * tau + ps < c * std::tan(av / 2) + T;
            const double yb = sotto_mensola ? l : fm, K = sotto_mensola ? av : am;
            posa(i, px, yb - c * std::tan((pi / 2 - K) / 2) + std::tan(K) * (B - ps - c * tau - c));
        } else {
            b = c - X1(i);
        }
        out.push_back({i, 1, true, b, y_rif, f.ScalaVistaFondazione, 0});
    }
    // In the section: the stem group.
    const double th = std::atan(t);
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
        out.push_back({i, 1, false, b, y_rif, f.ScalaVistaFondazione, f.ScostamentoAttesa});
    }

    // The shapes: the foundation's under the section, bar 1 at y = −150, the others as spaced in
    // their view.
    if (nf >= 1) y_rif = -Y1(1) - 58 - 150;
    for (int i = 1; i <= nf; ++i) {
        const std::string k = tipo(i);
        double px = c;
        if (k == "dir_sup" && sup_al_tallone) px = B - c;
        else if (k == "fer_den") px = ps + c;
        out.push_back({i, 2, true, px - X1(i), y_rif, f.ScalaVistaFondazione, f.ScostamentoAttesa});
    }
    // The stem's right of the heel end, all by one offset from the first stem bar.
    if (nf + 1 <= n) {
        const int p = nf + 1, vtx = p == 1 && sup_al_tallone ? 2 : 1;
        b = 250 + B - fe.XVertice(p, vtx);
        for (int i = p; i <= n; ++i) {
            const std::string k = tipo(i);
            if (k == "dir_sin") y_rif = -Y1(i) - 58 - v.PiedeFerriSin;
            else if (k == "dir_des" || k == "pie_des") y_rif = -Y1(i) - 58 - v.PiedeFerriDes;
            out.push_back({i, 2, false, b, y_rif, f.ScalaVistaMensola, f.ScostamentoAttesa});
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
    const std::vector<PosaFerroEsecutivo> pose = PoseFerriEsecutivoMuro(d, v, f);
    Disegno.ColoreDis = 12;
    Disegno.ColoreDXF = "     1";
    Vista.DisegnoEsecutivo = true;
    for (const PosaFerroEsecutivo& p : pose) {
        Vista.NascondiTestiFerri = p.passo == 1;
        if (muro) muro->SetTag(p.passo == 1 && !p.fondazione ? "armatura interna" : "");
        Vista.PicArmatura = p.fondazione ? f.PicArm5 : f.PicArm4;
        Vista.YRifDis = p.y_rif;
        DisegnaFerro(tipo(p.indice), p.indice, "Long", p.scala, 0, p.b, p.scostamento);
    }
}

}  // namespace dunor
