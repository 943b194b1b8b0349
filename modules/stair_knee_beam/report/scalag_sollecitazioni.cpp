#include "modules/stair_knee_beam/report/scalag_sollecitazioni.h"

#include <algorithm>
#include <cmath>

#include "runtime/format.h"
#include "runtime/text.h"

namespace dunor {

namespace {

long intero(double x) { return static_cast<long>(std::nearbyint(x)); }  // halves to even

double a(const std::vector<double>& v, long i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)] : 0.0;
}

struct Azione {
    long x = 0;
    double F = 0, M = 0;
};

}  // namespace

std::vector<long> SezioniCampataSG(double L, int n, const std::vector<double>& inserite) {
    std::vector<long> s;
    if (n < 2) return s;
    for (int i = 0; i < n; ++i) s.push_back(intero(i * L / (n - 1)));
    for (double q : inserite) {
        const long k = intero(q);
        if (std::find(s.begin(), s.end(), k) != s.end()) continue;
        const auto oltre = std::find_if(s.begin(), s.end(), [&](long x) { return x > k; });
        s.insert(oltre, k);
    }
    return s;
}

SollecitazioniSG SollecitazioniPerSezioneSG(const RisultatiScalaG& r, int NumSezCampata, int VincoliMf, int VincoliMt) {
    SollecitazioniSG out;
    const ScalaGCalcolo& c = r.Calcolo;
    const TorsioneGinocchioScalaG& t = r.Progetto.Torsione;
    const double L = c.LuceComplessiva, Ssx = c.LuceSbalzoSx, Sdx = c.LuceSbalzoDx;
    const double Psx = c.LucePianerottoloSx, Pdx = c.LucePianerottoloDx;
    const long kSx = intero(Psx), kDx = intero(L - Pdx);

    std::vector<Azione> azioni;
    const auto aggiungi = [&](double valore, double x, bool forza) {
        if (valore == 0) return;
        Azione q{intero(x), forza ? valore : 0, forza ? 0 : valore};
        azioni.push_back(q);
    };
    aggiungi(c.Azioni.ForzaF1, c.AscissaF1, true);
    aggiungi(c.Azioni.ForzaF2, c.AscissaF2, true);
    aggiungi(c.Azioni.MomentoM1, c.AscissaM1, false);
    aggiungi(c.Azioni.MomentoM2, c.AscissaM2, false);
    const auto azioni_in = [&](long x, double& F, double& M) {
        F = M = 0;
        bool c_ = false;
        for (const Azione& q : azioni)
            if (q.x == x) F += q.F, M += q.M, c_ = true;
        return c_;
    };

    // The twisting moment at a span abscissa x (from the left support), by the landings' model.
    const auto torsione = [&](long x, const std::vector<double>& sx, const std::vector<double>& rampa,
                              const std::vector<double>& dx) {
        if (x < Psx) return a(sx, intero(Ssx) + x);
        if (x <= L - Pdx) return a(rampa, x - kSx);
        return a(dx, x - kDx);
    };
    const std::vector<double>& Tsx = VincoliMt == 1 ? t.TorsioneFlessSx : t.TorsioneMediaSx;
    const std::vector<double>& Tr = VincoliMt == 1 ? t.TorsioneFlessRampa : t.TorsioneMediaRampa;
    const std::vector<double>& Tdx = VincoliMt == 1 ? t.TorsioneFlessDx : t.TorsioneMediaDx;
    const std::vector<double>& Isx = VincoliMt == 1 ? t.TorsioneRigidaSx : t.TorsioneMediaSx;
    const std::vector<double>& Ir = VincoliMt == 1 ? t.TorsioneRigidaRampa : t.TorsioneMediaRampa;
    const std::vector<double>& Idx = VincoliMt == 1 ? t.TorsioneRigidaDx : t.TorsioneMediaDx;

    // Rows of one section: split at a point action (the "dx" row past it), and at a support the
    // cantilever meets, by the shears on either side.
    const auto righe = [&](std::vector<RigaSollecitazioneSG>& v, long x, double M, double V, double T, bool sbalzo,
                           bool appoggio_sx, bool appoggio_dx, double Vsx, double Vdx) {
        double F = 0, Mc = 0;
        const bool azione = azioni_in(x, F, Mc);
        if (!azione && !appoggio_sx && !appoggio_dx) {
            v.push_back({x, 0, M, V, T, sbalzo});
            return;
        }
        const double v_sx = appoggio_sx || appoggio_dx ? Vsx : V;
        const double v_dx = (appoggio_sx || appoggio_dx ? Vdx : V) - F;
        v.push_back({x, 1, M, v_sx, T, sbalzo});
        v.push_back({x, 2, M + Mc, v_dx, T, sbalzo});
    };

    // Two supports.
    std::vector<RigaSollecitazioneSG>& ap = out.Appoggiato;
    if (Ssx > 0)
        for (int i = 0; i <= 1; ++i) {
            const long s = intero(i * Ssx / 2);
            righe(ap, s - intero(Ssx), a(r.MomentoSin, s), a(r.TaglioSin, s), a(Tsx, s), true, false, false, 0, 0);
        }
    const std::vector<long> campata = SezioniCampataSG(L, NumSezCampata, {Psx, L - Pdx});
    for (long x : campata) {
        const bool sx = x == 0 && Ssx > 0, dx = x == intero(L) && Sdx > 0;
        const double Vsx = sx ? a(r.TaglioSin, intero(Ssx)) : a(r.TaglioCam, x);
        const double Vdx = dx ? a(r.TaglioDes, 0) : a(r.TaglioCam, x);
        righe(ap, x, a(r.MomentoCam, x), a(r.TaglioCam, x), torsione(x, Tsx, Tr, Tdx), false, sx, dx, Vsx, Vdx);
    }
    if (Sdx > 0)
        for (int i = 1; i <= 2; ++i) {
            const long s = intero(i * Sdx / 2);
            righe(ap, intero(L) + s, a(r.MomentoDes, s), a(r.TaglioDes, s), a(Tdx, s + intero(Pdx)), false, false, false,
                  0, 0);
        }
    // The side column: any split of the supported scheme, the cantilevers' support sections
    // included.
    out.ConLato = std::any_of(ap.begin(), ap.end(), [](const RigaSollecitazioneSG& q) { return q.Lato != 0; });
    if (!out.ConLato) {
        double F = 0, M = 0;
        if (Ssx > 0 && azioni_in(0, F, M)) out.ConLato = true;
        if (Sdx > 0 && azioni_in(intero(L), F, M)) out.ConLato = true;
    }

    // Fixed at the inner faces.
    if (VincoliMf == 1) {
        const double f1 = c.FiloInternoSx, f2 = L - c.FiloInternoDx;
        for (long x : SezioniCampataSG(L, NumSezCampata, {f1, f2, Psx, L - Pdx})) {
            if (x < f1 || x > f2) continue;
            righe(out.Incastrato, x, a(r.MomentoIncas, x), a(r.TaglioIncas, x), torsione(x, Isx, Ir, Idx), false, false,
                  false, 0, 0);
        }
    }
    if (!out.ConLato) {
        // Without the side column no section splits: one row each, the values left of it.
        for (auto* v : {&out.Appoggiato, &out.Incastrato}) {
            std::vector<RigaSollecitazioneSG> u;
            for (const auto& q : *v)
                if (q.Lato != 2) u.push_back({q.Ascissa, 0, q.M, q.V, q.T, q.SbalzoSx});
            *v = u;
        }
    }
    return out;
}

std::string DidascaliaSollecitazioniSG(int MetodoCalcolo) {
    return MetodoCalcolo == 1 ? " - Sollecitazioni per combinazione fondamentale" : " - Caratteristiche delle sollecitazioni";
}

TableCells TabellaSollecitazioniSG(const SollecitazioniSG& s, const IntestazioneSollecitazioniSG& h) {
    const bool lato = s.ConLato;
    const int C = lato ? 5 : 4;
    const bool due_didascalie = h.VincoliMf == 0 && h.VincoliMt == 1;
    const int righe = 3 + (due_didascalie ? 1 : 0) + static_cast<int>(s.Appoggiato.size()) +
                      (h.VincoliMf == 1 ? 1 + static_cast<int>(s.Incastrato.size()) : 0);
    TableCells T(C, righe);
    const std::string f = "{\\f1\\fs16 ";
    const std::string acapo = "\r\n";  // ACapo
    const std::string um = rt::trim(h.UMForza);
    // The lead after a cell's group: ScriviTabellaRTF writes that many blanks before it.
    const auto spazi = [](int n) { return std::to_string(std::max(n, 0)); };
    const int cM = lato ? 3 : 2, cV = cM + 1, cT = cM + 2;
    int r = 1;
    // 1. Names.
    if (lato) {
        T(1, r) = "{\\f1\\fs16\\b Sezione}" + spazi(12);
        T(2, r) = f + "Lato}" + spazi(5);
        T(3, r) = f + "Momento flettente}" + spazi(4);
        T(4, r) = f + "Taglio}" + spazi(14);
        T(5, r) = f + "Momento torcente}" + spazi(5);
    } else {
        T(1, r) = "{\\f1\\fs16\\b Sezione}" + spazi(15);
        T(2, r) = f + "Momento flettente}" + spazi(6);
        T(3, r) = f + "Taglio}" + spazi(16);
        T(4, r) = f + "Momento torcente}" + spazi(7);
    }
    // 2. Units.
    ++r;
    const int bm = lato ? (h.SI ? 13 : 14) : (h.SI ? 15 : 16);
    const int bv = bm + 2;
    T(1, r) = f + "[cm]}" + spazi(17);
    if (lato) T(2, r) = "\r";
    T(cM, r) = f + um + "\\'b7m]}" + spazi(bm);
    T(cV, r) = f + um + "]}" + spazi(bv);
    T(cT, r) = f + um + "\\'b7m]}" + spazi(bm);
    // 3. The scheme's caption, in the last column.
    ++r;
    const char* testo = h.VincoliMf == 1 ? (h.VincoliMt == 1 ? "Vincoli: appoggio-appoggio e pianerottoli flessibili a torsione"
                                                              : "Vincoli: appoggio-appoggio e rigidit\\'e0 torsionale mediata")
                                         : (h.VincoliMt == 1 ? "Vincoli a flessione e a taglio: appoggio agli estremi"
                                                             : "Vincoli: appoggio agli estremi e rigidit\\'e0 torsionale mediata");
    T(C, r) = "{\\f1\\fs18\\i " + std::string(testo) + acapo + "}" + spazi(2);
    if (due_didascalie) {
        ++r;
        T(C, r) = "{\\f1\\fs18\\i Vincoli a torsione: pianerottoli infin. flessibili (M\\dn4\\fs12 torc1\\dn0\\fs16 ) e "
                  "rigidi (M\\dn4\\fs12 torc2\\dn0\\fs16 )}" + spazi(2) + acapo;
    }
    const auto riga = [&](const RigaSollecitazioneSG& q) {
        ++r;
        const std::string x = rt::format_number(static_cast<double>(q.Ascissa), "0");
        const std::string m = rt::format_number(q.M, " 0.0;-0.0"), v = rt::format_number(q.V, " 0.0;-0.0"),
                          t = rt::format_number(q.T, " 0.0;-0.0");
        const auto n = [](const std::string& z) { return static_cast<int>(z.size()); };
        T(1, r) = f + x + "}" + spazi(19 - (n(x) + 3) % 4);
        if (lato) T(2, r) = q.Lato == 1 ? f + "sx}" + spazi(7) : q.Lato == 2 ? f + "dx}" + spazi(7) : std::string("\r");
        T(cM, r) = f + m + "}" + spazi(18 - (n(m) + 2) % 5);
        T(cV, r) = f + v + "}" + spazi(19 - (n(v) + 2) % 5);
        T(cT, r) = f + t + "}" + spazi(!lato && q.SbalzoSx ? 18 - (n(t) + 21) % 5 : 18 - (n(t) + 2) % 5);
    };
    for (const auto& q : s.Appoggiato) riga(q);
    if (h.VincoliMf == 1) {
        ++r;
        T(C, r) = "{\\f1\\fs18\\i " +
                  std::string(h.VincoliMt == 1 ? "Vincoli: incastro-incastro e pianerottoli rigidi a torsione"
                                               : "Vincoli: incastro-incastro e rigidit\\'e0 torsionale mediata") +
                  acapo + acapo + "}" + spazi(1);
        for (const auto& q : s.Incastrato) riga(q);
    }
    return T;
}

}  // namespace dunor
