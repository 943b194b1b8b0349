#include "modules/slab_opening/drawings/foro_tavola_profili.h"

#include <cmath>
#include <string>

#include "common/drawing/stato_disegno.h"
#include "modules/slab_opening/drawings/foro_carpenteria.h"
#include "modules/slab_opening/drawings/foro_piante.h"
#include "runtime/numbers.h"
#include "runtime/text.h"
#include "runtime/trap.h"

namespace dunor {

namespace {

double N(const std::string& s) { return static_cast<double>(rt::len(s)); }

// The dash-dot section mark: a dash of 5 every 15 units from `da`, each followed by a dot from
// 7.25 to 7.75, while the dash starts within `fino`.
void Traccia(DisegnoTavolaForo& g, bool orizzontale, double da, double fino, double pos) {
    for (int n = 0; n < 100000 && da <= fino; ++n, da += 15) {
        if (orizzontale) {
            g.linea(da, pos, da + 5, pos, 5, 2);
            g.linea(da + 7.25, pos, da + 7.75, pos, 5, 2);
        } else {
            g.linea(pos, da, pos, da + 5, 5, 2);
            g.linea(pos, da + 7.25, pos, da + 7.75, 5, 2);
        }
    }
}

}  // namespace

std::array<double, 4> LunghezzeProfiliForo(const DatiForo& d, const RisultatiForo& r) {
    const double LX = d.v(kForoLuceForoX), LY = d.v(kForoLuceForoY);
    const double cX = d.v(kForoCopriProfilatiX), cY = d.v(kForoCopriProfilatiY);
    return {LY + r.Sup.Profilo.Base + 2 * cX, LX + r.Des.Profilo.Base + 2 * cY, LY + r.Inf.Profilo.Base + 2 * cX,
            LX + r.Sin.Profilo.Base + 2 * cY};
}

double PesoProfiliForo(const DatiForo& d, const RisultatiForo& r, double peso_spec_acciaio) {
    const std::array<double, 4> L = LunghezzeProfiliForo(d, r);
    const TraveForo* t[4] = {&r.Sin, &r.Sup, &r.Des, &r.Inf};
    double p = 0;
    for (int k = 0; k < 4; ++k) p += L[k] * t[k]->Profilo.AreaProfilo * peso_spec_acciaio;
    return p;
}

DisegnoTavolaForo SezioneProfiloForo(double X0, double Y0, double W, double H, double b, double h, double tf,
                                     double tw, double copri, const std::string& titolo, double alt_titolo,
                                     double alt_testo) {
    DisegnoTavolaForo g;
    g.linea(X0, Y0, X0, Y0 + H, 4, 2);
    g.linea(X0, Y0 + H, X0 + W, Y0 + H, 4, 2);
    g.linea(X0 + W, Y0 + H, X0 + W, Y0, 4, 2);
    g.linea(X0 + W, Y0, X0, Y0, 4, 2);
    g.testo(titolo, X0 + W / 2 - 0.8 * N(titolo) * alt_titolo / 2, Y0 + H + 50, alt_titolo, 0, 2);
    g.testo(rt::number_text(rt::round_decimal(W / 5, 2)), X0 + W / 2 - 5, Y0 - 20, alt_testo, 0, 2);
    g.testo(rt::number_text(H / 5), X0 - 10, Y0 + H / 2 - 5, alt_testo, 90, 2);
    // The profile at five times its size, sharp-cornered.
    double x = X0 + 5 * copri, y = Y0 + (H + 5 * h) / 2;
    const double ala = 5 * (b - tw) / 2;
    const std::pair<double, double> passi[12] = {{5 * b, 0},          {0, -5 * tf}, {-ala, 0}, {0, -5 * (h - 2 * tf)},
                                                  {ala, 0},            {0, -5 * tf}, {-5 * b, 0}, {0, 5 * tf},
                                                  {ala, 0},            {0, 5 * (h - 2 * tf)}, {-ala, 0}, {0, 5 * tf}};
    for (const auto& [dx, dy] : passi) {
        g.linea(x, y, x + dx, y + dy, 12, 1);
        x += dx;
        y += dy;
    }
    return g;
}

DisegnoTavolaForo PartiTavolaProfiliForo(const TavolaProfiliForo& t, double Ox, double Oy) {
    DisegnoTavolaForo g;
    const DatiForo& d = *t.Dati;
    const RisultatiForo& r = *t.Risultati;
    const int tipo = d.TipoForo;
    const double Lx = d.v(kForoLuceSolaioX), Ly = d.v(kForoLuceSolaioY);
    const double LX = d.v(kForoLuceForoX), LY = d.v(kForoLuceForoY);
    const double cX = d.v(kForoCopriProfilatiX), cY = d.v(kForoCopriProfilatiY);
    const double xL = Ox + r.XVerticiForo[0], xR = Ox + r.XVerticiForo[3];
    const double yB = Oy + r.YVerticiForo[0], yT = Oy + r.YVerticiForo[1];
    const double xm = (xL + xR) / 2, ym = (yB + yT) / 2;
    const double eSin = r.Sin.Profilo.Base + 2 * cY, eDes = r.Des.Profilo.Base + 2 * cY;
    const double eSup = r.Sup.Profilo.Base + 2 * cX, eInf = r.Inf.Profilo.Base + 2 * cX;
    const double a = t.AltTesto;

    struct Blocco {
        const TraveForo* trave;
        double x, y, e, copri;
        const char* titolo;
    };
    const Blocco blocchi[4] = {{&r.Sin, Ox + Lx + 200, Oy + 400, eSin, cY, "T1 SEZ. A-A  1:10"},
                               {&r.Sup, Ox + Lx + 550, Oy + 400, eSup, cX, "T2 SEZ. B-B  1:10"},
                               {&r.Des, Ox + Lx + 200, Oy + 50, eDes, cY, "T3 SEZ. C-C  1:10"},
                               {&r.Inf, Ox + Lx + 550, Oy + 50, eInf, cX, "T4 SEZ. D-D  1:10"}};
    for (int k = 0; k < 4; ++k) {
        const Blocco& q = blocchi[k];
        // The mark across the beam, its letters and the beam's label on the plan.
        double p = 0;
        switch (k) {
            case 0:
                p = tipo == 3 ? yT - LY / 4 : tipo == 4 ? yB + LY / 4 : ym;
                Traccia(g, true, xL - eSin - 10, xL + 10 - 0.1, p);
                break;
            case 1:
                p = tipo == 1 ? xL + LX / 4 : tipo == 4 ? xR - LX / 4 : xm;
                Traccia(g, false, yT - 10, yT + eSup + 10 + 0.1, p);
                break;
            case 2:
                p = tipo == 1 ? yB + LY / 4 : tipo == 2 ? yT - LY / 4 : ym;
                Traccia(g, true, xR - 10, xR + eDes + 10 - 0.1, p);
                break;
            default:
                p = tipo == 2 ? xL + LX / 4 : tipo == 3 ? xR - LX / 4 : xm;
                Traccia(g, false, yB - eInf - 10, yB + 10 - 0.1, p);
                break;
        }
        const ProfiloForo& pr = q.trave->Profilo;
        const double W = 5 * q.e, H = 5 * q.trave->Altezza;
        g.aggiungi(SezioneProfiloForo(q.x, q.y, W, H, pr.Base, pr.Altezza, pr.SpessoreAla, pr.SpessoreAnima, q.copri,
                                      q.titolo, t.AltTitolo, a));
        const std::string nome = rt::trim(pr.Nome);
        g.testo(nome, q.x + W / 2 - 0.8 * N(nome) * t.AltTitolo / 2, q.y + H + 20, t.AltTitolo, 0, 1);
        switch (k) {
            case 0:
                g.testo("A", xL - eSin - 13, p + 3, a, 0, 1);
                g.testo("A", xL + 10, p + 3, a, 0, 1);
                g.testo("T1", xL - eSin / 2 - 5, tipo == 3 ? yT - LY / 6 : tipo == 4 ? yB + LY / 6 : yB + LY / 4, a, 0, 1);
                break;
            case 1:
                g.testo("B", p + 3, yT - 13, a, 0, 1);
                g.testo("B", p + 3, yT + eSup + 10, a, 0, 1);
                g.testo("T2", tipo == 1 ? xL + LX / 6 : tipo == 4 ? xR - LX / 6 : xL + 3 * LX / 4, yT + eSup / 2 - a / 2,
                        a, 0, 1);
                break;
            case 2:
                g.testo("C", xR - 13, p + 3, a, 0, 1);
                g.testo("C", xR + eDes + 10, p + 3, a, 0, 1);
                g.testo("T3", xR + eDes / 2 - a / 2,
                        tipo == 1 ? yB + LY / 6 : tipo == 2 ? yT - LY / 6 : yB + 3 * LY / 4, a, 0, 1);
                break;
            default:
                g.testo("D", p + 3, yB - eInf - 10, a, 0, 1);
                g.testo("D", p + 3, yB + 10, a, 0, 1);
                g.testo("T4", tipo == 2 ? xL + LX / 6 : tipo == 3 ? xR - LX / 6 : xL + 3 * LX / 4, yB - eInf / 2 - a / 2,
                        a, 0, 1);
                break;
        }
    }
    const std::string titolo = "PIANTA CARPENTERIA  Scala 1:50";
    g.testo(titolo, Ox + Lx / 2 - 9 * N(titolo) / 2, Oy + Ly + 80, t.AltTitolo, 0, 1);

    // The schedule: the four profiles in elevation, side by side below the plan.
    const std::array<double, 4> L = LunghezzeProfiliForo(d, r);
    const double Hs = d.v(kForoAltezzaSolaio), DX = d.v(kForoDistXVertice), DY = d.v(kForoDistYVertice);
    const double Y = Oy - 200;
    const TraveForo* travi[4] = {&r.Sin, &r.Sup, &r.Des, &r.Inf};
    double S = Ox - 50;
    for (int k = 0; k < 4; ++k) {
        double taglio = -1;
        switch (k) {
            case 0: taglio = tipo == 3 ? DY : tipo == 4 ? DY + eSup : -1; break;
            case 1: taglio = tipo == 1 ? DX + eDes : tipo == 4 ? DX : -1; break;
            case 2: taglio = tipo == 1 ? DY + eInf : tipo == 2 ? DY : -1; break;
            default: taglio = tipo == 2 ? DX + eSin : tipo == 3 ? DX : -1; break;
        }
        const int dxf = k == 0 ? 4 : 2;
        g.testo("TRAVE T" + std::to_string(k + 1), S + 25, Y + 50, t.AltTitolo, 0, dxf, 2);
        g.linea(S, Y, S + L[k], Y, 8, dxf);
        g.linea(S, Y - Hs, S + L[k], Y - Hs, 8, dxf);
        const ProfiloForo& pr = travi[k]->Profilo;
        const double P = Y - (Hs - pr.Altezza) / 2;
        for (double yy : {P, P - pr.SpessoreAla, P - pr.Altezza + pr.SpessoreAla, P - pr.Altezza})
            g.linea(S, yy, S + L[k], yy, 12, 2);
        g.linea(S, P, S, P - pr.Altezza, 12, 2);
        g.linea(S + L[k], P, S + L[k], P - pr.Altezza, 12, 2);
        if (taglio >= 0) {
            g.linea(S + taglio, P, S + taglio, P - pr.Altezza, 12, 2);
            g.quota(S, Y + 20, S + taglio, Y + 20, 1.5, 3.5, "Q_AC", 2);
            g.quota(S + taglio, Y + 20, S + L[k], Y + 20, 1.5, 3.5, "Q_AC", 2);
        } else {
            g.quota(S, Y + 20, S + L[k], Y + 20, 1.5, 3.5, "Q_AC", 2);
        }
        // The two end axes, dash-dot up to Y + 10.
        for (double x : {S, S + L[k]}) {
            double y = Y - Hs - 10;
            for (int n = 0; n < 10000; ++n) {
                y += 3;
                g.linea(x, y, x, y + 3, 8, 2);
                y += 3;
                if (y >= Y + 10) break;
                y += 3;
                g.linea(x, y, x, y, 8, 2);
                if (y >= Y + 10) break;
            }
        }
        S += L[k] + 50;
    }
    return g;
}

EsitoTavolaProfiliForo EseguiTavolaProfiliForo(const TavolaProfiliForo& t, platform::Surface& Picture1) {
    EsitoTavolaProfiliForo esito;
    auto& d = Disegno;
    ApriTavolaForo(Picture1);
    if (!t.Dati || !t.Risultati || !t.Risultati->Riuscito) return esito;
    const DatiForo& dati = *t.Dati;
    const RisultatiForo& r = *t.Risultati;
    const double Ox = t.XOrigine - dati.v(kForoLuceSolaioX), Oy = t.YOrigine;
    esito.Ox = Ox;
    esito.Oy = Oy;
    const bool ok = rt::run_trapped("05-E.D.D.P ", [&](int& cl) {
        DisegnaCarpenteriaForo(CalcolaCarpenteriaForo(GeometriaCarpenteriaForoDi(dati, r, t.Lateriz), Ox, Oy));
        cl = 1;
        DisegnaElementiForo(PartiTavolaProfiliForo(t, Ox, Oy), "05-E.D.D.P ");
        cl = 2;
        // The profiles over the plan.
        DisegnaPiantaForo(PiantaConProfili(DatiPiantaForoDi(dati, r, t.Lateriz), Ox, Oy));
    });
    ChiudiTavolaForo();
    esito.PesoTotaleFerri = PesoProfiliForo(dati, r, t.PesoSpecAcciaio);
    d.ColoreTesto = 0;
    d.ColoreDis = 8;
    esito.Riuscito = ok;
    return esito;
}

}  // namespace dunor
