// The knee beam's twisting moments: the landings and the steps rest on it from one side, under
// two limit hypotheses (landings infinitely flexible, infinitely rigid) and their mean.
#include <algorithm>
#include <cmath>

#include "common/util/vettori.h"
#include "modules/stair_knee_beam/analysis/scalag_contesto_progetto.h"

namespace dunor {

namespace {

int cm(double v) { return static_cast<int>(std::lround(v)); }

// The signed extreme of an array: its largest value when that exceeds the magnitude of the
// smallest, else the smallest.
double estremo_firmato(const std::vector<double>& v) {
    int i = 0;
    const double mx = MaxVettore(v, 0, i).value_or(0), mn = MinVettore(v, 0, i).value_or(0);
    return mx > std::fabs(mn) ? mx : mn;
}

}  // namespace

void TorsioneScalaG(ContestoProgettoScalaG& x) {
    const DatiScalaG& d = x.d;
    const ScalaGCalcolo& k = x.k();
    const AzioniScalaG& a = k.Azioni;
    const AzioniScalaG& car = k.Car;
    TorsioneGinocchioScalaG& t = x.p().Torsione;
    const double B = x.B, R = d.LarghezzaRampa, T = d.LarghezzaTrombino;

    const double lp = (T + 2 * R + B) / 100, lr = (R + B / 2) / 100;
    t.MomentoTorcentePianerottolo = (a.CaricoVariabile + a.CaricoG2Pianerottolo + a.CaricoG1Pianerottolo) * lp * lp / 12;
    t.MomentoTorcenteRampa = (a.CaricoVariabile + a.CaricoG2Rampa + a.CaricoG1Rampa) * lr * lr / 2;
    t.MomentoTorcentePianerottoloDx = t.MomentoTorcentePianerottolo;
    t.MomentoTorcentePianerottoloCar =
        (car.CaricoVariabile + car.CaricoG2Pianerottolo + car.CaricoG1Pianerottolo) * lp * lp / 12;
    t.MomentoTorcenteRampaCar = (car.CaricoVariabile + car.CaricoG2Rampa + car.CaricoG1Rampa) * lr * lr / 2;
    t.MomentoTorcentePianerottoloDxCar = t.MomentoTorcentePianerottoloCar;

    // An end is restrained unless its head beam stands on the column axis, at the tip of a
    // cantilever longer than the landing.
    t.VincoloTorsioneSx =
        !x.o.PosTestSxAbilitata || x.o.PosizioneTestataSx == 0 || k.LucePianerottoloSx >= k.LuceSbalzoSx ? 1 : 0;
    t.VincoloTorsioneDx =
        !x.o.PosTestDxAbilitata || x.o.PosizioneTestataDx == 0 || k.LucePianerottoloDx >= k.LuceSbalzoDx ? 1 : 0;
    t.EstremoSxDaPianerottolo = t.VincoloTorsioneSx;
    t.EstremoDxDaPianerottolo = t.VincoloTorsioneDx;

    const double mp = t.MomentoTorcentePianerottolo, mr = t.MomentoTorcenteRampa, mq = t.MomentoTorcentePianerottoloDx;
    const double as = (k.LuceSbalzoSx + k.LucePianerottoloSx) / 100, r = k.LuceRampa / 100,
                 cd = (k.LuceSbalzoDx + k.LucePianerottoloDx) / 100, Lt = as + r + cd;
    const double Ta = as * mp, Tr = r * mr, Tc = cd * mq;

    // Flexible landings: the twisting loads carried as the transverse loads of a beam on two
    // supports, the restrained ends or else the knees.
    double TA = 0, Z = 0, aa = 0, ab = 0, ac = 0, TB = 0;
    const bool vs = t.VincoloTorsioneSx == 1, vd = t.VincoloTorsioneDx == 1;
    if (vs && vd) {
        TA = Lt > 0 ? (Ta * (Lt - as / 2) + Tr * (cd + r / 2) + Tc * cd / 2) / Lt : 0;
        Z = TA - Ta;
        aa = Z;
        ab = aa - Tr;
        ac = ab;
        TB = TA - (Lt - r) * mp - Tr;
    } else if (!vs && vd) {
        const double s = cd + r;
        const double Rk = s > 0 ? (as * as * mp / 2) / s + Ta + Tr * (cd + r / 2) / s + Tc * (cd / 2) / s : 0;
        TA = 0;
        Z = -Ta;
        aa = Rk + Z;
        ab = aa - Tr;
        ac = ab;
        TB = ac - Tc;
    } else if (vs && !vd) {
        const double s = as + r;
        TA = s > 0 ? (Ta * (as / 2 + r) + Tr * r / 2 - cd * cd * mq / 2) / s : 0;
        Z = TA - Ta;
        aa = Z;
        ab = aa - Tr;
        ac = Tc;
        TB = 0;
    } else {
        // Both ends free: the knees carry it; the right overhang lifts the left knee.
        const double Rk = r > 0 ? (as * as * mp / 2) / r + Ta + Tr / 2 - (cd * cd * mq / 2) / r : 0;
        TA = 0;
        Z = -Ta;
        aa = Rk + Z;
        ab = aa - Tr;
        ac = Tc;
        TB = 0;
    }
    t.TorsioneEstremoSx = TA;
    t.TorsioneEstremoDx = TB;
    // Rigid landings: each knee takes half the flight's twisting resultant.
    t.TorsioneRigida = (k.LuceRampa / 100) * mr / 2;
    const double TR = t.TorsioneRigida;

    const auto riempi = [](int n, double v0, double v1, std::vector<double>& v) {
        v.assign(static_cast<std::size_t>(std::max(n, 0)) + 1, 0.0);
        if (n <= 0) return;
        for (int i = 0; i <= n; ++i) v[static_cast<std::size_t>(i)] = v0 - (v0 - v1) * i / n;
    };
    const auto media = [](const std::vector<double>& f, const std::vector<double>& g, std::vector<double>& m) {
        m.resize(f.size());
        for (std::size_t i = 0; i < f.size(); ++i) m[i] = (f[i] + g[i]) / 2;
    };
    const int ns = cm(k.LuceSbalzoSx + k.LucePianerottoloSx), nr = cm(k.LuceRampa),
              nd = cm(k.LucePianerottoloDx + k.LuceSbalzoDx);
    riempi(ns, TA, Z, t.TorsioneFlessSx);
    riempi(ns, 0, TR, t.TorsioneRigidaSx);
    riempi(nr, aa, ab, t.TorsioneFlessRampa);
    riempi(nr, TR, -TR, t.TorsioneRigidaRampa);
    riempi(nd, ac, TB, t.TorsioneFlessDx);
    riempi(nd, -TR, 0, t.TorsioneRigidaDx);
    media(t.TorsioneFlessSx, t.TorsioneRigidaSx, t.TorsioneMediaSx);
    media(t.TorsioneFlessRampa, t.TorsioneRigidaRampa, t.TorsioneMediaRampa);
    media(t.TorsioneFlessDx, t.TorsioneRigidaDx, t.TorsioneMediaDx);
    t.TorsioneMaxSx = estremo_firmato(t.TorsioneMediaSx);
    t.TorsioneMaxRampa = estremo_firmato(t.TorsioneMediaRampa);
    t.TorsioneMaxDx = estremo_firmato(t.TorsioneMediaDx);
}

double TorsioneInScalaG(const ContestoProgettoScalaG& x, double ascissa) {
    const ScalaGCalcolo& k = x.k();
    const TorsioneGinocchioScalaG& t = x.r.Progetto.Torsione;
    const std::vector<double>*f = nullptr, *g = nullptr, *m = nullptr;
    double i = 0;
    if (ascissa < k.LucePianerottoloSx) {
        f = &t.TorsioneFlessSx, g = &t.TorsioneRigidaSx, m = &t.TorsioneMediaSx;
        i = k.LuceSbalzoSx + ascissa;
    } else if (ascissa <= k.LuceComplessiva - k.LucePianerottoloDx) {
        f = &t.TorsioneFlessRampa, g = &t.TorsioneRigidaRampa, m = &t.TorsioneMediaRampa;
        i = ascissa - k.LucePianerottoloSx;
    } else {
        f = &t.TorsioneFlessDx, g = &t.TorsioneRigidaDx, m = &t.TorsioneMediaDx;
        i = ascissa - (k.LuceComplessiva - k.LucePianerottoloDx);
    }
    const auto leggi = [&](const std::vector<double>* v) {
        if (v->empty()) return 0.0;
        const int j = std::clamp(cm(i), 0, static_cast<int>(v->size()) - 1);
        return (*v)[static_cast<std::size_t>(j)];
    };
    const double fl = x.o.VincoliMt == 1 ? leggi(f) : leggi(m);
    const double ri = x.o.VincoliMt == 1 ? leggi(g) : leggi(m);
    return std::fabs(fl) > std::fabs(ri) ? fl : ri;
}

void TorsioneTrasmessaScalaG(ContestoProgettoScalaG& x) {
    const ScalaGCalcolo& k = x.k();
    TorsioneGinocchioScalaG& t = x.p().Torsione;
    const auto primo = [](const std::vector<double>& v) { return v.empty() ? 0.0 : v.front(); };
    const auto ultimo = [](const std::vector<double>& v) { return v.empty() ? 0.0 : v.back(); };
    const auto a_indice = [](const std::vector<double>& v, double i) {
        if (v.empty()) return 0.0;
        const int j = std::clamp(cm(i), 0, static_cast<int>(v.size()) - 1);
        return v[static_cast<std::size_t>(j)];
    };
    // Both ends hand on the magnitude: the diagram runs from + at the left to − at the right, and
    // a left value that came out negative would lower the head beam's moment or be passed over
    // by the landing where the mirrored stair adds it.
    if (x.o.VincoliMt == 1) {
        t.TorsioneTestataSx =
            std::fabs(t.VincoloTorsioneSx == 1 ? primo(t.TorsioneFlessSx) : primo(t.TorsioneFlessRampa));
        t.TorsioneTestataDx =
            std::fabs(t.VincoloTorsioneDx == 1 ? ultimo(t.TorsioneFlessDx) : ultimo(t.TorsioneFlessRampa));
        t.TorsioneGinocchioSx = std::fabs(primo(t.TorsioneRigidaRampa));
        t.TorsioneGinocchioDx = std::fabs(ultimo(t.TorsioneRigidaRampa));
    } else {
        t.TorsioneTestataSx = std::fabs(primo(t.TorsioneMediaRampa));
        t.TorsioneTestataDx = std::fabs(ultimo(t.TorsioneMediaRampa));
        t.TorsioneGinocchioSx = std::fabs(a_indice(t.TorsioneMediaSx, k.LuceSbalzoSx + k.LucePianerottoloSx));
        t.TorsioneGinocchioDx = std::fabs(primo(t.TorsioneMediaDx));
    }
    t.TorsionePianerottolo = std::max(t.TorsioneGinocchioSx, t.TorsioneGinocchioDx);
}

}  // namespace dunor
